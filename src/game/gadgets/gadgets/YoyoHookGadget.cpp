/*
 * Throws a hook and, once it catches something, moves either the owner or the catch in a per-frame
 * routine. OnTargetHooked starts that routine from the hook's event, and EndHook undoes it whether
 * the pull arrives, gets stuck or is cancelled. The hooked target, its transform and the pulling
 * flag are set for one catch and cleared together.
 */
#include "game/gadgets/gadgets/YoyoHookGadget.h"

#include "game/enemies/core/Enemy.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/HookStringController.h"
#include "game/gadgets/gadgets/IHookable.h"

namespace kova {

KOVA_TYPE(YoyoHookGadgetLevelStats) { KOVA_FIELDS(canStunTarget, stunDuration); }

KOVA_TYPE(YoyoHookGadget, TargetingGadget) {
    KOVA_FIELDS(hookStringController, pullSpeed, reachedDestinationDistance, maxDistanceConsideredAsMovementStopped,
                elapsedMovementStoppedTimeToCancelMovement, hookedTargetHeightOffsetToJump, pulledTargetDestinationGap,
                fireEffectTemplate, swingEffectTemplate, swingEffectOffset, statsList);
}

bool YoyoHookGadget::isRunning() const {
    // Covers the whole use: the hook in flight, a held catch, and the owner's own pull.
    return hookedTarget_ || isPullingOwner_ || hookStringController->isHookThrownOut();
}

void YoyoHookGadget::Initialize(Ref<SceneObject> player) {
    TargetingGadget::Initialize(player);
    hookStringController->owner = player;
    // Unsubscribing first keeps a single subscription when Initialize runs again, so one catch is
    // not handled twice.
    HookStringController::TargetHookedEvent->Unsubscribe(this, &YoyoHookGadget::OnTargetHooked);
    HookStringController::TargetHookedEvent->Subscribe(this, &YoyoHookGadget::OnTargetHooked);
}

void YoyoHookGadget::OnActionButtonDown() {
    if (playerActionController->HasInteraction()) return;
    // A second press while the hook is out calls it back instead of throwing again.
    if (hookStringController->isHookThrownOut()) return Cancel();

    if (lockOnTarget()) {
        hookStringController->ThrowHookAt(lockOnTarget()->position());
    } else {
        hookStringController->ThrowHook(forward());
    }
    SpawnEffect(fireEffectTemplate, position(), kIdentity);
    createdSwingEffect_.Show(swingEffectTemplate, ownerEntity->object(), swingEffectOffset);
    if (const auto tavro = ownerAnimator().As<PlayerAnimatorController_Tavro>()) tavro->ThrowYoyo();
}

void YoyoHookGadget::Cancel() {
    hookStringController->CancelHook();
    EndHook();
}

void YoyoHookGadget::OnTargetHooked() {
    if (!hookStringController->HasHookedTarget()) return;  // Some other hook's catch.

    // Releases any earlier catch before its references are overwritten, so that target still gets
    // its OnHookEnded.
    EndHook();
    hookedTarget_ = hookStringController->hookedTarget();
    hookedTargetTransform_ = hookStringController->hookedTargetTransform();
    StunCatch();
    hookedTarget_->OnHookStarted();

    // Time spent stuck in an earlier pull must not count against this one.
    elapsedTimeWhenMovementStopped_ = 0;
    const bool pullsOwner = hookedTarget_->hookType() == HookType::PullOwnerToTarget;
    movementUpdateRoutine_ =
        Start(pullsOwner ? UpdateMovement_PullOwnerToTarget() : UpdateMovement_PullTargetToOwner());
}

void YoyoHookGadget::StunCatch() {
    const YoyoHookGadgetLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, level);
    const Ref<Enemy> enemy = hookedTargetTransform_->Get<Enemy>();
    if (!stats.canStunTarget || !enemy) return;

    enemy->Hurt(nullptr, enemy->position(), EntityDamageType::Light);
    const Ref<StatusEffectController> effects = enemy->statusEffectController;
    // A stun already running is left as it is, neither restarted nor lengthened. The light hit
    // above lands either way.
    if (effects && !effects->HasEffect<StatusEffect_Stun>()) effects->Add<StatusEffect_Stun>(stats.stunDuration);
}

