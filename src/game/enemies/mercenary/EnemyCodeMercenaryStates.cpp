/*
 * Runs the mercenary one state at a time, each acting on the shared context and moving on through
 * the machine or a call on that context. Standby sorts it onto its patrol or its post, while Alert
 * and Seek bring it towards a target. Seek hands over to the attack decision once that target is
 * in sight and within reach. A full combo leads to tiredness, a broken one back to the chase, and
 * tiredness that runs its course also ends in a chase. States that switch invisibility test it
 * first, so the event is raised only on a change.
 */
#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"

#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

// Standby lasts no longer than its first update, so other states can return to it without knowing
// which routine this guard has.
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
    // Until it arrives it walks to the next point of its path, or straight at the post when the
    // path yields none. Stopping and turning wait for arrival.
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
    // Sight alone is enough to start the chase; whether the target is within reach is left to
    // Seek.
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
        return;
    }

    walk_.Follow(inspectPosition, *context);
}

void EnemyCodeMercenaryState_Inspect::begin() {
    // The point may be empty, so that is tested before it is read. A point behind an obstacle is
    // dropped at once, and the walk is never begun.
    if (!context->inspectPosition || context->IsBlockedByObstacle(*context->inspectPosition)) {
        machine->changeState<EnemyCodeMercenaryState_Standby>();
        return;
    }
    walk_.Begin(*context);
}

void EnemyCodeMercenaryState_Inspect::update(float deltaTime) {
    if (context->isAirborne()) return;
    if (walk_.Update(*context, deltaTime)) machine->changeState<EnemyCodeMercenaryState_Standby>();
}

// End is static and takes only the context, so it needs nothing from a walk that begin may have
// turned back from.
void EnemyCodeMercenaryState_Inspect::end() { InspectWalk::End(*context); }

void EnemyCodeMercenaryState_Seek::begin() {
    pursuit.Begin();
    pursuit.ResetPause();
    pursuit.StartStuckWatch(*context);
    if (!context->invisible()) context->BeInvisible(true);
}

void EnemyCodeMercenaryState_Seek::update(float deltaTime) {
    if (context->isAirborne()) return;
    // A pause comes before everything else: while the flag is set there is no chase, no attack and
    // no search for a lead.
    if (context->shouldStopSeekingForAWhile) return Pause();

    std::optional<Vec3> destination;
    if (const Ref<Entity> target = context->currentTarget) {
        destination = Pursuit::ScatterAround(*context, target->position());
        if (AttackIfWithinRange(*target, deltaTime)) return;
    } else {
        // With no target it falls back on the last lead, and loiters only when there is no lead
        // and the trail is cold as well. No lead on a warm trail still reaches Chase, with an
        // empty destination.
        destination = pursuit.TakeLastLead(*context);
        if (!destination && Pursuit::IsTrailCold(*context)) return pursuit.Loiter(*context);
    }
    context->shouldMoveToSeekPosition ? Chase(destination) : pursuit.StandAndWatch(*context);
}

void EnemyCodeMercenaryState_Seek::Pause() {
    // Giving up takes both a long enough pause and permission to drop the target. With
    // shouldStayCurrentTarget set, it stays paused until something else clears the pause.
    if (!pursuit.HasPausedEnough(*context) || context->shouldStayCurrentTarget) return;

    context->GiveUp();
}

// True means the state has already changed, so the caller must return at once. False lets the
// chase go on, even for a target within range when there is no attack decision to go to.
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
    // The destination is tested first, so a turn to repath is not used up when there is nowhere to
    // go.
    if (destination && pursuit.TakeTurnToRepath(*context)) {
        context->pathfinderMover->CancelCurrentPath();
        context->SeekPathTo(*destination);
    }
    if (context->pathfinderMover->HasPath()) {
        const bool standsAtEnd = pursuit.RunToPathEnd(*context);
        // Standing at the end of the path means loitering only without a target. With one, it
        // falls through to the stuck check below, so loitering is the one way out of here that
        // skips that check.
        if (standsAtEnd && !context->currentTarget) return pursuit.Loiter(*context);
        if (!standsAtEnd)
            return pursuit.GiveUpIfStuck(*context, maxDistanceConsideredAsMovementStuck,
                                         elapsedMovementStuckTimeToExit);
    } else if (context->shouldMoveFirstThenSeek) {
        pursuit.loitering.Reset();
        context->Accelerate(context->forward(), context->runAccel, context->runSpeed);
    }
    pursuit.GiveUpIfStuck(*context, maxDistanceConsideredAsMovementStuck, elapsedMovementStuckTimeToExit);
}

void EnemyCodeMercenaryState_AttackDecision::update(float) {
    if (!context->SeesCurrentTarget()) machine->changeState<EnemyCodeMercenaryState_Seek>();
}

