/*
 * Keeps the cockpit widgets in step with the piloted robot. The first frame gives the virtual
 * pad's buttons their cockpit icons, notes which button holds the laser and subscribes to the
 * robot's hurt and death events. Once the HUD reports that it is activated, the pad is switched on
 * and this object moves under the pad's content. From then on events drive the hurt flash and the
 * shutdown, while ammunition, energy, cooldown and health are read afresh on each tick.
 */
#include "game/ui/hud/RobotHUDController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/control/EntityActionController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_TYPE(RobotHUDController, Component) {
    KOVA_FIELDS(hudAnimationController, robotPlayer, robotEquipmentButtonMap, equipment_MachineGun,
                equipment_MissileLauncher, equipment_MegaLaser, textHP, textAmmo_MachineGun, textAmmo_Missile,
                textAmmo_Laser, energySlider, hurtOverlay, hurtOverlayTweenDuration, hurtOverlayTweenCurve,
                warningHpPercent);
}

void RobotHUDController::OnFirstFrame() {
    const VirtualPadActionPanelController& panel = *VirtualPadController::instance()->actionPanelController;
    const EntityActionController& actions = *robotPlayer->actionController;
    for (int slot = 0; slot < std::ssize(panel.gadgetButtons); ++slot) {
        const Ref<Gadget> gadget = actions.GetEquippedGadget(slot);
        ShowOnButton(gadget, panel.gadgetButtons[slot]);
        // Tick shows the laser's cooldown on this button. If the laser is in no slot, buttonLaser_
        // stays null and Tick leaves the countdown out.
        if (gadget && gadget == equipment_MegaLaser) buttonLaser_ = panel.gadgetButtons[slot];
    }
    ShowOnButton(actions.equippedWeapon, panel.primaryActionButton);

    robotPlayer->HurtEvent.Subscribe(this, &RobotHUDController::ShowHurtOverlay);
    robotPlayer->DeathEvent.Subscribe(hudAnimationController, &RobotHUDAnimationController::ShutDownHUD);
    hudAnimationController->ActivatedEvent.Subscribe(this, &RobotHUDController::OnHUDActivated);
}

void RobotHUDController::ShowOnButton(const Ref<Component>& equipment, const Ref<EquipmentButton>& button) const {
    if (!equipment || !button) return;
    // The first entry for the equipment's object wins; without a match the button keeps the icon
    // it has.
    for (const RobotEquipmentButtonMapEntry& entry : robotEquipmentButtonMap) {
        if (entry.equipmentObject == equipment->object()) return button->SetCustomIconImage(entry.buttonIconSprite);
    }
}

void RobotHUDController::OnHUDActivated() {
    VirtualPadController& pad = *VirtualPadController::instance();
    pad.ToggleActive(true);
    object().SetParent(pad.content);
}

void RobotHUDController::Tick() {
    textAmmo_MachineGun->SetText(std::to_string(equipment_MachineGun->stats()->currentAmmo()));
    textAmmo_Missile->SetText(std::to_string(equipment_MissileLauncher->stats()->currentAmmo()));
    textAmmo_Laser->SetText(std::to_string(equipment_MegaLaser->stats()->currentAmmo()));
    energySlider->SetFillAmount(robotPlayer->energy() / robotPlayer->energyMax);
    if (buttonLaser_)
        buttonLaser_->SetCooldownCountdownProgress(equipment_MegaLaser->stats()->cooldownCountdownProgress());

    // Dividing as floats keeps the fraction: 7 of 80 hp gives 8.75 and shows as 9, where integer
    // division would give 0.
    const int percent = RoundToInt(float(robotPlayer->hp()) / float(robotPlayer->hpMax) * 100);
    textHP->SetText(std::to_string(percent));
    // The exchange is reached only at or below the limit, so the warning starts on the first such
    // tick. Nothing here clears the flag, so it does not start again after health recovers and
    // drops once more.
    if (percent <= warningHpPercent && !std::exchange(isInWarningState_, true))
        hudAnimationController->EnterWarningState();
}

void RobotHUDController::ShowHurtOverlay() {
    // A fade still running has to reach its end before the alpha is read, or a second hit would
    // take a half-faded value for the designed one. It also has to come before SetActive(true),
    // because the end of a fade hides the overlay.
    Tween::CompleteAll(hurtOverlay);
    const float designedAlpha = hurtOverlay->alpha();
    hurtOverlay->object().SetActive(true);
    Tween::Fade(hurtOverlay, designedAlpha, hurtOverlayTweenDuration)
        .From(0)
        .Eased(hurtOverlayTweenCurve)
        .OnComplete(this, [this, designedAlpha] {
            hurtOverlay->SetAlpha(designedAlpha);
            hurtOverlay->object().SetActive(false);
        });
}

}  // namespace kova
