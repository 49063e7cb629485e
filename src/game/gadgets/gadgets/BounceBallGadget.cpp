/*
 * Throws a bouncing ball on release and, during a longer hold, draws the path it should take. A
 * press sets canShoot_, holding aims, and release spends the energy, launches a pooled ball and
 * clears up through Cancel. The ball then moves itself, testing each step for walls at the start
 * of the next tick. Preview and flight take their layers and bounce limit from the same template,
 * so the two agree.
 */
#include "game/gadgets/gadgets/BounceBallGadget.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/gadgets/gadgets/aiming/TrajectoryLine.h"

namespace kova {

KOVA_TYPE(BounceBall, Projectile) {
    KOVA_FIELDS(energyCost, speed, bounceObjectLayers, maxBounceCount, bounceEffectTemplate);
}

// Needed after each spawn: a pooled ball still has the bounce count and last position of its
// previous flight, and its first wall test would start from there.
void BounceBall::Initialize() {
    bounceCount_ = 0;
    previousPosition_ = position();
}

void BounceBall::Tick() {
    Projectile::Tick();
    if (isInFlight()) CheckBounce();
    // Asked again because the wall test may just have ended the flight.
    if (!isInFlight()) return;

    // Stored before the move, so that the next wall test covers the whole step.
    previousPosition_ = position();
    SetVelocity(movementDirection_ * speed);
    object().Move(velocity() * deltaTime());
}

void BounceBall::CheckBounce() {
    const auto wall = Physics::CastLine(previousPosition_, position(), bounceObjectLayers, Triggers::Ignore);
    if (!wall) return;

    // Flattening the normal keeps a level flight level. A step of (0.2, 0, 0.1) into a wall facing
    // (-1, 0, 0) rebounds as (-0.2, 0, 0.1).
    const Vec3 rebound = Reflect(position() - previousPosition_, Flat(wall->normal));
    previousPosition_ = wall->point + rebound * radius;
    object().SetPosition(previousPosition_);
    SetMovementDirection(rebound);

    // With a limit of 3, the fourth wall brings the count to 4 and kills the ball without a bounce
    // effect.
    if (++bounceCount_ > maxBounceCount) return Kill();
    SpawnEffect(bounceEffectTemplate, wall->point);
}

void BounceBall::OnHitTarget(Entity& otherEntity) {
    Projectile::OnHitTarget(otherEntity);
    // Asked after the base has handled the hit, so that a target finished by this very hit counts.
    if (otherEntity.isDestroyed())
        ReportFeat(&GameStatistics::destroyedEnemyCount_YoyoBounce, "DestroyedEnemyWithYoyoBounce");
}

KOVA_TYPE(BounceBallGadgetLevelStats) { KOVA_FIELDS(bounceBallTemplate); }

KOVA_TYPE(BounceBallGadget, PlayerGadget) {
    KOVA_FIELDS(trajectoryLine, firingPoint, raycastDistance, buttonHoldDownDurationToStartAiming,
                playerFaceRotationSpeedWhileAiming, cameraLookForwardDistance, cameraLookAheadSpeed, chargeEffect,
                fireEffectTemplate, firingEffectOffset, statsList);
}

Ref<BounceBall> BounceBallGadget::ballTemplate() const {
    return LevelStatsUtility::GetCurrentStats(statsList, level).bounceBallTemplate;
}

void BounceBallGadget::OnActionButtonDown() {
    if (canShoot_ || !CheckEnergy(ballTemplate()->energyCost) || !CanAct()) return;
    canShoot_ = true;
    buttonDownTime_ = Time::realNow();
}

void BounceBallGadget::OnActionButtonPressed() {
    if (!canShoot_) return;
    if (!CanAct()) return Cancel();
    // A shorter tap never aims, yet its release still throws.
    if (Time::realNow() - buttonDownTime_ <= buttonHoldDownDurationToStartAiming) return;

    trajectoryLine->object().SetActive(true);
    SetShown(chargeEffect, true);
    AimStance::Hold(*playerCharacterController, playerFaceRotationSpeedWhileAiming);
    AimStance::LookAhead(cameraLookForwardDistance, cameraLookAheadSpeed);
    UpdateTrajectoryLine();
}

void BounceBallGadget::OnActionButtonUp() {
    if (!canShoot_) return;
    // Affordability is checked at the press but paid for here, so a cancelled aim costs nothing.
    SpendEnergy(ballTemplate()->energyCost);

    const Ref<BounceBall> ball = Pool::Spawn(ballTemplate(), firingPoint->position());
    ball->Initialize();
    ball->SetMovementDirection(forward());
    ball->ownerEntity = ownerEntity;

    SpawnEffect(fireEffectTemplate, OffsetFrom(*firingPoint, firingEffectOffset), kIdentity);
    if (const auto tavro = ownerAnimator().As<PlayerAnimatorController_Tavro>()) tavro->ThrowYoyo();
    Cancel();
}

void BounceBallGadget::Cancel() {
    // Does nothing unless a press is pending, which keeps it from releasing an aim stance that
    // this gadget didn't take.
    if (!std::exchange(canShoot_, false)) return;
    if (trajectoryLine) trajectoryLine->object().SetActive(false);
    SetShown(chargeEffect, false);
    AimStance::Release(*playerCharacterController);
    AimStance::StopLookingAhead();
}

void BounceBallGadget::UpdateTrajectoryLine() {
    linePoints_ = {firingPoint->position()};
    RaycastLine(0, firingPoint->position(), forward());
    trajectoryLine->SetPoints(linePoints_);
}

void BounceBallGadget::RaycastLine(int bounceCount, Vec3 origin, Vec3 direction) {
    // With a limit of 3, casts run for counts 0 to 3. If all hit, the line has the firing point
    // and four walls, the last being where the ball would end.
    if (bounceCount > ballTemplate()->maxBounceCount) return;

    const auto wall =
        Physics::CastRay(origin, direction, raycastDistance, ballTemplate()->bounceObjectLayers, Triggers::Ignore);
    // A ray that meets no wall adds its far end and stops the recursion.
    linePoints_.push_back(wall ? wall->point : origin + Normalized(direction) * raycastDistance);
    if (wall) RaycastLine(bounceCount + 1, wall->point, Reflect(direction, Flat(wall->normal)));
}

}  // namespace kova
