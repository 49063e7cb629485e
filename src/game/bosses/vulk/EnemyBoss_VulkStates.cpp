/*
 * Decides what Vulk does next. Standby and AttackDecision choose a state from the boss's own
 * queries, and the others carry out one action and then hand control back to one of those two.
 * Actions are timed by the animator: a state waits until its clip is seen playing and then until
 * it is no longer playing. Attack states do this in a routine that their end() stops, so leaving
 * the state for any reason also ends the wait.
 */
#include "game/bosses/vulk/EnemyBoss_VulkStates.h"

#include "game/bosses/vulk/AnimationController_Vulk.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/framework/time/GameTime.h"

namespace kova {

void EnemyBoss_Vulk_Standby::update(float) {
    // The order is the priority: being able to act comes first, then the barrier, the berserk
    // turn, an attack in range and the chase.
    if (!context->IsReady()) {
        machine->changeState<EnemyBoss_Vulk_Idle>();
    } else if (context->ShouldActivateBarrier()) {
        machine->changeState<EnemyBoss_Vulk_ActivateBarrier>();
    } else if (context->ShouldTurnBerserk()) {
        machine->changeState<EnemyBoss_Vulk_TurnBerserk>();
    } else if (context->IsCurrentTargetWithinAttackRange()) {
        machine->changeState<EnemyBoss_Vulk_AttackDecision>();
    } else if (context->currentTarget) {
        machine->changeState<EnemyBoss_Vulk_PursueTarget>();
    } else {
        machine->changeState<EnemyBoss_Vulk_Idle>();
    }
}

void EnemyBoss_Vulk_Idle::begin() {
    AIState::begin();
    context->Idle();
    // Idle hands straight back to Standby. This does not loop within a frame's decision, because
    // Standby chooses in update and not in begin.
    machine->changeState<EnemyBoss_Vulk_Standby>();
}

void EnemyBoss_Vulk_ActivateBarrier::begin() {
    AIState::begin();
    isActivatingBarrier = false;
    context->ActivateBarrier();
}

void EnemyBoss_Vulk_ActivateBarrier::update(float) {
    const bool playing = context->animationController->IsActivatingBarrier();
    // The clip may not be the current state on the first updates, so "not playing" means finished
    // only after it has been seen. Readings of false, true, true, false leave the state on the
    // fourth.
    if (!isActivatingBarrier) {
        isActivatingBarrier = playing;
    } else if (!playing) {
        machine->changeState<EnemyBoss_Vulk_Standby>();
    }
}

void EnemyBoss_Vulk_AttackDecision::update(float) {
    if (context->ShouldActivateBarrier()) {
        machine->changeState<EnemyBoss_Vulk_ActivateBarrier>();
    } else if (context->ShouldTurnBerserk()) {
        machine->changeState<EnemyBoss_Vulk_TurnBerserk>();
    } else if (!context->currentTarget || !context->IsCurrentTargetWithinAttackRange()) {
        // Also covers a target lost or gone out of reach since the last attack; Standby then picks
        // the chase or idling.
        machine->changeState<EnemyBoss_Vulk_Standby>();
    } else if (context->SquaredDistanceToTarget() < context->slamAttackRange * context->slamAttackRange) {
        machine->changeState<EnemyBoss_Vulk_SlamAttack>();
    } else {
        // Reached only between the two ranges. With 7 and 10, distance 5 has already gone to the
        // slam and distance 8 is drawn by weight, where index 0 is the slam. If the slam range is
        // not below the dash range, this draw is never reached.
        const float weights[] = {context->slamAttackProbability, context->dashAttackProbability};
        if (RandomHelper::ChooseProbability(weights) == 0) {
            machine->changeState<EnemyBoss_Vulk_SlamAttack>();
        } else {
            machine->changeState<EnemyBoss_Vulk_DashAttack>();
        }
    }
}

void EnemyBoss_Vulk_DashAttack::begin() {
    AIState::begin();
    // Ends any earlier watcher, so that two cannot both change the state.
    attackRoutine.Stop();
    attackRoutine = context->Start(Attack());
}

Routine EnemyBoss_Vulk_DashAttack::Attack() {
    const Ref<EnemyBoss_Vulk> boss = context;
    const Ref<AnyAIStateMachine> mind = machine;
    boss->DashAttack();
    while (!boss->animationController->IsPlayingDashAttack()) co_await NextFrame();
    while (boss->animationController->IsPlayingDashAttack()) co_await NextFrame();
    // Stays last, because the change of state runs end(), which stops this very routine.
    mind->changeState<EnemyBoss_Vulk_AttackDecision>();
}

void EnemyBoss_Vulk_DashAttack::end() {
    AIState::end();
    attackRoutine.Stop();
}

void EnemyBoss_Vulk_PursueTarget::begin() {
    AIState::begin();
    elapsedPursueTime = 0;
    context->isMoving = true;
}

void EnemyBoss_Vulk_PursueTarget::update(float deltaTime) {
    if (!context->currentTarget) {
        machine->changeState<EnemyBoss_Vulk_Standby>();
        return;
    }
    elapsedPursueTime += deltaTime;
    // The minimum time keeps him from flipping between chase and attack when the target hovers at
    // the edge of his range.
    if (elapsedPursueTime > minPursueDuration && context->IsCurrentTargetWithinAttackRange()) {
        machine->changeState<EnemyBoss_Vulk_AttackDecision>();
        return;
    }
    const Vec3 direction = Normalized(context->PlanarOffsetTo(context->currentTarget->position()));
    // The pace was tuned as a push of one 60th of a second's frame: scaled to the frame, a slow phone's Vulk would
    // walk twice as fast. It still slows with the game's time scale.
    const float frames = GameTime::tunedFrames();
    // A frame of no length gives a speed of 0 instead of a division by zero.
    const float frame = frames > 0 ? deltaTime / frames : 0;
    // Sets the velocity outright, so it does not build up from frame to frame. A `walkAccel` of
    // 180 times 1/60 gives 3 units a second, 6 when berserk.
    const Vec3 velocity = direction * context->walkAccel * context->speedMultiplier * frame;
    context->SetVelocity(velocity);
    context->SetLookRotation(context->position() + velocity, context->object(), true);
}

void EnemyBoss_Vulk_PursueTarget::end() {
    AIState::end();
    // Lets UpdateMovement begin to damp his speed and brings the animator's walking speed to 0.
    context->isMoving = false;
}

void EnemyBoss_Vulk_SlamAttack::begin() {
    AIState::begin();
    // Drawn once and kept, as each call gives a new number.
    slamCount = context->CurrentSlamCount();
    attackRoutine.Stop();
    attackRoutine = context->Start(Attack());
}

Routine EnemyBoss_Vulk_SlamAttack::Attack() {
    const Ref<EnemyBoss_Vulk> boss = context;
    const Ref<AnyAIStateMachine> mind = machine;
    for (int i = 0;; ++i) {
        // Tested before each slam, so a count of 0 slams not at all and a lost target ends the
        // series early.
        if (i >= slamCount || !boss->currentTarget) {
            mind->changeState<EnemyBoss_Vulk_AttackDecision>();
            co_return;
        }
        boss->SlamAttack();
        while (!boss->animationController->IsPlayingSlamAttack()) co_await NextFrame();
        while (boss->animationController->IsPlayingSlamAttack()) co_await NextFrame();
        // The pause follows every slam, the last one included, before the next decision.
        co_await Seconds(boss->CurrentSlamInterval());
    }
}

void EnemyBoss_Vulk_SlamAttack::end() {
    AIState::end();
    attackRoutine.Stop();
}

void EnemyBoss_Vulk_TurnBerserk::begin() {
    AIState::begin();
    isPlayingBerserk = false;
    // His strength and speed change here, at the start of the clip; `isBerserk` is then already
    // set, so Standby cannot choose this state again.
    context->TurnIntoBerserkForm();
}

void EnemyBoss_Vulk_TurnBerserk::update(float) {
    const bool playing = context->animationController->IsPlayingBerserk();
    // The same two steps as for the barrier: first see the clip, then wait for it to go.
    if (!isPlayingBerserk) {
        isPlayingBerserk = playing;
    } else if (!playing) {
        machine->changeState<EnemyBoss_Vulk_Standby>();
    }
}

}  // namespace kova
