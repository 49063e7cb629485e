/*
 * Implements a droid that fights with a close punch and with a fist that flies out and returns.
 * The attack states only start a clip and watch the animator for its end; marks in the clips call
 * back through the animation controller to open the hit window or launch the fist. The fist then
 * steers itself and reports its return or its death by event, on which the droid shows the hand
 * again. The hit box, the fist and the visible hand must be reset together whenever an attack is
 * cut short.
 */
#include "game/enemies/droid/EnemyCodeHeavyDroid.h"

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/entities/Effects.h"
#include "game/entities/combat/HitBox.h"

namespace kova {

// The fist

KOVA_TYPE(RocketPunch, Projectile) {
    KOVA_FIELDS(holder, boosterEffect, target, firingSpeed, targetAimSpeed, aimDelay, firingDuration, retractSpeed,
                retractAimSpeed, rotationAlignmentSpeed, rotationAlignmentDistance, reachHolderDistance,
                reachHolderAngle, targetHitEffectTemplate);
}

void RocketPunch::OnCreate() {
    Projectile::OnCreate();
    // The result may still be empty, which is why each later use is checked.
    collider_ = mainCollider ? mainCollider : Get<Collider>();
}

void RocketPunch::Activate() {
    isActivated_ = true;
    object().SetActive(true);
    // The last return switched the collider off, so each launch has to switch it on again.
    if (collider_) collider_->SetEnabled(true);
    elapsedFiringTime_ = 0;
    isRetracking_ = false;
    if (boosterEffect) boosterEffect->Play();
}

void RocketPunch::Deactivate() {
    isActivated_ = false;
    if (boosterEffect) boosterEffect->Stop();
    object().SetActive(false);
}

void RocketPunch::BeginRetracking() {
    // Both a hit and the end of the flight time lead here, and the later of the two changes
    // nothing.
    if (isRetracking_) return;

    isRetracking_ = true;
    // On its way back the fist must not strike anything.
    if (collider_) collider_->SetEnabled(false);
    if (boosterEffect) boosterEffect->Stop();
}

void RocketPunch::Tick() {
    if (!isActivated_) return;

    if (isRetracking_) {
        UpdateRetracting();
    } else {
        elapsedFiringTime_ += Time::delta();
        // The check follows the time step, so the fist turns back within the same frame. With a
        // duration of 2 and frames of 0.5 seconds, the fourth frame already retracts.
        if (elapsedFiringTime_ >= firingDuration) BeginRetracking();
        isRetracking_ ? UpdateRetracting() : UpdateHoming();
    }
    // UpdateRetracting() may have just put the fist away, so the flag is asked again before the
    // base moves it on.
    if (isActivated_) Projectile::Tick();
}

void RocketPunch::UpdateHoming() {
    if (elapsedTime() > aimDelay && target && target->isActiveInScene()) {
        object().SetRotation(
            Lerp(rotation(), LookRotation(target->position() - position()), targetAimSpeed * Time::delta()));
    }
    // Velocity is taken from the nose each frame, so turning is what steers the fist; without a
    // live target it flies straight on.
    SetVelocity(forward() * firingSpeed);
}

void RocketPunch::UpdateRetracting() {
    // The holder is read unchecked and anew each frame, so the fist follows an arm that moves.
    const Vec3 toHolder = holder->position() - position();
    const bool isClose = LengthSquared(toHolder) < rotationAlignmentDistance * rotationAlignmentDistance;
    // Far off the fist looks where it is going; close by it takes on the arm's own rotation, so
    // that it docks the right way round. This also avoids a look direction of zero length once it
    // sits on the holder.
    const Quat desired = isClose ? holder->rotation() : LookRotation(toHolder);
    const float rate = isClose ? rotationAlignmentSpeed : retractAimSpeed;

    const float angle = Angle(rotation(), desired);
    // The last degree is snapped, since a turn by a share of the remaining angle would only creep
    // towards its end.
    if (angle <= reachHolderAngle) {
        object().SetRotation(desired);
    } else {
        object().SetRotation(Lerp(rotation(), desired, rate * Time::delta()));
    }

    const bool hasArrived = LengthSquared(toHolder) <= reachHolderDistance * reachHolderDistance;
    if (hasArrived) {
        object().SetPosition(holder->position());
        SetVelocity(kZero);
    } else {
        // Nose first until it is close; then it slows in step with the distance left.
        SetVelocity(isClose ? toHolder * retractSpeed : forward() * retractSpeed);
    }

    // Place and angle must both fit; a fist that arrives askew is held on the arm until it has
    // turned. The angle means the arm's rotation only when close, so reachHolderDistance has to
    // stay below rotationAlignmentDistance, as 0.1 is below 3. Deactivating first lets listeners
    // find the fist already at rest.
    if (hasArrived && angle <= reachHolderAngle) {
        Deactivate();
        RetractFinishedEvent();
    }
}

void RocketPunch::OnHitTarget(Entity& otherEntity) {
    Projectile::OnHitTarget(otherEntity);
    // Touching its own droid, as at launch, must not send the fist home.
    if (ownerEntity && &otherEntity == &*ownerEntity) return;

    BeginRetracking();
    SpawnEffect(targetHitEffectTemplate, position());
}

// The droid

KOVA_TYPE(EnemyCodeHeavyDroid, EnemyCodeDroid) {
    KOVA_FIELDS(heavyPunchAttackRange, rocketPunchAttackRange, rocketPunch, rocketPunchHolder, rocketPunchHandRenderer,
                rocketPunchConnectionPoint, rocketPunchLaunchEffectTemplate, rocketPunchRetractedEffectTemplate,
                heavyPunchHitBox, heavyPunchPushForce, heavyPunchUnleashEffectTemplate, heavyPunchUnleashEffectOffset,
                heavyPunchHitEffectTemplate);
    KOVA_METHODS(UnleashHeavyPunch, CancelHeavyPunch, FireRocketPunch, CancelRocketPunch);
}

void EnemyCodeHeavyDroid::OnCreate() {
    EnemyCodeDroid::OnCreate();
    // One subscription is enough, as the same fist is used for every launch.
    rocketPunch->RetractFinishedEvent.Subscribe(this, &EnemyCodeHeavyDroid::OnRetractRocketPunchFinished);
    // A fist shot down in flight tells its droid, which would otherwise wait for it for good.
    rocketPunch->DeathEvent.Subscribe(this, &EnemyCodeHeavyDroid::OnRocketPunchDestroyed);
    heavyPunchHitBox->HitTargetEvent.Subscribe(this, &EnemyCodeHeavyDroid::OnHitBoxHitTarget);
}

void EnemyCodeHeavyDroid::InitializeStateMachine() {
    // The heavy decision added below derives from EnemyCodeDroid_AttackDecision, the type that the
    // shared chase asks for when its target is in range.
    CreateMachineWithoutAttacks();
    stateMachine()
        ->AddStates<EnemyCodeHeavyDroid_AttackDecision, EnemyCodeHeavyDroid_FireRocketPunch,
                    EnemyCodeHeavyDroid_HeavyPunch>();
}

Ref<EnemyCodeHeavyDroidAnimationController> EnemyCodeHeavyDroid::heavyAnimation() const {
    // Callers use the result unchecked, so a heavy droid needs the heavy controller.
    return animationController.As<EnemyCodeHeavyDroidAnimationController>();
}

void EnemyCodeHeavyDroid::UnleashHeavyPunch() {
    // Cleared before the clip starts, so the droid can turn with its target until the new hit
    // window opens.
    alreadyEnteredHeavyPunchWindow = false;
    heavyAnimation()->UnleashHeavyPunch();
}

bool EnemyCodeHeavyDroid::IsUnleashingHeavyPunch() const { return heavyAnimation()->IsUnleashingHeavyPunch(); }

void EnemyCodeHeavyDroid::ToggleHeavyPunchHitBox(bool active) { heavyPunchHitBox->object().SetActive(active); }

void EnemyCodeHeavyDroid::CancelHeavyPunch() {
    heavyAnimation()->CancelHeavyPunch();
    // A clip that is cut short may never reach its closing mark, so the hit box is shut here.
    ToggleHeavyPunchHitBox(false);
    alreadyEnteredHeavyPunchWindow = false;
}

void EnemyCodeHeavyDroid::OnHeavyPunchHitWindow_Begin() {
    // From here on the punch keeps its direction, as the state stops turning the droid.
    alreadyEnteredHeavyPunchWindow = true;
    SpawnEffect(heavyPunchUnleashEffectTemplate, position() + rotation() * heavyPunchUnleashEffectOffset, rotation());
    AddForce(forward() * heavyPunchPushForce, ForceMode::Force);
    ToggleHeavyPunchHitBox(true);
}

void EnemyCodeHeavyDroid::OnHitBoxHitTarget(HitBox& hitbox, Entity& target) {
    // A damage of 12 with a multiplier of 1.2 gives 14.4, which is dealt as 14.
    const int damage = RoundToInt(hitbox.damage * attackMultiplier);
    target.ApplyDamage({damage, target.position(), this, hitbox.breakDefense, hitbox.hurtDuration,
                        EntityDamageType::Heavy, hitbox.GetHitForce(), ForceMode::Impulse});
    SpawnEffect(heavyPunchHitEffectTemplate, target.position(), kIdentity);
}

void EnemyCodeHeavyDroid::ToggleRocketPunchHand(bool visible) { rocketPunchHandRenderer->SetEnabled(visible); }

void EnemyCodeHeavyDroid::FireRocketPunch() { heavyAnimation()->FireRocketPunch(); }

bool EnemyCodeHeavyDroid::IsFiringRocketPunch() const { return heavyAnimation()->IsFiringRocketPunch(); }

void EnemyCodeHeavyDroid::CancelRocketPunch() {
    // Playing the idle state leaves the rocket-punch tag, by which the firing state then sees that
    // the attack is over.
    heavyAnimation()->CancelRocketPunch();
    if (rocketPunch->isActivated()) rocketPunch->Deactivate();
    ToggleRocketPunchHand(true);
}

void EnemyCodeHeavyDroid::OnReadyToActivateRocketPunch() {
    rocketPunch->holder = rocketPunchHolder;
    // The fist is left wherever it was last put away, so it is brought to the arm before it is
    // activated.
    rocketPunch->object().SetPose(rocketPunchHolder->position(), rocketPunchHolder->rotation());
    if (currentTarget) rocketPunch->target = currentTarget->object();
    rocketPunch->Activate();
    ToggleRocketPunchHand(false);
    SpawnEffect(rocketPunchLaunchEffectTemplate, rocketPunchConnectionPoint->position(),
                rocketPunchConnectionPoint->rotation());
}

void EnemyCodeHeavyDroid::OnRetractRocketPunchFinished() {
    // The arm's retract clip plays only now, when the fist has docked; the firing state lasts
    // until the graph drops the tag.
    heavyAnimation()->RetractRocketPunch();
    rocketPunch->Deactivate();
    ToggleRocketPunchHand(true);
    SpawnEffect(rocketPunchRetractedEffectTemplate, rocketPunchConnectionPoint->position(),
                rocketPunchConnectionPoint->rotation());
}

void EnemyCodeHeavyDroid::OnRocketPunchDestroyed() {
    // A droid that is no longer active gets no clip, but its fist and hand are still reset.
    if (object().isActiveInScene()) heavyAnimation()->CancelRocketPunch();
    rocketPunch->Deactivate();
    ToggleRocketPunchHand(true);
}

void EnemyCodeHeavyDroid::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    // Hits don't break off a punch.
    const bool isPunching = IsFiringRocketPunch() || IsUnleashingHeavyPunch();
    // The base still handles the hit; only its request to cancel is withheld.
    EnemyCodeDroid::OnHurt(attacker, shouldCancelAction && !isPunching);
}

