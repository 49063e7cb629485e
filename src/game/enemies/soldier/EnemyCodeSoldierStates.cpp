/*
 * Decides what a soldier does from one update to the next when it isn't striking. Standby picks
 * the patrol or the post, and inspections return to it. An alert turns into a pursuit once the
 * target is seen, and the pursuit hands over to the attack decision when the target is in sight
 * and in range. States that change the machine return straight away, so that the state they have
 * left does no more work in that update.
 */
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"

#include "game/enemies/core/AstarPathMover.h"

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
    // Until it arrives, the soldier follows its path, or heads straight for the post if the path
    // offers no point. It stops and turns to its resting direction only afterwards.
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

    walk_.Follow(inspectPosition, *context);
}

void EnemyCodeSoldierState_Inspect::begin() {
    // With no point to inspect, or one behind an obstacle, it goes back to standby before the walk
    // is begun.
    if (!context->inspectPosition || context->IsBlockedByObstacle(*context->inspectPosition)) {
        machine->changeState<EnemyCodeSoldierState_Standby>();
        return;
    }
    walk_.Begin(*context);
}

void EnemyCodeSoldierState_Inspect::update(float deltaTime) {
    if (context->isAirborne()) return;
    if (!context->inspectPosition || walk_.Update(*context, deltaTime))
        machine->changeState<EnemyCodeSoldierState_Standby>();
}

void EnemyCodeSoldierState_Inspect::end() { InspectWalk::End(*context); }

void EnemyCodeSoldierState_Seek::begin() {
    pursuit_.Begin();
    pursuit_.ResetPause();
    pursuit_.StartStuckWatch(*context);
}

void EnemyCodeSoldierState_Seek::update(float) {
    if (context->isAirborne()) return;
    if (context->shouldStopSeekingForAWhile) return Pause();

    std::optional<Vec3> destination;
    if (context->currentTarget) {
        destination = Pursuit::ScatterAround(*context, context->currentTarget->position());
        // True means that the machine has already moved to the attack decision, so the chase below
        // must not run.
        if (AttackIfWithinRange()) return;
    } else {
        destination = pursuit_.TakeLastLead(*context);
        // Without a lead it loiters only when the trail is cold. Otherwise it goes on with an
        // empty destination, which lets Chase finish the path it has.
        if (!destination && Pursuit::IsTrailCold(*context)) return pursuit_.Loiter(*context);
    }
    context->shouldMoveToSeekPosition ? Chase(destination) : pursuit_.StandAndWatch(*context);
}

void EnemyCodeSoldierState_Seek::Pause() {
    if (pursuit_.HasPausedEnough(*context)) context->GiveUp();
}

bool EnemyCodeSoldierState_Seek::AttackIfWithinRange() {
    if (!context->SeesCurrentTarget()) {
        pursuit_.NoteOutOfSight(*context, context->seekTargetLostIdleDuration);
        return false;
    }
    // A soldier with no attack decision has no state to go to, so it keeps up the pursuit however
    // near the target is.
    if (!context->hasAttackDecision) return false;

    pursuit_.NoteSighting();
    if (!context->IsNearerThan(context->GetAttackRange(), context->currentTarget->position())) return false;

    machine->changeState<EnemyCodeSoldierState_AttackDecision>();
    return true;
}

void EnemyCodeSoldierState_Seek::Chase(std::optional<Vec3> destination) {
    // The destination is tested first, so no turn to repath is taken when there is nowhere new to
    // go.
    if (destination && pursuit_.TakeTurnToRepath(*context)) {
        context->pathfinderMover->CancelCurrentPath();
        context->SeekPathTo(*destination);
    }
    // The run has to stand first in this test, because it is what moves the soldier. With the
    // operands swapped, a soldier that has a target would skip it and stand still.
    if (pursuit_.RunToPathEnd(*context) && !context->currentTarget) return pursuit_.Loiter(*context);

    pursuit_.GiveUpIfStuck(*context, kMaxDistanceConsideredAsMovementStuck, kMovementStuckTimeToExit);
}

// Handles only the loss of the target. A variant overrides this to pick an attack while the target
// is in sight.
void EnemyCodeSoldierState_AttackDecision::update(float) {
    if (!context->SeesCurrentTarget()) machine->changeState<EnemyCodeSoldierState_Seek>();
}

}  // namespace kova