Routine YoyoHookGadget::UpdateMovement_PullOwnerToTarget() {
    isPullingOwner_ = true;
    playerCharacterController->ResetDash();
    if (const auto tavro = ownerAnimator().As<PlayerAnimatorController_Tavro>()) {
        // With the default offset of 1, a point 1.5 above the hook's origin makes him jump, and
        // one 0.8 above makes him dash.
        const bool isHigh = pullPoint().y - hookStringController->origin->position().y > hookedTargetHeightOffsetToJump;
        isHigh ? tavro->Jump() : tavro->StartDash();
    }
    playerCharacterController->LookAtDirection(pullPoint() - ownerEntity->position());

    Vec3 previous = ownerEntity->position();
    // Tested before each step, because pullPoint() reads the target and its transform.
    while (hookedTarget_) {
        playerCharacterController->MoveTo(StepTowards(ownerEntity->position(), pullPoint()));
        if (IsPullOver(previous, ownerEntity->position(), pullPoint())) break;
        previous = ownerEntity->position();
        co_await NextFrame();
    }

    // Gravity has been building up all the way.
    if (!playerCharacterController->isGrounded()) playerCharacterController->CancelVerticalVelocity();
    EndHook();
}

Routine YoyoHookGadget::UpdateMovement_PullTargetToOwner() {
    Vec3 previous = hookedTargetTransform_->position();
    while (hookedTarget_ && hookedTargetTransform_->isActiveInScene()) {
        // The catch stops short of the owner by both radii plus the gap: 0.5 + 1 + 0.5 leaves the
        // centres 2 apart. The destination is recomputed each frame, so it follows a moving owner.
        const float spacing = ownerEntity->radius + hookedTarget_->boundsRadius() + pulledTargetDestinationGap;
        const Vec3 destination = ownerEntity->position() + Normalized(pullPoint() - ownerEntity->position()) * spacing;

        hookedTarget_->MoveTo(StepTowards(hookedTargetTransform_->position(), destination));
        if (IsPullOver(previous, hookedTargetTransform_->position(), destination)) break;
        previous = hookedTargetTransform_->position();
        co_await NextFrame();
    }
    EndHook();
}

Vec3 YoyoHookGadget::pullPoint() const { return hookedTargetTransform_->position() + hookedTarget_->hookOffset(); }

Vec3 YoyoHookGadget::StepTowards(Vec3 from, Vec3 goal) const {
    // At the default speed of 30, a frame of 1/60 second moves at most 0.5, and MoveTowards does
    // not overshoot the goal.
    return MoveTowards(from, goal, pullSpeed * GameTime::deltaTime());
}

bool YoyoHookGadget::IsPullOver(Vec3 previous, Vec3 current, Vec3 goal) {
    if (Distance(current, goal) <= reachedDestinationDistance) return true;

    // A longer frame stands for several sixtieths, and the party gets that much further in it.
    const bool isStill = Distance(previous, current) < maxDistanceConsideredAsMovementStopped * GameTime::tunedFrames();
    // By default, moving less than 0.2 in a 60th of a second counts as still, while a free pull
    // covers 0.5. One frame of real movement resets the clock, so only an unbroken standstill of
    // more than 0.2 seconds ends the pull.
    elapsedTimeWhenMovementStopped_ = isStill ? elapsedTimeWhenMovementStopped_ + GameTime::deltaTime() : 0;
    return elapsedTimeWhenMovementStopped_ > elapsedMovementStoppedTimeToCancelMovement;
}

void YoyoHookGadget::EndHook() {
    movementUpdateRoutine_.Stop();
    const auto tavro = ownerAnimator().As<PlayerAnimatorController_Tavro>();
    // The exchange lets EndDash run only for a pull that moved the owner, and only once.
    if (std::exchange(isPullingOwner_, false) && tavro) tavro->EndDash();

    hookedTargetTransform_ = nullptr;
    // The member is emptied before the callback, so a repeated EndHook finds no target and does
    // not notify it again.
    if (const Ref<IHookable> target = std::exchange(hookedTarget_, nullptr)) target->OnHookEnded();
}

}  // namespace kova