void EnemyCodeHeavyDroid::OnStatusEffectAdded(StatusEffect& effect) {
    EnemyCodeDroid::OnStatusEffectAdded(effect);
    // Unlike a hit, being immobilized does break off a punch. The current state tells which of the
    // two has to be undone.
    if (!isImmobilize()) return;

    if (stateMachine()->IsIn<EnemyCodeHeavyDroid_FireRocketPunch>()) CancelRocketPunch();
    if (stateMachine()->IsIn<EnemyCodeHeavyDroid_HeavyPunch>()) CancelHeavyPunch();
}

void EnemyCodeHeavyDroid::OnKilled(Ref<Entity> attacker) {
    EnemyCodeDroid::OnKilled(attacker);
    // This finds a flying fist only if OnDeactivated() hasn't put it away before.
    if (rocketPunch->isActivated()) rocketPunch->Kill(attacker, true);
}

void EnemyCodeHeavyDroid::OnDeactivated() {
    EnemyCodeDroid::OnDeactivated();
    // Whatever the droid was doing, it is left with a shut hit box, no flying fist and a visible
    // hand.
    ToggleHeavyPunchHitBox(false);
    if (rocketPunch->isActivated()) {
        // A dying droid is put away before it hears of its death, which would have brought the fist down with it.
        if (isDestroyed()) rocketPunch->ShowDestructionEffect();
        rocketPunch->Deactivate();
    }
    ToggleRocketPunchHand(true);
}

