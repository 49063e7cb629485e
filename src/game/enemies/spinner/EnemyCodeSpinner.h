#pragma once

#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class LaserWeapon;
class ProjectileWeapon;

/// A top that spins at speed and rolls at where it last saw its target, bouncing off walls. While it spins, hits
/// glance off and hooks slip. An armed one stops now and then, warns, and fires. Scanning slows it to a halt, and
/// then it can be hurt.
class EnemyCodeSpinner : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeSpinner>& type);

    Ref<SceneObject> selfSpinningTarget;
    Ref<SceneObject> tiltTarget;
    float spinAccel = 10;
    float maxSpinSpeed = 1000;  ///< Degrees a second.
    float tiltRange = 1;
    float accel = 10;
    float maxSpeed = 100;
    float drag = 10;
    float repulsionForce = 50;
    Ref<SceneObject> contactEffectTemplate;
    Ref<SceneObject> deflectEffectTemplate;  ///< Where a blow glances off it while it spins.
    bool canFire = false;
    std::vector<Ref<ProjectileWeapon>> weapons;  ///< They fire by themselves while active.
    float weaponsActivationIntervalMin = 3;
    float weaponsActivationIntervalMax = 5;
    float weaponsActivationDuration = 5;
    float weaponsActivationDelay = 0.5f;  ///< It stands still this long before it fires.
    std::vector<Ref<LaserWeapon>> laserWeapons;

    bool isSpinning = false;
    float currentSpinSpeed = 0;
    bool isWeaponsActivated = false;
    double lastWeaponsActivationTime = 0;
    float nextWeaponsActivationInterval = 0;
    float weaponsActivationCountdown = 0;

    bool isHookable() const override { return !isSpinning && GenericEnemy::isHookable(); }
    void ApplyDamage(const Damage& damage) override;

    void ToggleWeapons(bool activate);
    void SetNextWeaponsActivationInterval();

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnTargetDetected() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnContact(const Contact& collision) override;
    void OnGameCompletedOrGameOver() override;

private:
    void UpdateAction();
    void UpdateFiring();
    void Roll(bool isSlowed);
    void Tilt();
    void Spin(bool isSlowed);
};

}  // namespace kova
