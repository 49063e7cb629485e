/*
 * Runs the costume page for the character selected in the store: rows, details, buying, equipping
 * and the panel that presents a new costume. What is shown follows from whether a costume is
 * owned, locked or equipped, so rows and details must be redrawn after a change. Buying saves
 * first and then opens the unlock panel; the row and the details are refreshed when that panel
 * closes. Two static events tell the page about purchases and equipping.
 */
#include "game/ui/store/CostumeStore.h"

#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/ui/store/ItemTrade.h"

namespace kova {
namespace {

CharacterId Customer() { return StorePlayerSelectionPanelController::instance()->selectedPlayerId(); }
// A reference into the live game data, not a copy to be written back.
PlayerEquipments& Wardrobe() { return GameDataManager::gameData()->playerEquipments(); }
bool IsOwned(const ItemDefinition& costume) { return ItemTrade::QuantityOwned(costume) > 0; }

}  // namespace

KOVA_TYPE(CostumeListItem, StoreRow) { KOVA_FIELDS(iconEquipped, iconLocked, textPrice); }

void CostumeListItem::UpdateContent() {
    const ItemDefinition& costume = *data();
    if (const auto texts = ItemDataManager::LoadItemDescription(costume.id)) textName->SetText(texts->name);
    icon->SetSprite(ItemDataManager::LoadCostumePreviewImage(costume.id));
    iconEquipped->SetActive(Wardrobe().IsEquip(Customer(), costume.id));
    // An owned costume shows neither lock nor price. One not owned shows the lock if it is locked
    // and the price if not, so the two never appear together.
    iconLocked->SetActive(!IsOwned(costume) && costume.isLocked());
    textPrice->object().SetActive(!IsOwned(costume) && !costume.isLocked());
    textPrice->SetText(ItemTrade::FormatPrice(costume));
}

KOVA_PLAIN_TYPE(CostumeListController, RowColumn);

void CostumeListController::GenerateListItems() {
    const auto costumes = ItemDataManager::LoadEquipmentDefinitions(EquipmentType::Costume, selectedPlayerId());
    for (const auto& costume : ItemDataManager::SortItemDefinitionsForStoreDisplay(costumes)) CreateListItem(costume);
}

int CostumeListController::GetFirstSelectedItemIndex() const {
    // max() turns a negative index, for no equipped row, into 0, the first row.
    return std::max(IndexOfRow([](const Ref<StoreRow>& row) { return row.As<CostumeListItem>()->isEquipped(); }), 0);
}

KOVA_TYPE(CostumeUnlockPanelController, UIViewController) {
    KOVA_FIELDS(characterPlaceholder, character, panel, panelShakeDuration, panelShakeStrength, panelShakeVibrato,
                animator);
    KOVA_METHODS(ShakePanel);
}

void CostumeUnlockPanelController::Show() {
    // The parent is noted only when the view can open. Otherwise a call made while the character
    // already sits in the placeholder could record the placeholder as its original parent, and
    // closing would not bring it back.
    if (CanShowView()) {
        originalCharacterParent_ = character->parent();
        character->SetParent(characterPlaceholder);
    }
    UIViewController::Show();
}

void CostumeUnlockPanelController::DeactivateView() {
    UIViewController::DeactivateView();
    // Null if Show() never borrowed the character, and then there is nothing to put back.
    if (originalCharacterParent_) character->SetParent(originalCharacterParent_);
}

void CostumeUnlockPanelController::ShakePanel() {
    Tween::Shake(panel, panelShakeDuration, panelShakeStrength, panelShakeVibrato);
}

KOVA_TYPE(CostumeDetailsPanelController, Component) {
    KOVA_FIELDS(costumeUnlockPanelController, costumePreview_Normal, costumePreview_Locked, costumePreview_Glow,
                pricePanel, textPrice, buttonBuy, buttonEquip, previewEffect, projectorGlow, overlayPanel);
    KOVA_METHODS(Buy, Equip);
}

void CostumeDetailsPanelController::UpdateDetails(StoreListItem<ItemDefinition>& listItem) {
    StoreItemDetailsPanelController::UpdateDetails(listItem);
    const Ref<CostumeListItem> row = selectedListItem().As<CostumeListItem>();
    const ItemDefinition& costume = selectedItem();
    const bool isOwned = IsOwned(costume);
    const bool isForSale = !isOwned && !row->isLocked();

    const Asset<Sprite> picture = ItemDataManager::LoadCostumePreviewImage(costume.id);
    for (const Ref<Image>& preview : {costumePreview_Normal, costumePreview_Glow, costumePreview_Locked}) {
        preview->SetSprite(picture);
        // The locked picture stands for every costume not owned, including one that is for sale.
        preview->object().SetActive(preview == costumePreview_Locked ? !isOwned : isOwned);
    }

    textPrice->SetText(ItemTrade::FormatPrice(costume));
    pricePanel->SetActive(isForSale);
    buttonBuy->object().SetActive(isForSale);
    buttonBuy->SetInteractable(ItemTrade::CanBuy(costume));
    buttonEquip->object().SetActive(isOwned && !row->isEquipped());
}

void CostumeDetailsPanelController::Buy() {
    if (!ItemTrade::TryBuy(selectedItem())) return Refresh();

    // Saved before the presentation starts, so the purchase does not depend on the unlock panel
    // being closed.
    GameDataManager::Save();
    selectedListItem()->GlowFlash();
    PresentUnlock();
    (*ItemPurchasedEvent)();
}

void CostumeDetailsPanelController::PresentUnlock() {
    previewEffect->Stop();
    FadeProjector(0);
    costumeUnlockPanelController->Show();

    Event<>& closed = costumeUnlockPanelController->ViewClosedEvent;
    // Removing first leaves one subscription, so one closing runs the handler once.
    closed.UnsubscribeAll(this);
    closed.Subscribe(this, &CostumeDetailsPanelController::OnUnlockPanelClosed);
}

void CostumeDetailsPanelController::OnUnlockPanelClosed() {
    selectedListItem()->UpdateContent();
    Refresh();
    costumeUnlockPanelController->ViewClosedEvent.UnsubscribeAll(this);
    previewEffect->Play();
    FadeProjector(1);
}

void CostumeDetailsPanelController::FadeProjector(float alpha) {
    constexpr float kDuration = 0.3f;
    // An earlier fade still running would pull the same alpha towards its own target.
    Tween::KillAll(projectorGlow);
    Tween::KillAll(overlayPanel);
    Tween::Fade(projectorGlow, alpha, kDuration);
    Tween::Fade(overlayPanel, alpha, kDuration);
}

void CostumeDetailsPanelController::Equip() {
    // The cast throws std::bad_cast for an item that is not equipment; the list is filled from
    // equipment definitions. Equipping comes before ShowChange(), so that the change is in place
    // when it is shown.
    Wardrobe().GetCharacterEquipmentSet(Customer()).Equip(dynamic_cast<const EquipmentDefinition&>(selectedItem()));
    ShowChange();
    GameDataManager::Save();
    (*ItemEquippedEvent)();
}

KOVA_PLAIN_TYPE(CostumePanelController, StorePage);

void CostumePanelController::OnFirstFrame() {
    StorePanelController::OnFirstFrame();
    CostumeDetailsPanelController::ItemPurchasedEvent->Subscribe(this, &CostumePanelController::OnItemPurchased);
    CostumeDetailsPanelController::ItemEquippedEvent->Subscribe(this, &CostumePanelController::OnItemEquipped);
}

}  // namespace kova
