#pragma once

#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class AudioClip;
class ControllableEntity;
class LaserWeapon;
class LockOnController;
class PlayerWeaponTargetDetector;
class ProjectileWeapon;
class RobotCharacterController;
class Sprite;
class TrackingProjectileWeapon;

/// The ammunition of one piece of equipment, which reloads by itself after a rest. All times are scaled.
class RobotEquipmentStats : public Component {
public:
    static void Describe(TypeBuilder<RobotEquipmentStats>& type);

    int ammoTotal = 100;
    float ammoReloadDelay = 1;
    float ammoReloadRate = 1;  ///< Per second.
    float cooldownDuration = 1;

    int currentAmmo() const { return currentAmmo_; }
    void SetCurrentAmmo(int ammo);  ///< Lowering it restarts the reload.
    bool isCoolingdown() const { return cooldownCountdownProgress() > 0; }
    float cooldownCountdownProgress() const;  ///< From 1 down to 0.

    void StartCooldown() { startCooldownTime_ = Time::now(); }
    void OnAmmoConsumed();
    void UpdateAmmoReload();  ///< The equipment calls this every frame.
    void UpdateStats() { UpdateAmmoReload(); }

protected:
    void OnCreate() override { currentAmmo_ = ammoTotal; }

private:
    int currentAmmo_ = 0;
    std::optional<double> startCooldownTime_;
    float reloadedAmmoValue_ = 0;
    float ammoReloadCountdown_ = 0;
};

/// What the robot's weapon and gadgets have in common.
class IRobotEquipment {
public:
    virtual ~IRobotEquipment() = default;

    Ref<RobotEquipmentStats> stats() const { return stats_; }
    void SetStats(Ref<RobotEquipmentStats> stats) { stats_ = stats; }

protected:
    void UseAmmo() { stats_->SetCurrentAmmo(stats_->currentAmmo() - 1); }

    Ref<RobotEquipmentStats> stats_;
};

/// Gives a piece of equipment its icon on the pad.
struct RobotEquipmentButtonMapEntry {
    static void Describe(TypeBuilder<RobotEquipmentButtonMapEntry>& type);

    Ref<SceneObject> equipmentObject;
    Asset<Sprite> buttonIconSprite;

    Ref<IRobotEquipment> equipment() const;
};

class RobotWeapon : public PlayerWeapon, public IRobotEquipment {
public:
    static void Describe(TypeBuilder<RobotWeapon>& type);

protected:
    void Tick() override;
};

/// Its subclasses answer only the phases of the button that they care about.
class RobotGadget : public Gadget, public IRobotEquipment {
public:
    static void Describe(TypeBuilder<RobotGadget>& type);

    void OnActionButtonDown() override {}
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void Cancel() override {}

protected:
    void Tick() override { stats_->UpdateAmmoReload(); }
};

/// Guns that fire by themselves while the button is held. Only the first one's shots cost ammunition.
class RobotMachineGun : public RobotWeapon {
public:
    static void Describe(TypeBuilder<RobotMachineGun>& type);

    std::vector<Ref<ProjectileWeapon>> projectileWeapons;

    void OnActionButtonDown() override {}
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;

protected:
    void OnFirstFrame() override;
};

/// A beam that, once fired, burns for its whole duration.
class RobotMegaLaser : public RobotGadget {
public:
    static void Describe(TypeBuilder<RobotMegaLaser>& type);

    Ref<LaserWeapon> laserWeapon;
    float activationDuration = 3;

    void OnActionButtonDown() override;

protected:
    void Tick() override;
};

/// Locks on while the button is held, and fires one missile at each target on release.
class RobotMissileLauncher : public RobotGadget {
public:
    static void Describe(TypeBuilder<RobotMissileLauncher>& type);

    Ref<PlayerWeaponTargetDetector> targetDetector;
    std::vector<Ref<TrackingProjectileWeapon>> missileWeapons;
    std::vector<Ref<LockOnController>> lockOnControllers;  ///< One for each missile.

    const std::vector<Ref<SceneObject>>& lockedOnTargets() const { return lockedOnTargets_; }
    int maxLockOnTargetCount() const;

    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override { CancelLockOn(); }

protected:
    void OnDeactivated() override { CancelLockOn(); }

private:
    void DropLostTargets();
    void LockOnToNewTargets();
    void UpdateLockOn();
    void CancelLockOn();

    std::vector<Ref<SceneObject>> lockedOnTargets_;
};

/// Drives the robot forward while the button is held and the energy lasts.
class RobotThruster : public RobotGadget {
public:
    static void Describe(TypeBuilder<RobotThruster>& type);

    Ref<ControllableEntity> robotEntity;
    Ref<RobotCharacterController> robotCharacterController;
    float energyConsumptionRate = 0.5f;  ///< Per second; it must beat the robot's refill to cost anything.
    float minActivationEnergy = 2;
    Asset<AudioClip> thrusterSound;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;

private:
    bool canActivate_ = false;
};

}  // namespace kova
