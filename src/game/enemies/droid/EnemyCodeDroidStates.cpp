/*
 * Runs the droid's behaviour as a loop of states that hand over to each other. Standby picks
 * patrol or post; an alert leads to a chase once the target is seen, and a chase leads to an
 * attack decision once it is also in range. Shooting falls back to the chase, while a finished
 * throw returns to the decision. The states share the droid through context, above all its
 * currentTarget, which can be empty and is checked before its position is read.
 */
#include "game/enemies/droid/EnemyCodeDroidStates.h"

#include "game/enemies/droid/EnemyCodeDroidAnimationController.h"
#include "game/entities/Effects.h"
#include "game/framework/helpers/ProjectileTrajectoryHelper.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

void EnemyCodeDroid_Standby::update(float) {
    if (context->hasPatrolRoute()) {
        machine->changeState<EnemyCodeDroid_Patrol>();
    } else {
        machine->changeState<EnemyCodeDroid_Idle>();
    }
}

void EnemyCodeDroid_Idle::update(float) {
    context->movementSpeed = 0;
    // This comes before the check below, so a post that has moved is dealt with even after the
    // droid has settled.
    post_.FollowMovedPost(*context, context->reachIdlePositionDistance);
    if (post_.reachedIdlePosition()) return;

    // Arrival is tested before the path is advanced, so the droid takes no further step on the
    // frame it arrives.
    if (post_.TestArrival(*context, context->reachIdlePositionDistance)) {
        post_.TakeUpRotation(*context, context->idleRotationTweenDuration);
    } else if (const auto waypoint = context->AdvanceOnPath()) {
        context->WalkTowards(*waypoint);
    }
}

void EnemyCodeDroid_Alert::update(float) {
    // In the air the droid neither looks nor walks; the state simply waits for the landing.
    if (context->isAirborne()) return;

    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeDroid_Seek>();
    } else if (walk_.WalkTo(inspectPosition, *context, context->targetLostIdleDuration)) {
        context->GiveUp();
    }
}

void EnemyCodeDroid_Seek::update(float) {
    if (context->isAirborne()) return;
    if (context->shouldStopSeekingForAWhile) return Pause();

    context->currentTarget ? Chase(context->currentTarget->position()) : Search();
}

void EnemyCodeDroid_Seek::Pause() {
    if (pursuit_.HasPausedEnough(*context)) context->GiveUp();
}

void EnemyCodeDroid_Seek::Chase(Vec3 targetPosition) {
    // A target out of sight is still chased to its real position for as long as currentTarget
    // holds it. Coming into range changes the state and returns at once, so no new path is sought
    // after the handover.
    if (!context->SeesCurrentTarget()) {
        pursuit_.NoteOutOfSight(*context, context->lostTargetDuration);
    } else if (context->IsNearerThan(context->GetAttackRange(), targetPosition)) {
        machine->changeState<EnemyCodeDroid_AttackDecision>();
        return;
    } else {
        pursuit_.NoteSighting();
    }

    if (pursuit_.TakeTurnToRepath(*context)) context->SeekPathTo(targetPosition);
    pursuit_.RunToPathEnd(*context);
}

void EnemyCodeDroid_Seek::Search() {
    // Without a lead the droid still runs out its present path, unless the trail is cold.
    // Loitering begins at the path's end, and outlasting targetLostIdleDuration there ends the
    // search.
    const auto lead = pursuit_.TakeLastLead(*context);
    if (!lead && Pursuit::IsTrailCold(*context)) return Loiter();

    if (lead && pursuit_.TakeTurnToRepath(*context)) context->SeekPathTo(*lead);
    if (pursuit_.RunToPathEnd(*context)) Loiter();
}

void EnemyCodeDroid_Seek::Loiter() {
    if (pursuit_.loitering.HasOutlasted(context->targetLostIdleDuration, *context)) context->GiveUp();
}

void EnemyCodeDroid_AttackDecision::update(float) {
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeDroid_Seek>();
    } else if (ChoosesGrenade()) {
        // ChoosesGrenade() reads currentTarget unchecked, so it may only be asked after the sight
        // test above.
        machine->changeState<EnemyCodeDroid_ThrowGrenade>();
    } else {
        machine->changeState<EnemyCodeDroid_Shoot>();
    }
}

bool EnemyCodeDroid_AttackDecision::ChoosesGrenade() const {
    if (!context->canThrowGrenade || context->IsNearerThan(context->shootRange, context->currentTarget->position())) {
        return false;
    }
    // The result is an index into the array, so 1 stands for the grenade. With 0.7 and 0.3 as
    // weights, shooting is favoured.
    return RandomHelper::ChooseProbability(std::array{context->shootProbability, context->throwGrenadeProbility}) == 1;
}

void EnemyCodeDroid_Shoot::begin() {
    AttackState::begin();
    context->movementSpeed = 0;
    startShootTime_ = Time::now();
    // With the clock past zero and the default interval of 1, a value of -1 lets the first shot go
    // without waiting for the interval.
    lastFiringTime_ = -1;
    burst_ = {};
    context->StartShoot();
}

