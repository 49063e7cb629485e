#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"

#include "engine/core/Random.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/framework/time/GameTime.h"

namespace kova {

void EnemyCodeMercenaryState_Standby::update(float) {
    if (context->hasPatrolRoute()) {
        machine->changeState<EnemyCodeMercenaryState_Patrol>();
    } else {
        machine->changeState<EnemyCodeMercenaryState_Idle>();
    }
}

void EnemyCodeMercenaryState_Idle::begin() {
    post_.Begin(*context, context->standbyPositionArrivedDistance);
    if (context->invisible()) context->BeInvisible(false);
}

void EnemyCodeMercenaryState_Idle::update(float) {
    if (!post_.TestArrival(*context, context->standbyPositionArrivedDistance)) {
        return context->WalkTowards(context->AdvanceOnPath().value_or(post_.idlePosition()));
    }
    context->movementSpeed = 0;
    post_.TakeUpRotation(*context, context->standbyRotationTweenDuration);
}

void EnemyCodeMercenaryState_Patrol::begin() {
    round_.Begin(*context);
    if (context->invisible()) context->BeInvisible(false);
}

void EnemyCodeMercenaryState_Alert::begin() {
    walk_.Begin(*context);
    if (!context->invisible()) context->BeInvisible(true);
}

void EnemyCodeMercenaryState_Alert::update(float) {
    if (context->isAirborne()) return;
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
        return;
    }

    const float patience = context->seekTargetLostIdleDuration;
    const bool isOver = context->shouldMoveToInspectPositionOnAlert
                            ? walk_.WalkTo(inspectPosition, *context, patience)
                            : walk_.StareAt(inspectPosition, *context, patience);
    if (isOver) context->GiveUp();
}

