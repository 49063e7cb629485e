#include "game/enemies/soldier/EnemyCodeSoldierStates.h"

#include "engine/core/Random.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/framework/time/GameTime.h"

namespace kova {

void EnemyCodeSoldierState_Standby::update(float) {
    if (context->hasPatrolRoute()) {
        machine->changeState<EnemyCodeSoldierState_Patrol>();
    } else {
        machine->changeState<EnemyCodeSoldierState_Idle>();
    }
}

void EnemyCodeSoldierState_Idle::update(float) {
    post_.FollowMovedPost(*context, context->standbyPositionArrivedDistance);
    if (!post_.TestArrival(*context, context->standbyPositionArrivedDistance)) {
        return context->WalkTowards(context->AdvanceOnPath().value_or(post_.idlePosition()));
    }
    context->movementSpeed = 0;
    post_.TakeUpRotation(*context, context->standbyRotationTweenDuration);
}

void EnemyCodeSoldierState_Alert::update(float) {
    if (context->isAirborne()) return;
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    const float patience = context->seekTargetLostIdleDuration;
    const bool isOver = context->shouldMoveToInspectPositionOnAlert
                            ? walk_.WalkTo(inspectPosition, *context, patience)
                            : walk_.StareAt(inspectPosition, *context, patience);
    if (isOver) context->GiveUp();
}

void EnemyCodeSoldierState_Inspect::begin() {
    if (!context->inspectPosition || context->IsBlockedByObstacle(*context->inspectPosition)) {
        machine->changeState<EnemyCodeSoldierState_Standby>();
        return;
    }

    point_ = *context->inspectPosition;
    elapsedSuspectIdleTime_ = elapsedInspectMovementTime_ = elapsedInspectIdleTime_ = 0;
    reachedInspectionPosition_ = HasArrived();
    context->StopVelocity();
    context->SeekPathTo(point_);
    context->ToggleAlertIcon(true);
    if (context->animationController) context->animationController->ToggleAlertState(true);
}

void EnemyCodeSoldierState_Inspect::update(float deltaTime) {
    if (context->isAirborne()) return;

    const bool isCancelled = !context->inspectPosition;
    if (isCancelled || (reachedInspectionPosition_ && elapsedInspectIdleTime_ >= context->inspectObservationDuration)) {
        machine->changeState<EnemyCodeSoldierState_Standby>();
    } else if (reachedInspectionPosition_) {
        elapsedInspectIdleTime_ += deltaTime;
        context->TurnTowards(point_);
    } else if (elapsedSuspectIdleTime_ < context->inspectSuspicionDuration) {
        elapsedSuspectIdleTime_ += deltaTime;
        context->TurnTowards(point_);
    } else {
        Approach(deltaTime);
    }
}

void EnemyCodeSoldierState_Inspect::Approach(float deltaTime) {
    AstarPathMover& path = *context->pathfinderMover;
    if (!path.HasPath()) {
        machine->changeState<EnemyCodeSoldierState_Standby>();
        return;
    }

    reachedInspectionPosition_ = HasArrived();
    if (reachedInspectionPosition_) return context->StopVelocity();

    path.UpdateMover();
    context->WalkTowards(path.GetCurrentWaypoint());
    elapsedInspectMovementTime_ += deltaTime;
    if (elapsedInspectMovementTime_ > context->inspectMovementDurationMax) {
        machine->changeState<EnemyCodeSoldierState_Standby>();
    }
}

void EnemyCodeSoldierState_Inspect::end() {
    context->CancelInspect();
    if (context->animationController) context->animationController->readyToResetAlertLevel = true;
}

void EnemyCodeSoldierState_Seek::begin() {
    pursuit_.Begin();
    pursuit_.ResetPause();
    elapsedTimeWhenMovementStuck_ = 0;
    previousPosition_ = context->position();
}

void EnemyCodeSoldierState_Seek::update(float) {
    if (context->isAirborne()) return;
    if (context->shouldStopSeekingForAWhile) return Pause();

    std::optional<Vec3> destination;
    if (context->currentTarget) {
        destination = ScatterAround(context->currentTarget->position());
        if (AttackIfWithinRange()) return;
    } else {
        destination = pursuit_.TakeLastLead(*context);
        if (!destination && Pursuit::IsTrailCold(*context)) return Loiter();
    }
    context->shouldMoveToSeekPosition ? Chase(destination) : StandAndWatch();
}

void EnemyCodeSoldierState_Seek::Pause() {
    if (pursuit_.HasPausedEnough(*context)) context->GiveUp();
}

Vec3 EnemyCodeSoldierState_Seek::ScatterAround(Vec3 point) const {
    return point + Vec3{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)} * context->seekPositionRandomOffset;
}

bool EnemyCodeSoldierState_Seek::AttackIfWithinRange() {
    if (!context->SeesCurrentTarget()) {
        pursuit_.NoteOutOfSight(*context, context->seekTargetLostIdleDuration);
        return false;
    }
    if (!context->hasAttackDecision) return false;

    pursuit_.NoteSighting();
    if (!context->IsNearerThan(context->GetAttackRange(), context->currentTarget->position())) return false;

    machine->changeState<EnemyCodeSoldierState_AttackDecision>();
    return true;
}

void EnemyCodeSoldierState_Seek::Chase(std::optional<Vec3> destination) {
    if (destination && pursuit_.TakeTurnToRepath(*context)) {
        context->pathfinderMover->CancelCurrentPath();
        context->SeekPathTo(*destination);
    }
    if (pursuit_.RunToPathEnd(*context) && !context->currentTarget) return Loiter();

    GiveUpIfStuck();
}

void EnemyCodeSoldierState_Seek::StandAndWatch() {
    if (!context->currentTarget) return Loiter();

    context->TurnTowards(context->currentTarget->position());
    context->movementSpeed = 0;
    pursuit_.loitering.Reset();
}

void EnemyCodeSoldierState_Seek::Loiter() {
    if (pursuit_.loitering.HasOutlasted(context->seekTargetLostIdleDuration, *context)) context->GiveUp();
}

void EnemyCodeSoldierState_Seek::GiveUpIfStuck() {
    const bool isStuck = Distance(context->position(), previousPosition_) < kMaxDistanceConsideredAsMovementStuck;
    elapsedTimeWhenMovementStuck_ = isStuck ? elapsedTimeWhenMovementStuck_ + GameTime::deltaTime() : 0;
    previousPosition_ = context->position();
    if (elapsedTimeWhenMovementStuck_ > kMovementStuckTimeToExit) context->GiveUp();
}

void EnemyCodeSoldierState_AttackDecision::update(float) {
    if (!context->SeesCurrentTarget()) machine->changeState<EnemyCodeSoldierState_Seek>();
}

}  // namespace kova