void EnemyCodeDroid_Shoot::update(float) {
    // The state is kept while airborne; only the animation ends. After landing, the IsShooting()
    // check below starts it again.
    if (context->isAirborne()) return context->EndShoot();
    if (!context->currentTarget) {
        machine->changeState<EnemyCodeDroid_Seek>();
        return;
    }

    const Vec3 targetPosition = context->currentTarget->position();
    if (!context->IsShooting()) context->StartShoot();
    context->TurnTowards(targetPosition);
    // For the first 0.1 seconds after begin() the droid only turns, and neither fires nor gives
    // up. Begun at 5.00, it still just aims at 5.08 and may act at 5.12.
    if (Time::now() - startShootTime_ <= kStartShootDelay) return;

    const bool isInSight = context->SeesCurrentTarget();
    // With the defaults the limit is 5 + 5 = 10: a visible target at 8 is still shot at, while one
    // at 11 sends the droid back to the chase. Losing sight does so at any distance.
    if (isInSight && context->IsNearerThan(context->shootRange + context->extraShootRange, targetPosition)) {
        FireAt(targetPosition);
    } else if (!isInSight || !context->IsNearerThan(context->shootRange, targetPosition)) {
        machine->changeState<EnemyCodeDroid_Seek>();
    }
}

void EnemyCodeDroid_Shoot::FireAt(Vec3 targetPosition) {
    context->movementSpeed = 0;
    // The burst is advanced before the interval is checked, so its time runs on between shots too.
    if (!burst_.Advance(context->firingDuration, context->firingCoolDownDuration)) return;
    if (Time::now() - lastFiringTime_ <= context->firingInterval) return;

    // The shot climbs or dips to its target, but never bends sideways: circling a droid outruns its aim.
    const SceneObject& muzzle = *context->projectileWeapon->firingPoint;
    // With the muzzle facing along z and the target at an offset of (2, -1, 5), the plane's normal
    // lies along x, so the shot goes along (0, -1, 5).
    context->projectileWeapon->Fire(ProjectOnPlane(targetPosition - muzzle.position(), Cross(muzzle.forward(), kUp)));
    lastFiringTime_ = Time::now();
}

void EnemyCodeDroid_Shoot::end() {
    AttackState::end();
    context->EndShoot();
}

void EnemyCodeDroid_ThrowGrenade::begin() {
    AttackState::begin();
    EnemyCodeDroidAnimationController& animation = *context->animationController;
    animation.ThrowOutGrenadeAnimationEvent.Subscribe(this, &EnemyCodeDroid_ThrowGrenade::OnThrowOut);
    animation.ThrowGrenadeAnimationCompletedEvent.Subscribe(this, &EnemyCodeDroid_ThrowGrenade::OnThrowCompleted);
    context->movementSpeed = 0;
    animation.ThrowGrenade();
    TakeGrenade();
}

void EnemyCodeDroid_ThrowGrenade::update(float) {
    // Once the grenade has left the hand the droid stops turning, as spawnedGrenade_ is then
    // empty.
    if (context->isAirborne() || !context->currentTarget || !spawnedGrenade_) return;
    context->TurnTowards(context->currentTarget->position());
}

void EnemyCodeDroid_ThrowGrenade::end() {
    // A recovery that is under way goes on, so a droid that is hit while throwing always decides anew.
    StopListening();
    DiscardGrenade();
    // Each begin() subscribes anew, so both subscriptions have to go when the state ends.
    context->animationController->ThrowOutGrenadeAnimationEvent.UnsubscribeAll(this);
    context->animationController->ThrowGrenadeAnimationCompletedEvent.UnsubscribeAll(this);
}

void EnemyCodeDroid_ThrowGrenade::TakeGrenade() {
    spawnedGrenade_ = Pool::Spawn(context->grenadeTemplate, Placement{context->grenadePositioner, kZero, kIdentity});
    spawnedGrenade_->entityTag = context->entityTag;
    spawnedGrenade_->ownerEntity = context;
    // Collision stays off while the grenade hangs on the hand; OnThrowOut() turns it on at
    // release.
    spawnedGrenade_->ToggleCollision(false);
}

void EnemyCodeDroid_ThrowGrenade::DiscardGrenade() {
    // The reference is emptied first, so a second call, as from OnInterrupted() and then end(),
    // recycles nothing twice.
    if (const auto grenade = std::exchange(spawnedGrenade_, nullptr)) Pool::Recycle(grenade->object());
}

void EnemyCodeDroid_ThrowGrenade::OnThrowOut() {
    // Giving up the reference here keeps end() from recycling a grenade that is already flying. If
    // it was discarded earlier, the event does nothing.
    const Ref<Grenade> grenade = std::exchange(spawnedGrenade_, nullptr);
    if (!grenade) return;

    const Vec3 landingPoint = LandingPoint();
    grenade->object().SetParent(nullptr);
    grenade->ToggleCollision(true);
    grenade->SetVelocity(ProjectileTrajectoryHelper::CalculateProjectileVelocityWithAngle(
        context->throwAngle, grenade->position(), landingPoint, -grenade->gravity));
    SpawnEffect(context->throwTargetPositionIndicatorTemplate,
                landingPoint + context->throwTargetPositionIndicatorOffset);
}

Vec3 EnemyCodeDroid_ThrowGrenade::LandingPoint() const {
    if (!context->currentTarget) return context->position() + context->forward() * context->defaultThrowDistance;

    const Vec3 targetPosition = context->currentTarget->position();
    // The aim point is pulled back towards the droid: for a target 10 ahead and an offset of 1,
    // the grenade is aimed at 9, at the target's own height.
    return targetPosition - Normalized(context->PlanarOffsetTo(targetPosition)) * context->throwTargetPositionOffset;
}

}  // namespace kova