// Its animation

KOVA_TYPE(EnemyCodeHeavyDroidAnimationController, EnemyCodeDroidAnimationController) {
    KOVA_METHODS(OnHeavyPunchHitWindow_Begin, OnHeavyPunchHitWindow_End, OnReadyToActivateRocketPunch);
}

Ref<EnemyCodeHeavyDroid> EnemyCodeHeavyDroidAnimationController::droid() const {
    // The base keeps a plain droid as its target; the clip marks below work only if that is a
    // heavy one.
    return target.As<EnemyCodeHeavyDroid>();
}

void EnemyCodeHeavyDroidAnimationController::OnHeavyPunchHitWindow_Begin() { droid()->OnHeavyPunchHitWindow_Begin(); }

void EnemyCodeHeavyDroidAnimationController::OnHeavyPunchHitWindow_End() { droid()->OnHeavyPunchHitWindow_End(); }

void EnemyCodeHeavyDroidAnimationController::OnReadyToActivateRocketPunch() { droid()->OnReadyToActivateRocketPunch(); }

// Its states

void EnemyCodeHeavyDroid_AttackDecision::update(float) {
    // The chase hands over below the larger of the two ranges, 7 by default. A visible target at 2
    // is then punched, and one at 5 has the fist sent after it.
    const auto droid = context.As<EnemyCodeHeavyDroid>();
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeDroid_Seek>();
    } else if (context->IsNearerThan(droid->heavyPunchAttackRange, context->currentTarget->position())) {
        machine->changeState<EnemyCodeHeavyDroid_HeavyPunch>();
    } else {
        machine->changeState<EnemyCodeHeavyDroid_FireRocketPunch>();
    }
}