void EnemyCodeMercenaryState_MeleeCombo::begin() {
    weapon_ = comboWeapon();
    animationController_ = context->animationController.As<AnimatorController_CodeMercenary_Melee>();
    // Removing the listeners first keeps a repeated begin from leaving two of each. They are back
    // in place before StartAttack, so the start of the first blow is heard.
    StopListening();
    context->HurtEvent.Subscribe(this, &EnemyCodeMercenaryState_MeleeCombo::OnHurt);
    animationController_->AttackStateEnterEvent.Subscribe(this,
                                                          &EnemyCodeMercenaryState_MeleeCombo::OnAttackStateEnter);
    context->movementSpeed = 0;
    if (context->invisible()) context->BeInvisible(false);
    weapon_->StartAttack();
}

void EnemyCodeMercenaryState_MeleeCombo::update(float) {
    // Nothing is decided in the middle of a blow or in the air. Between blows the full count is
    // looked at first, so a finished combo tires it even if the target has gone.
    if (context->isAirborne() || animationController_->IsAttacking()) return;

    if (animationController_->currentHitCount >= animationController_->maxAttackHitCount()) {
        // Without this a combo that has not yet reached its first blow would read this one's count, and tire at once.
        animationController_->currentHitCount = 0;
        context->TriggerTiredness(true);
    } else if (!IsTargetInReach() || !context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
    }
}

void EnemyCodeMercenaryState_MeleeCombo::end() {
    StopListening();
    // Drops a follow-up already asked for, so the combo does not run on into the next state.
    weapon_->CancelNextHit();
}

bool EnemyCodeMercenaryState_MeleeCombo::IsTargetInReach() const {
    // Uses the same range as Seek does to start an attack, so one distance both opens and keeps up
    // the fight.
    return context->currentTarget &&
           context->IsNearerThan(context->GetAttackRange(), context->currentTarget->position());
}

void EnemyCodeMercenaryState_MeleeCombo::StopListening() {
    context->HurtEvent.Unsubscribe(this, &EnemyCodeMercenaryState_MeleeCombo::OnHurt);
    if (animationController_) {
        animationController_->AttackStateEnterEvent.Unsubscribe(
            this, &EnemyCodeMercenaryState_MeleeCombo::OnAttackStateEnter);
    }
}

void EnemyCodeMercenaryState_MeleeCombo::OnHurt() { weapon_->CancelNextHit(); }

void EnemyCodeMercenaryState_MeleeCombo::OnAttackStateEnter() {
    // An override of ShouldFollowUp may return true only while there is a target, because the next
    // step reads its position without a test.
    if (!ShouldFollowUp()) return;

    context->TurnTowards(context->currentTarget->position());
    weapon_->ContinueNextHit();
}

void EnemyCodeMercenaryState_Evade::begin() {
    if (const auto animator = context->animationController) {
        // The listener can outlive the state, so an earlier one is removed before this one is
        // added; otherwise one animation end would be handled twice.
        animator->EvadeFinishedEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished);
        animator->EvadeFinishedEvent.Subscribe(this, &EnemyCodeMercenaryState_Evade::OnEvadeAnimationFinished);
    }
    FaceTarget();
    // With the first argument true the side is chosen by where there is floor, so the second has
    // no say.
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
    // Ends what EnablePerfectEvade began. The state has no end() of its own, so this is tied to
    // the animation and not to leaving the state.
    context->CancelPerfectEvade();
    machine->changeState<EnemyCodeMercenaryState_AttackDecision>();
}

void EnemyCodeMercenaryState_Tired::begin() {
    isTired_ = true;
    elapsedTiredDuration_ = 0;
    // Copied at the start, so a change to maxTiredDuration counts from the next tiredness on.
    tiredDuration_ = context->maxTiredDuration;
    context->SetRimColor(context->tiredColor);
}

void EnemyCodeMercenaryState_Tired::update(float) {
    if (isTired_) {
        elapsedTiredDuration_ += Time::delta();
        // The time must exceed the limit: with the default of 2 seconds, an elapsed time of
        // exactly 2 waits one more update.
        if (elapsedTiredDuration_ > tiredDuration_) OnTiredFinished();
    }
    context->movementSpeed = 0;
}

void EnemyCodeMercenaryState_Tired::OnTiredFinished() {
    if (!isTired_) return;

    // Cleared before the calls below, so that end() does not announce the end of tiredness a
    // second time when SeekTarget leaves this state.
    isTired_ = false;
    elapsedTiredDuration_ = 0;
    context->TriggerTiredness(false);
    context->SeekTarget();
}

void EnemyCodeMercenaryState_Tired::end() {
    // Still set only when the state is left before its time is up, so the announcement is made
    // here instead. The rim colour is restored either way.
    if (isTired_) {
        isTired_ = false;
        context->TriggerTiredness(false);
    }
    context->SetRimColor(context->initialRimColor);
}

}  // namespace kova
