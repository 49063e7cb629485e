#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class PlayerAnimatorController_Tavro;
class YoyoBall;

struct YoyoWeaponLevelStats : LevelStats {
    static void Describe(TypeBuilder<YoyoWeaponLevelStats>& type);

    Ref<YoyoBall> yoyoBallTemplate;
};

/// Tavro's yoyo: each press throws a ball that curves in on the target and comes back.
class YoyoWeapon : public PlayerWeapon {
public:
    static void Describe(TypeBuilder<YoyoWeapon>& type);

    std::vector<YoyoWeaponLevelStats> statsList;
    float throwInterval = 0.2f;       ///< Real time, so that slow motion doesn't slow the throws.
    float throwDistance = 5;          ///< Without a target.
    float randomRotationOffset = 20;  ///< Degrees; the ball leaves this far to one side or the other.
    Ref<SceneObject> fireEffectTemplate;
    Ref<SceneObject> swingEffectTemplate;
    Vec3 swingEffectOffset;
    /// The part of the owner's model that is the yoyo in his hand, which the thrown ball's string leaves from.
    std::string heldYoyo;

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void Cancel() override {}

    void Throw(Ref<SceneObject> target);

    void OnActivated() override;

protected:
    virtual void Swerve(SceneObject& ball, float degrees) const;

private:
    Ref<PlayerAnimatorController_Tavro> playerAnimatorController_;
    double lastThrownTime_ = 0;
    SwingEffect createdSwingEffect_;
};

/// A dagger thrown like the yoyo, except that it swerves on the level however steeply it is aimed.
class KerisWeapon : public YoyoWeapon {
protected:
    void Swerve(SceneObject& ball, float degrees) const override;
};

}  // namespace kova