void EnemyCodeHeavyDroid_HeavyPunch::begin() {
    agent_ = context.As<EnemyCodeHeavyDroid>();
    context->movementSpeed = 0;
    agent_->UnleashHeavyPunch();
}

void EnemyCodeHeavyDroid_HeavyPunch::update(float deltaTime) {
    if (context->currentTarget && !agent_->alreadyEnteredHeavyPunchWindow) {
        context->TurnTowards(context->currentTarget->position());
    }
    elapsedTime_ += deltaTime;
    if (elapsedTime_ > animationCheckDelay && !agent_->IsUnleashingHeavyPunch()) {
        // The punch ends when the animator has left its state, whatever the reason, so the hit box
        // is shut again before the chase resumes.
        agent_->ToggleHeavyPunchHitBox(false);
        machine->changeState<EnemyCodeDroid_Seek>();
    }
}

void EnemyCodeHeavyDroid_FireRocketPunch::begin() {
    agent_ = context.As<EnemyCodeHeavyDroid>();
    context->movementSpeed = 0;
    agent_->FireRocketPunch();
}

void EnemyCodeHeavyDroid_FireRocketPunch::update(float deltaTime) {
    // The droid aims until the launch, holds still while the fist is out, and may turn again once
    // it is back.
    if (context->currentTarget && !agent_->rocketPunch->isActivated()) {
        context->TurnTowards(context->currentTarget->position());
    }
    elapsedTime_ += deltaTime;
    // The tag covers both firing and retracting, so the change from one clip to the other doesn't
    // end the attack.
    if (elapsedTime_ > animationCheckDelay && !agent_->IsFiringRocketPunch()) {
        machine->changeState<EnemyCodeDroid_Seek>();
    }
}

}  // namespace kova
