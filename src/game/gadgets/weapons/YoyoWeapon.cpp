/*
 * Throws a pooled ball at a goal fixed at the moment of the throw, then plays the effects and the
 * animation and records the use. The press checks the interval, while `Throw` stamps the time. The
 * two weapons differ only in the axis that the ball swerves around.
 */
#include "game/gadgets/weapons/YoyoWeapon.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/projectiles/YoyoBall.h"

namespace kova {

KOVA_TYPE(YoyoWeaponLevelStats) { KOVA_FIELDS(yoyoBallTemplate); }

KOVA_TYPE(YoyoWeapon, PlayerWeapon) {
    KOVA_FIELDS(statsList, throwInterval, throwDistance, randomRotationOffset, fireEffectTemplate, swingEffectTemplate,
                swingEffectOffset, heldYoyo);
    KOVA_METHODS(Throw);
}

void YoyoWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    PlayerWeapon::Initialize(ownerEntityObject);
    // Null for an owner with another animator; the throw then goes ahead without its animation.
    playerAnimatorController_ = ownerAnimator().As<PlayerAnimatorController_Tavro>();
}

void YoyoWeapon::OnActivated() { createdSwingEffect_.ClearLeftover(*this); }

void YoyoWeapon::OnActionButtonDown() {
    if (Time::unscaledNow() - lastThrownTime_ > throwInterval) Throw(nearestTarget());
}

void YoyoWeapon::Throw(Ref<SceneObject> target) {
    // Stamped here and not in the press, so a direct call isn't held back by the interval but
    // still restarts it.
    lastThrownTime_ = Time::unscaledNow();
    // A position, not the target itself, so this goal doesn't follow a target that moves later.
    const Vec3 goal = target ? target->position() : position() + forward() * throwDistance;

    // The level picks the ball's template, so an upgrade can change the whole ball.
    const Ref<YoyoBall> ball =
        Pool::Spawn(LevelStatsUtility::GetCurrentStats(statsList, level).yoyoBallTemplate, position(), kIdentity);
    ball->Initialize(ownerEntity, this, goal);
    // Looked up at each throw, since a change of costume puts on a new model.
    if (!heldYoyo.empty()) ball->TieTo(ownerEntity->object().FindDescendant(heldYoyo));
    // Aim first, then swerve: `LookAt` sets the rotation anew and would wipe out the offset.
    ball->object().LookAt(goal);
    // Only the side is random. With 20, the ball starts 20 degrees to the left or right of the
    // goal, never in between.
    Swerve(ball->object(), Random::Value() > 0.5f ? randomRotationOffset : -randomRotationOffset);

    SpawnEffect(fireEffectTemplate, position(), kIdentity);
    createdSwingEffect_.Show(swingEffectTemplate, ownerEntity->object(), swingEffectOffset);
    if (playerAnimatorController_) playerAnimatorController_->ThrowYoyo();

    // Counts throws, whether or not they hit.
    CountInStatistics(&GameStatistics::usageCount_YoyoBlast);
    ReportWeaponUse(ownerEntity);
}

void YoyoWeapon::Swerve(SceneObject& ball, float degrees) const { ball.Turn({0, degrees, 0}); }

KOVA_PLAIN_TYPE(KerisWeapon, YoyoWeapon);

void KerisWeapon::Swerve(SceneObject& ball, float degrees) const {
    // Multiplying from the left turns the ball about the world's up axis after its aim. A dagger
    // aimed 60 degrees downwards keeps that slope and only its heading shifts.
    ball.SetRotation(AngleAxis(degrees, kUp) * ball.rotation());
}

}  // namespace kova
