#pragma once

#include "game/data/LevelStats.h"
#include "game/entities/Entity.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class AudioClip;
class CameraShakeBehaviour;

/// A swipe that is live for a moment after it appears. It does no damage, but hurts, stuns and knocks back.
/// Its template must recycle it.
class CatScratch : public Component {
public:
    static void Describe(TypeBuilder<CatScratch>& type);

    float hitWindow = 0.2f;
    float stunDuration = 2;
    float hitForce = 50;
    EntityDamageType damageType = EntityDamageType::Light;
    Asset<AudioClip> hitSound;
    Ref<CameraShakeBehaviour> hitShaker;

    void OnActivated() override { activatedTime_ = Time::now(); }
    void OnZoneEnter(Collider& other) override;

private:
    double activatedTime_ = 0;
};

struct CatWeaponLevelStats : LevelStats {
    static void Describe(TypeBuilder<CatWeaponLevelStats>& type);

    Ref<CatScratch> scratchTemplate;
};

/// Pirel's claws.
class CatWeapon : public PlayerWeapon {
public:
    static void Describe(TypeBuilder<CatWeapon>& type);

    Vec3 scratchPositionOffset;
    float scratchInterval = 1;
    std::vector<CatWeaponLevelStats> statsList;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void Cancel() override {}

private:
    double lastScratchTime_ = 0;
};

}  // namespace kova
