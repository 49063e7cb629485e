/*
 * Declares the cockpit display as a singleton that ties one robot and its three pieces of
 * equipment to the widgets that show them. The public references are described fields for content
 * to fill, while the private members hold what the display finds out as it runs.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/entities/bodies/RobotEquipment.h"
#include "game/framework/Singleton.h"

namespace kova {

class EquipmentButton;
class GadgetButton;
class Image;
class Label;
class RobotHUDAnimationController;
class RobotPlayerEntity;

/// The cockpit display of the piloted robot.
class RobotHUDController : public Singleton<RobotHUDController> {
public:
    static void Describe(TypeBuilder<RobotHUDController>& type);

    Ref<RobotHUDAnimationController> hudAnimationController;
    Ref<RobotPlayerEntity> robotPlayer;
    std::vector<RobotEquipmentButtonMapEntry> robotEquipmentButtonMap;
    Ref<RobotMachineGun> equipment_MachineGun;
    Ref<RobotMissileLauncher> equipment_MissileLauncher;
    Ref<RobotMegaLaser> equipment_MegaLaser;
    Ref<Label> textHP;
    Ref<Label> textAmmo_MachineGun;
    Ref<Label> textAmmo_Missile;
    Ref<Label> textAmmo_Laser;
    Ref<Image> energySlider;
    Ref<Image> hurtOverlay;
    float hurtOverlayTweenDuration = 0.3f;
    Curve hurtOverlayTweenCurve = Curve::Linear();
    // Inclusive, and compared with the rounded percentage: at 10, a share of 10.4% already warns.
    int warningHpPercent = 10;

    void ShowHurtOverlay();

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    void OnHUDActivated();
    void ShowOnButton(const Ref<Component>& equipment, const Ref<EquipmentButton>& button) const;

    // Looked up once, on the first frame; null if no gadget slot held the laser then.
    Ref<GadgetButton> buttonLaser_;
    bool isInWarningState_ = false;
};

}  // namespace kova
