#pragma once

#include "engine/animation/Animator.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class EnemyCodeHammerHeadAnimationController;

/// A charger with a hammer for a head. It turns until its target is nearly straight ahead, charges in a line for as
/// long as the distance needs, and slams the ground once it is close, knocking back everything round it. The slam's
/// clip deals the blow.
class EnemyCodeHammerHead : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeHammerHead>& type);

    Ref<EnemyCodeHammerHeadAnimationController> animationController;
    float accel = 10;
    float maxSpeed = 10;
    float drag = 10;
    float maxAngleToStartCharging = 10;
    float slamAttackRange = 3;  ///< Both how near it slams and how far the slam reaches.
    int slamAttackDamage = 5;
    int slamAttackForce = 5;
    Ref<SceneObject> slamAttackEffectTemplate;
    Vec3 slamAttackEffectOffset;
    LayerMask slamAttackTargetLayers = LayerMask::All();  ///< Leave its own layer out, or it hits itself.
    float chargeDuration = 0;
    bool isUnleashingGroundSlam = false;

    void CancelGroundSlam();
    void OnGroundSlamHit();

protected:
    void Tick() override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnDeactivated() override;

    virtual void UpdateAction();

private:
    Routine GroundSlam();
};

/// Plays a hammer head's moves, and passes the moment of the blow back. It sits beside the animator.
class EnemyCodeHammerHeadAnimationController : public Component {
public:
    static void Describe(TypeBuilder<EnemyCodeHammerHeadAnimationController>& type);

    static constexpr AnimatorId AnimState_Move = "Move";
    static constexpr AnimatorId AnimState_GroundSlam = "GroundSlam";

    Ref<EnemyCodeHammerHead> enemy;
    Ref<Animator> animator;

    void GroundSlam() { animator->Play(AnimState_GroundSlam); }
    void CancelGroundSlam() { animator->CrossFade(AnimState_Move, 0.1f); }
    bool IsPlayingGroundSlamAnimation() const { return animator->CurrentState().name == AnimState_GroundSlam; }
    void OnGroundSlamHit() { enemy->OnGroundSlamHit(); }
};

}  // namespace kova