void EnemyCodeMercenaryState_Inspect::begin() {
    if (!context->inspectPosition || context->IsBlockedByObstacle(*context->inspectPosition)) {
        machine->changeState<EnemyCodeMercenaryState_Standby>();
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

void EnemyCodeMercenaryState_Inspect::update(float deltaTime) {
    if (context->isAirborne()) return;

    if (reachedInspectionPosition_ && elapsedInspectIdleTime_ >= context->inspectObservationDuration) {
        machine->changeState<EnemyCodeMercenaryState_Standby>();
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

void EnemyCodeMercenaryState_Inspect::Approach(float deltaTime) {
    AstarPathMover& path = *context->pathfinderMover;
    if (!path.HasPath()) {
        machine->changeState<EnemyCodeMercenaryState_Standby>();
        return;
    }

    reachedInspectionPosition_ = HasArrived();
    if (reachedInspectionPosition_) return context->StopVelocity();

    path.UpdateMover();
    context->WalkTowards(path.GetCurrentWaypoint());
    elapsedInspectMovementTime_ += deltaTime;
    if (elapsedInspectMovementTime_ > context->inspectMovementDurationMax) {
        machine->changeState<EnemyCodeMercenaryState_Standby>();
    }
}

void EnemyCodeMercenaryState_Inspect::end() {
    context->CancelInspect();
    if (context->animationController) context->animationController->readyToResetAlertLevel = true;
}

void EnemyCodeMercenaryState_Seek::begin() {
    pursuit.Begin();
    pursuit.ResetPause();
    elapsedTimeWhenMovementStuck_ = 0;
    previousPosition_ = context->position();
    if (!context->invisible()) context->BeInvisible(true);
}

void EnemyCodeMercenaryState_Seek::update(float deltaTime) {
    if (context->isAirborne()) return;
    if (context->shouldStopSeekingForAWhile) return Pause();

    std::optional<Vec3> destination;
    if (const Ref<Entity> target = context->currentTarget) {
        destination = ScatterAround(target->position());
        if (AttackIfWithinRange(*target, deltaTime)) return;
    } else {
        destination = pursuit.TakeLastLead(*context);
        if (!destination && Pursuit::IsTrailCold(*context)) return Loiter();
    }
    context->shouldMoveToSeekPosition ? Chase(destination) : StandAndWatch();
}

void EnemyCodeMercenaryState_Seek::Pause() {
    if (!pursuit.HasPausedEnough(*context) || context->shouldStayCurrentTarget) return;

    context->GiveUp();
}

Vec3 EnemyCodeMercenaryState_Seek::ScatterAround(Vec3 point) const {
    const float x = Random::Range(-1.f, 1.f);
    const float z = Random::Range(-1.f, 1.f);
    return point + Vec3{x, 0, z} * context->seekPositionRandomOffset;
}

bool EnemyCodeMercenaryState_Seek::AttackIfWithinRange(Entity& currentTarget, float /*deltaTime*/) {
    if (!context->IsTargetInLineOfSight(currentTarget)) {
        pursuit.NoteOutOfSight(*context, context->seekTargetLostIdleDuration);
        return false;
    }
    if (!context->hasAttackDecision) return false;

    pursuit.NoteSighting();
    if (!context->IsNearerThan(context->GetAttackRange(), currentTarget.position())) return false;

    machine->changeState<EnemyCodeMercenaryState_AttackDecision>();
    return true;
}

void EnemyCodeMercenaryState_Seek::Chase(std::optional<Vec3> destination) {
    if (destination && pursuit.TakeTurnToRepath(*context)) {
        context->pathfinderMover->CancelCurrentPath();
        context->SeekPathTo(*destination);
    }
    if (context->pathfinderMover->HasPath()) {
        const bool standsAtEnd = pursuit.RunToPathEnd(*context);
        if (standsAtEnd && !context->currentTarget) return Loiter();
        if (!standsAtEnd) return GiveUpIfStuck();
    } else if (context->shouldMoveFirstThenSeek) {
        pursuit.loitering.Reset();
        context->Accelerate(context->forward(), context->runAccel, context->runSpeed);
    }
    GiveUpIfStuck();
}

void EnemyCodeMercenaryState_Seek::StandAndWatch() {
    if (!context->currentTarget) return Loiter();

    context->TurnTowards(context->currentTarget->position());
    context->movementSpeed = 0;
    pursuit.loitering.Reset();
}

void EnemyCodeMercenaryState_Seek::Loiter() {
    if (pursuit.loitering.HasOutlasted(context->seekTargetLostIdleDuration, *context)) context->GiveUp();
}

void EnemyCodeMercenaryState_Seek::GiveUpIfStuck() {
    const bool isStuck = Distance(context->position(), previousPosition_) < maxDistanceConsideredAsMovementStuck;
    elapsedTimeWhenMovementStuck_ = isStuck ? elapsedTimeWhenMovementStuck_ + GameTime::deltaTime() : 0;
    previousPosition_ = context->position();
    if (elapsedTimeWhenMovementStuck_ > elapsedMovementStuckTimeToExit) context->GiveUp();
}

void EnemyCodeMercenaryState_AttackDecision::update(float) {
    if (!context->SeesCurrentTarget()) machine->changeState<EnemyCodeMercenaryState_Seek>();
}

void EnemyCodeMercenaryState_Evade::begin() {
    if (const auto animator = context->animationController) {
        animator->EvadeFinishedEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished);
        animator->EvadeFinishedEvent.Subscribe(this, &EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished);
    }
    FaceTarget();
    context->StartEvade(true, false);
    context->EnablePerfectEvade();
}

void EnemyCodeMercenaryState_Evade::update(float) { FaceTarget(); }

void EnemyCodeMercenaryState_Evade::FaceTarget() {
    if (context->currentTarget) context->TurnTowards(context->currentTarget->position());
}

void EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished() {
    context->animationController->EvadeFinishedEvent.Unsubscribe(
        this, &EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished);
    context->CancelPerfectEvade();
    machine->changeState<EnemyCodeMercenaryState_AttackDecision>();
}

void EnemyCodeMercenaryState_Tired::begin() {
    isTired_ = true;
    elapsedTiredDuration_ = 0;
    tiredDuration_ = context->maxTiredDuration;
    context->SetRimColor(context->tiredColor);
}

void EnemyCodeMercenaryState_Tired::update(float) {
    if (isTired_) {
        elapsedTiredDuration_ += Time::delta();
        if (elapsedTiredDuration_ > tiredDuration_) OnTiredFinished();
    }
    context->movementSpeed = 0;
}

void EnemyCodeMercenaryState_Tired::OnTiredFinished() {
    if (!isTired_) return;

    isTired_ = false;
    elapsedTiredDuration_ = 0;
    context->TriggerTiredness(false);
    context->SeekTarget();
}

void EnemyCodeMercenaryState_Tired::end() {
    if (isTired_) {
        isTired_ = false;
        context->TriggerTiredness(false);
    }
    context->SetRimColor(context->initialRimColor);
}

}  // namespace kova
