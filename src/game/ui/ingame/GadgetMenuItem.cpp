/*
 * Lets the player equip a gadget by dragging it from the ring onto a slot. An item passes its drag
 * events to the ring it lies in, which moves the shared drag icon, and the slot under the drop
 * equips the gadget for the current character. Equipped marks and slot icons are read back from
 * that character's action controller, so they need a refresh after a change of gadget or
 * character.
 */
#include "game/ui/ingame/GadgetMenuItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/ui/ingame/GadgetMenuController.h"

namespace kova {

namespace {

EntityActionController& SelectedActions() { return *PlayerCharactersManager::CurrentPlayer()->actionController; }

}  // namespace

KOVA_TYPE(GadgetMenuItem, UIElement) {
    KOVA_FIELDS(imageIcon, selectionIndicator, equippedIndicator, lockIndicator, selectionTweenScale,
                selectionTweenDuration, selectedSound);
}

void GadgetMenuItem::Initialize(GadgetId gadgetId) {
    gadgetId_ = gadgetId;
    object().SetName(std::string(EnumName(gadgetId)));
    imageIcon->SetSprite(GadgetInfoManager::LoadGadgetIcon(gadgetId));
    UpdateIsEquipped();
}

void GadgetMenuItem::SetIsSelected(bool isSelected) {
    selectionIndicator->SetActive(isSelected);
    // A tween left over from the previous state would pull the scale against the new one.
    Tween::KillAll(object());
    Tween::Scale(object(), Vec3(isSelected ? selectionTweenScale : 1), selectionTweenDuration).InRealTime();
    if (isSelected) AudioManager::PlaySoundOneShot(selectedSound);
}

void GadgetMenuItem::UpdateIsEquipped() { equippedIndicator->SetActive(SelectedActions().IsEquipped(gadgetId_)); }

void GadgetMenuItem::OnDragBegin(const Pointer& pointer) {
    if (!isLocked()) GadgetRing::Of(*this).StartDrag(*this, pointer);
}

void GadgetMenuItem::OnDrag(const Pointer& pointer) { GadgetRing::Of(*this).UpdateDrag(pointer); }

void GadgetMenuItem::OnDragEnd(const Pointer&) { GadgetRing::Of(*this).EndDrag(); }

KOVA_TYPE(GadgetSlot, UIElement) { KOVA_FIELDS(gadgetIndex, imageIcon, equipSound); }

void GadgetSlot::UpdateImageIcon() {
    const Ref<Gadget> gadget = SelectedActions().GetEquippedGadget(gadgetIndex);
    gadgetId_ = gadget ? gadget->gadgetId : GadgetId::Undefined;
    imageIcon->object().SetActive(gadgetId_ != GadgetId::Undefined);
    if (gadget) imageIcon->SetSprite(GadgetInfoManager::LoadGadgetIcon(gadgetId_));
}

void GadgetSlot::OnDrop(const Pointer& pointer) {
    // What is dropped may be no gadget item at all; the slot then stays as it is.
    const Ref<GadgetMenuItem> item = pointer.dragged ? pointer.dragged->Get<GadgetMenuItem>() : nullptr;
    // A locked item is stopped from starting a drag in the ring, but the pointer may still carry
    // it, so the lock is checked here too.
    if (!item || item->isLocked()) return;

    SelectedActions().EquipGadget(item->gadgetId(), gadgetIndex);
    // Comes after EquipGadget because the icon is taken from what the controller now holds in this
    // slot, not from the item. The ring leaves this slot out of its own refresh.
    UpdateImageIcon();
    GadgetRing::Of(*this).OnGadgetSlotUpdated(*this);
    AudioManager::PlaySoundOneShot(equipSound);
}

KOVA_TYPE(GadgetMenuDragIcon, Component) { KOVA_FIELDS(imageIcon); }

}  // namespace kova
