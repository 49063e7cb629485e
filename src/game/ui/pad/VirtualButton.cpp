/*
 * Turns pointer events into a button state that can be polled, and keeps the icons of equipment
 * buttons in step with what the selected player carries. The pointer handlers set the state and
 * LateTick moves it on. UpdateImageIcon has the subclass show or hide its icon through
 * ShowEquipmentIcon, then sets the empty mark from the result.
 */
#include "game/ui/pad/VirtualButton.h"

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {
namespace {

Ref<EntityActionController> SelectedActions() {
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    return player ? player->actionController : nullptr;
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

}  // namespace

KOVA_TYPE(VirtualButton, Component) {
    KOVA_FIELDS(buttonName, button);
    KOVA_METHODS(OnPointerDown, OnPointerUp);
}

// Ends the one-frame states: Down becomes Pressed and Up becomes Normal. Pressed therefore doesn't
// cover the frame of the press itself.
void VirtualButton::LateTick() {
    if (state_ == State::Down) state_ = State::Pressed;
    if (state_ == State::Up) state_ = State::Normal;
}

KOVA_TYPE(EquipmentButton, VirtualButton) { KOVA_FIELDS(imageIcon, useCustomIconImage, emptyMark); }

void EquipmentButton::OnFirstFrame() { Start(UpdateOnceEquipped()); }

Routine EquipmentButton::UpdateOnceEquipped() {
    // Equipment may not be in place on the first frame, so the first refresh waits for a physics
    // step.
    co_await NextPhysicsStep();
    UpdateImageIcon();
}

// An empty slot would otherwise read as a button that does something: it shows its mark instead of an icon.
void EquipmentButton::UpdateImageIcon() {
    if (!imageIcon || useCustomIconImage) return;
    ShowEquipmentIcon();
    // Has to follow ShowEquipmentIcon, because the mark is simply the opposite of the icon's
    // active state.
    if (emptyMark) emptyMark->SetActive(!imageIcon->object().isActive());
}

void EquipmentButton::SetCustomIconImage(Asset<Sprite> sprite) {
    // With this flag set, UpdateImageIcon returns early, so later equipment changes leave the
    // custom sprite alone.
    useCustomIconImage = true;
    imageIcon->SetSprite(sprite);
    Show(imageIcon, true);
    if (emptyMark) emptyMark->SetActive(false);
}

KOVA_TYPE(PrimaryActionButton, EquipmentButton) { KOVA_FIELDS(interactionIcon); }

void PrimaryActionButton::ShowEquipmentIcon() {
    const auto actions = SelectedActions();
    const auto weapon = actions ? actions->equippedWeapon : nullptr;
    Show(imageIcon, bool(weapon));
    if (!weapon) return;
    if (const Asset<Sprite> icon = PlayerInfoManager::LoadPlayerWeaponIcon(weapon->weaponId))
        imageIcon->SetSprite(icon);
}

void PrimaryActionButton::ToggleInteractionIcon(bool hasInteraction, bool hasEquippedWeapon) {
    Show(interactionIcon, hasInteraction);
    // An interaction takes precedence: the weapon icon gives way to it even while a weapon is
    // equipped.
    Show(imageIcon, hasEquippedWeapon && !hasInteraction);
}

KOVA_TYPE(GadgetButton, EquipmentButton) { KOVA_FIELDS(gadgetIndex, imageCooldownSlider); }

void GadgetButton::ShowEquipmentIcon() {
    const auto actions = SelectedActions();
    const auto gadget = actions ? actions->GetEquippedGadget(gadgetIndex) : nullptr;
    // No player, an empty slot and a gadget without an id all end up as Undefined, which hides the
    // icon.
    const GadgetId id = gadget ? gadget->gadgetId : GadgetId::Undefined;
    Show(imageIcon, id != GadgetId::Undefined);
    if (id != GadgetId::Undefined) imageIcon->SetSprite(GadgetInfoManager::LoadGadgetIcon(id));
}

void GadgetButton::SetCooldownCountdownProgress(float progress) {
    cooldownCountdownProgress_ = Clamp01(progress);
    if (!imageCooldownSlider) return;

    // Visibility changes only at the two ends. In a countdown of 1, 0.6, 0 the slider appears
    // full, shrinks to 0.6 while staying visible, then goes; one that began at 0.9 would not make
    // a hidden slider appear.
    if (progress <= 0 || progress >= 1) Show(imageCooldownSlider, progress >= 1);
    imageCooldownSlider->SetFillAmount(progress);
}

}  // namespace kova
