#pragma once

#include "game/entities/Entity.h"
#include "game/framework/helpers/Ranges.h"
#include "game/level/Occupants.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class Animator;
class ProjectileWeapon;

/// The zone in front of an automatic gun, which it lets fire only while a target is inside.
class ProjectileWeaponTrigger : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<ProjectileWeaponTrigger>& type);

    Ref<ProjectileWeapon> weapon;
    LayerMask targetObjectsLayers = LayerMask::All();
    std::vector<EntityTag> ignoreEntityTags;  ///< No disguise fools it.

    bool isActivated() const { return isActivated_; }
    void SetIsActivated(bool isActivated);
    bool isOn() const override { return isActivated_; }
    void SetIsOn(bool isOn) override { SetIsActivated(isOn); }

protected:
    void OnFirstFrame() override { SetIsActivated(isActivated_); }
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    Occupants triggerEntities_;
    bool isActivated_ = false;
};

/// Shows a warning for the last moments before each shot that an automatic gun fires by itself, so that every volley is
/// announced, not only the first. It stays hidden while the gun is held back.
class ProjectileWeaponWarning : public Component {
public:
    static void Describe(TypeBuilder<ProjectileWeaponWarning>& type);

    Ref<ProjectileWeapon> weapon;
    Ref<SceneObject> warning;       ///< Shown again for each shot, so its sound and tweens play each time.
    float warningDuration = 0.35f;  ///< Seconds; a gun that fires more often than this keeps it up.

protected:
    void Tick() override;
};

/// Fires a few ragged salvos when it appears.
class FireworksCannonGroup : public Component {
public:
    static void Describe(TypeBuilder<FireworksCannonGroup>& type);

    int fireCount = 2;
    int fireInterval = 2;
    FloatRange randomDelay;
    std::vector<Ref<ProjectileWeapon>> weapons;

    Routine Fire();
    void FindWeapons();

protected:
    void OnFirstFrame() override { Start(Fire()); }

private:
    Routine DelayFire(Ref<ProjectileWeapon> weapon);
};

/// A ring of bars that rise one after another.
class SequentialBarWave : public Component {
public:
    static void Describe(TypeBuilder<SequentialBarWave>& type);

    Ref<SceneObject> barTemplate;  ///< With an animator that heeds the trigger "StartSequence".
    int numberOfBars = 8;          ///< They stand whole degrees apart.
    float radius = 1;
    bool shouldWaitAtTheEnd = false;
    bool shouldStartAtOppositeSide = false;
    float waitBetweenPeriod = 0.3f;
    float waitEndPeriod = 0.4f;
    float heightOffset = 0;

    Vec3 GetBarPosition(float angle, Vec3 center) const;

protected:
    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SpawnBars();
    Routine StartSequence();

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SceneObject>> barTransforms_;
    bool deactivated_ = false;
};

}  // namespace kova
