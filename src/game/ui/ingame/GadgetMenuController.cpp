/*
 * Runs the menus that lay equipment out on a ring for dragging into slots, and a host menu that
 * shows other views as its pages. Opening a ring rebuilds its items only if the current character
 * has changed, but refreshes locks, equipped marks and slot icons each time. Items report their
 * drags to the ring, and a slot reports a drop through OnGadgetSlotUpdated, which brings the rest
 * of the menu and the pad's buttons up to date.
 */
#include "game/ui/ingame/GadgetMenuController.h"

#include "engine/ui/Image.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/ui/ingame/GadgetMenuItem.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_TYPE(GadgetRing, UIViewController) {
    KOVA_FIELDS(panel, gadgetMenuDragIcon, menuItemTemplate, menuItemContainer, itemRingRadius, itemRingAngleOffset,
                gadgetSlots, gadgetMenuButton);
}

KOVA_PLAIN_TYPE(WeaponMenuController, GadgetRing);

void GadgetRing::ActivateView() {
    PausingView::ActivateView();
    const CharacterId character = PlayerCharactersManager::CurrentPlayer()->characterId;
    // The optional starts empty, so the first opening counts as a change. The new character is
    // stored before GenerateMenuItems reads it.
    if (std::exchange(currentCharacterId_, character) != character) GenerateMenuItems();

    for (const auto& item : menuItems_) {
        item->SetIsLocked(!IsUnlocked(item->gadgetId()));
        item->UpdateIsEquipped();
    }
    for (const auto& slot : gadgetSlots) slot->UpdateImageIcon();
    if (gadgetMenuButton) gadgetMenuButton->SetActive(false);
}

void GadgetRing::DeactivateView() {
    // Closing in the middle of a drag would otherwise leave the drag icon showing and an item
    // selected.
    EndDrag();
    if (gadgetMenuButton) gadgetMenuButton->SetActive(true);
    PausingView::DeactivateView();
}

void GadgetRing::GenerateMenuItems() {
    for (const auto& item : std::exchange(menuItems_, {})) item->object().Destroy();

    const std::vector<GadgetInfo> gadgets = GadgetInfoManager::GetPlayerGadgetInfo(*currentCharacterId_);
    for (const GadgetInfo& gadget : gadgets) {
        const auto item = Instantiate(menuItemTemplate, {.parent = menuItemContainer});
        item->Initialize(gadget.id);
        // The item is not in menuItems_ yet, so the size is its index.
        item->uiRect().SetAnchoredPosition(PlaceOnRing(int(menuItems_.size()), int(gadgets.size())));
        menuItems_.push_back(item);
    }
}

Vec2 GadgetRing::PlaceOnRing(int index, int count) const {
    // With no offset, the second of four items lands at 90 degrees. The count is at least 1 here,
    // as both callers place existing items.
    const float angle = Radians(itemRingAngleOffset + 360.f * float(index) / float(count));
    return itemRingRadius * Vec2(std::cos(angle), std::sin(angle));
}

bool GadgetRing::IsUnlocked(GadgetId gadgetId) const { return GameDataManager::gameData()->IsGadgetUnlocked(gadgetId); }

void GadgetRing::StartDrag(GadgetMenuItem& item, const Pointer& pointer) {
    selectedMenuItem_ = item;
    for (const auto& each : menuItems_) each->SetIsSelected(each == item);

    gadgetMenuDragIcon->imageIcon->SetSprite(item.imageIcon->sprite());
    gadgetMenuDragIcon->object().SetActive(true);
    UpdateDrag(pointer);
}

void GadgetRing::UpdateDrag(const Pointer& pointer) {
    // A locked item starts no drag but still forwards its moves, and a loss of focus can end a
    // drag early. In both cases the hidden icon tells that there is nothing to move.
    if (!gadgetMenuDragIcon->object().isActive()) return;
    if (const auto point = panel->ScreenToWorld(pointer.position)) gadgetMenuDragIcon->object().SetPosition(*point);
}

void GadgetRing::EndDrag() {
    gadgetMenuDragIcon->object().SetActive(false);
    if (const auto item = std::exchange(selectedMenuItem_, nullptr)) item->SetIsSelected(false);
}

void GadgetRing::OnAppFocus(bool hasFocus) {
    if (!hasFocus) EndDrag();
}

void GadgetRing::OnGadgetSlotUpdated(const GadgetSlot& updated) {
    for (const auto& slot : gadgetSlots) {
        // The slot that took the drop has already refreshed its own icon.
        if (slot != updated) slot->UpdateImageIcon();
    }
    for (const auto& item : menuItems_) item->UpdateIsEquipped();
    VirtualPadController::instance()->UpdateGadgetButtons();
}

KOVA_TYPE(GadgetMenuController, GadgetRing) { KOVA_FIELDS(connector); }

void GadgetMenuController::GenerateMenuItems() {
    GadgetRing::GenerateMenuItems();
    if (!connector) return;

    const int count = int(menuItems().size());
    connector->object().SetActive(count >= 2);
    if (count < 2) return;

    connector->points.clear();
    // The extra step wraps round to the first item and closes the loop: three items give the
    // points 0, 1, 2, 0.
    for (int i = 0; i <= count; ++i) connector->points.push_back(PlaceOnRing(i % count, count));
}

bool GadgetMenuController::IsUnlocked(GadgetId gadgetId) const {
    // Loans are kept apart from the save data, so clearing them takes away nothing that the player
    // has unlocked.
    return GadgetRing::IsUnlocked(gadgetId) || temporaryUnlockedGadgets_->contains(gadgetId);
}

KOVA_TYPE(EquipmentMenuController, UIViewController) {
    KOVA_FIELDS(menuViewControllers);
    KOVA_METHODS(SwitchMenuView);
}

Ref<UIViewController> EquipmentMenuController::GetPage(int index) const {
    return index >= 0 && index < std::ssize(menuViewControllers) ? menuViewControllers[index] : nullptr;
}

void EquipmentMenuController::SwitchMenuView(int index) {
    const auto current = selectedMenuViewController();
    const auto target = GetPage(index);
    if (!target || index == selectedMenuViewIndex_) return;
    // Both pages are asked before either is touched, so a refusal leaves the current page open and
    // selected.
    if ((current && !current->CanCloseView()) || !target->CanShowView()) return;

    if (current) current->Close();
    target->Show();
    selectedMenuViewIndex_ = index;
}

bool EquipmentMenuController::CanCloseView() const {
    const auto page = selectedMenuViewController();
    // A page that is already closed has no say; otherwise both the page and the host must agree.
    return (!page || page->viewState() == ViewState::Closed || page->CanCloseView()) && PausingView::CanCloseView();
}

void EquipmentMenuController::Close() {
    // CloseAfterPage can wait over several frames, and the flag keeps further calls from starting
    // a second one meanwhile.
    if (CanCloseView() && !isClosing_) Start(CloseAfterPage());
}

Routine EquipmentMenuController::CloseAfterPage() {
    isClosing_ = true;
    if (const auto page = selectedMenuViewController()) {
        page->Close();
        co_await page->WaitForClosed();
    }
    isClosing_ = false;
    // Named with its base class, since a plain Close() would come back to the override and start
    // this routine again.
    PausingView::Close();
}

void EquipmentMenuController::ActivateView() {
    PausingView::ActivateView();
    selectedMenuViewIndex_ = 0;
    if (const auto page = selectedMenuViewController()) page->Show();
}

void EquipmentMenuController::DeactivateView() {
    for (const auto& page : menuViewControllers) page->CloseImmediately();
    PausingView::DeactivateView();
}

}  // namespace kova
