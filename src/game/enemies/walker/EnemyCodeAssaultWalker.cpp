/*
 * Runs a heavy walker that idles, charges, and fires a laser, beams or missiles through a state
 * machine. In a tick the current state sets the velocity and the weapons, UpdateMovement carries
 * the velocity out, and the contact damage follows from the speed. Hits are passed on with an
 * amount of 0 unless the walker is immobilized, which also drops its defense and sends it back to
 * idle. A chaser variant replaces the states with plain pursuit, and the scripted moves shift the
 * object directly. Death either detonates the walker or shuts it down, and ResetStats undoes both.
 */
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/data/run/RunState.h"
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HurtBox.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/effects/ObjectFlasher.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

namespace {

// Squared length of a step: at ticks of 0.02 seconds, speeds below 0.5 do not move the walker.
constexpr float kShortestStepSquared = 0.0001f;
constexpr float kDetonationDelay = 2;

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems, bool active) {
    for (const Ref<ParticleSystem>& system : systems) {
        // Callers repeat the same request tick after tick, so a system that already plays is left
        // running and not started afresh.
        if (!active) {
            system->Stop();
        } else if (!system->isPlaying()) {
            system->Play();
        }
    }
}

bool IsParalysis(const StatusEffect& effect) { return dynamic_cast<const StatusEffect_Paralyze*>(&effect) != nullptr; }

}  // namespace

KOVA_TYPE(EnemyCodeAssaultWalker, GenericEnemy) {
    KOVA_FIELDS(animationController, hurtboxes, activateOnStart, farAttackRange, nearAttackRange, shootBeamProbability,
                fireMegaLaserProbility, launchMissileProbility, detonateOnDestroy, contactDamageTrigger,
                coreObjectsGroup, destructionExplosion, deactivationEffect, megaLaser, laserAimAngleRange,
                laserAimSpeed, laserActivationDuration, beamWeapons, beamAimAngleRange, beamAimSpeed,
                beamActivationDuration, missileWeapons, missileActivationDuration, thrusters, groundSparks,
                chargeDistanceMin, chargeAccel, chargeSpeedMax, chargeDuration, chargeRangeAngle, chargeBrakeDistance,
                chargeBrakeSpeed, chargeStopSpeed, chargeStopRange, chargeSound, idleDuratioRange,
                forwardSpeedWhileRotateInPlace, wallCollisionVelocityAlignment, minContactSpeedToApplyDamage,
                minAngleForWalkAnimation);
    KOVA_PROPERTY(isActivated_, SetIsActivated);
    KOVA_METHODS(ToggleThrusters, ToggleGroundSparks, ToggleContactDamageTrigger, ToggleCharacterController,
                 ToggleHurtBox, ToggleBeamWeapons, ToggleMissileWeapons, ActivateMegaLaser, DeactivateMegaLaser,
                 FindAndAssignHurtBoxes);
}

// Life

void EnemyCodeAssaultWalker::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    InitializeStateMachine();
    characterController = Get<CapsuleMover>();
    ToggleThrusters(false);
    ToggleGroundSparks(false);
    // Kept because OnStatusEffectAdded sets defense to 0; OnStatusEffectRemoved and ResetStats
    // restore it from here.
    originalDefense = defense;
    SetIsActivated(activateOnStart);
    // From here on ResetStats may touch the animation and the activation, which this method sets
    // up first.
    hasStarted_ = true;
}

void EnemyCodeAssaultWalker::InitializeStateMachine() {
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeAssaultWalker>>(
        *this, std::make_unique<EnemyCodeAssaultWalker_Idle>());
    stateMachine_->AddStates<EnemyCodeAssaultWalker_Charge, EnemyCodeAssaultWalker_FireMegaLaser,
                             EnemyCodeAssaultWalker_ShootBeam, EnemyCodeAssaultWalker_LaunchMissile>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyCodeAssaultWalker::OnStateChanged);
}

void EnemyCodeAssaultWalker::SetIsActivated(bool isActivated) {
    // Keeps the flag and the parts that depend on it in step, so that an inactive walker neither
    // looks for targets nor takes hits.
    isActivated_ = isActivated;
    SetCanHit(isActivated);
    if (animationController) animationController->ToggleActivactionState(isActivated);
    if (targetDetectionRangeTrigger) targetDetectionRangeTrigger->SetActive(isActivated);
    if (statusEffectController) statusEffectController->SetEnabled(isActivated);
    for (const Ref<HurtBox>& hurtbox : hurtboxes) hurtbox->object().SetActive(isActivated);
}

void EnemyCodeAssaultWalker::Tick() {
    if (!IsLevelBeingPlayed() || isDestroyed() || isHurt() || isImmobilize() || !isActivated_) return;

    GenericEnemy::Tick();
    UpdateStateMachine();
    UpdateMovement();
    // Judged after the move, from whatever velocity is left, so a walker slowed by a wall may
    // already have lost its contact damage.
    ToggleContactDamageTrigger(Length(velocity()) > minContactSpeedToApplyDamage);
}

void EnemyCodeAssaultWalker::UpdateStateMachine() { stateMachine_->update(GameTime::deltaTime()); }

void EnemyCodeAssaultWalker::UpdateMovement() {
    const Vec3 step = velocity() * GameTime::deltaTime();
    if (LengthSquared(step) < kShortestStepSquared) return;

    // The mover may lift or lower the object as it resolves the step; only its horizontal result
    // is kept.
    const float height = position().y;
    characterController->Move(step);
    SetPosition(WithY(position(), height));
}

void EnemyCodeAssaultWalker::OnMoverHit(const MoverHit& hit) {
    // Takes only upright surfaces, within about 6 degrees, and only while the walker is moving.
    if (std::abs(hit.normal.y) >= 0.1f || LengthSquared(velocity()) <= 0) return;

    const Vec3 wallNormal = Normalized(Flat(hit.normal));
    // A walker that runs at 10 along x into a wall with normal (-1, 0, 0) is cut to 1. It still
    // heads into the wall, so the normal is added: with an alignment of 3 it ends at -2. One that
    // is already moving away is only slowed.
    SetVelocity(velocity() * 0.1f);
    if (Dot(Normalized(Flat(velocity())), wallNormal) < 0)
        SetVelocity(velocity() + wallNormal * wallCollisionVelocityAlignment);
}

void EnemyCodeAssaultWalker::ChangeStateToIdle() {
    if (stateMachine_) stateMachine_->changeState<EnemyCodeAssaultWalker_Idle>();
}

void EnemyCodeAssaultWalker::OnGameCompletedOrGameOver() {
    GenericEnemy::OnGameCompletedOrGameOver();
    ChangeStateToIdle();
    animationController->StopWalking();
}

// Parts

void EnemyCodeAssaultWalker::ToggleThrusters(bool active) { PlayAll(thrusters, active); }

void EnemyCodeAssaultWalker::ToggleGroundSparks(bool active) { PlayAll(groundSparks, active); }

void EnemyCodeAssaultWalker::ToggleContactDamageTrigger(bool active) {
    if (contactDamageTrigger->object().isActive() != active) contactDamageTrigger->object().SetActive(active);
}

void EnemyCodeAssaultWalker::ToggleCharacterController(bool enabled) {
    if (characterController) characterController->SetEnabled(enabled);
}

void EnemyCodeAssaultWalker::ToggleHurtBox(bool active) {
    for (const Ref<HurtBox>& hurtbox : hurtboxes) {
        if (hurtbox) hurtbox->object().SetActive(active);
    }
}

void EnemyCodeAssaultWalker::ToggleBeamWeapons(bool active) {
    for (const Ref<ProjectileWeapon>& gun : beamWeapons) gun->object().SetActive(active);
}

void EnemyCodeAssaultWalker::ToggleMissileWeapons(bool active) {
    for (const Ref<TrackingProjectileWeapon>& launcher : missileWeapons) {
        // Set before the launcher is switched on, so that it does not start with an old target.
        // Without a current target the last one stays.
        if (active && currentTarget) launcher->target = &currentTarget->object();
        launcher->object().SetActive(active);
    }
}

void EnemyCodeAssaultWalker::SetMissileWeaponsTarget(Ref<SceneObject> target) {
    for (const Ref<TrackingProjectileWeapon>& launcher : missileWeapons) launcher->target = target;
}

void EnemyCodeAssaultWalker::ActivateMegaLaser() { megaLaser->Activate(); }

void EnemyCodeAssaultWalker::DeactivateMegaLaser() { megaLaser->Deactivate(); }

void EnemyCodeAssaultWalker::UpdateMegaLaserAiming(const Entity& target) {
    SceneObject& laser = megaLaser->object();
    // Dropping the part along the walker's right axis leaves the laser to pitch only; the sideways
    // aim comes from turning the body.
    const Vec3 aim = ProjectOnPlane(target.position() - laser.position(), object().right());
    if (Approximately(aim, kZero)) return;

    laser.SetRotation(Lerp(laser.rotation(), LookRotation(aim), laserAimSpeed * GameTime::deltaTime()));
}

void EnemyCodeAssaultWalker::UpdateBeamWeaponsAiming(const Entity& target) {
    const bool isInView = AngleTo(target.position()) < beamAimAngleRange;
    for (const Ref<ProjectileWeapon>& gun : beamWeapons) {
        SceneObject& muzzle = *gun->firingPoint;
        const Vec3 towards = target.position() - muzzle.position();
        // Measured from the muzzle but applied to the whole gun. With the target outside the cone,
        // the guns swing back to face forward.
        const Quat aim = isInView && !Approximately(towards, kZero) ? LookRotation(towards) : LookRotation(forward());
        gun->object().SetRotation(Lerp(gun->object().rotation(), aim, beamAimSpeed * GameTime::deltaTime()));
    }
}

void EnemyCodeAssaultWalker::FindAndAssignHurtBoxes() {
    hurtboxes.clear();
    for (const Ref<HurtBox>& hurtbox : object().GetAllInChildren<HurtBox>(Inactive::Include)) {
        // The walker's own object is left out, because SetIsActivated switches the hurtboxes'
        // objects off, and the walker would go with them.
        if (&hurtbox->object() != &object()) hurtboxes.push_back(hurtbox);
    }
}

void EnemyCodeAssaultWalker::TurnAndWalkTowards(const Entity& target) {
    LookAt(target.position(), true);
    WalkWhileTurningTowards(target);
}

void EnemyCodeAssaultWalker::WalkWhileTurningTowards(const Entity& target) {
    // The walker creeps forward while it still has to turn and stands once the angle is within
    // minAngleForWalkAnimation. Both callers turn it first, so this is the angle left after the
    // turn of this tick.
    const bool isTurning = AngleTo(target.position()) > minAngleForWalkAnimation;
    SetVelocity(isTurning ? forward() * forwardSpeedWhileRotateInPlace : kZero);
    isTurning ? animationController->StartWalking(1) : animationController->StopWalking();
    ToggleGroundSparks(isTurning);
}

// Damage

void EnemyCodeAssaultWalker::ApplyDamage(const Damage& damage) {
    if (!isActivated_) return;

    Damage passed = damage;
    // Only the amount is cleared. The rest of the hit still goes to GenericEnemy, so what it
    // carries besides the amount can be handled there.
    if (!isImmobilize()) passed.amount = 0;
    GenericEnemy::ApplyDamage(passed);
}

void EnemyCodeAssaultWalker::OnStatusEffectAdded(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectAdded(effect);
    if (!isImmobilize()) return;

    SetVelocity(kZero);
    defense = 0;
    ChangeStateToIdle();
    if (IsParalysis(effect)) animationController->EnterShockedState();
    ToggleCharacterController(false);
    Hurt(nullptr, position(), true, hurtDuration);
}

// A stun switches the mover off and drops the armour just as a paralysis does, so whichever effect is the last to
// go gives both back.
void EnemyCodeAssaultWalker::OnStatusEffectRemoved(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectRemoved(effect);
    if (IsParalysis(effect)) animationController->ExitShockedState();
    // A dead walker must not get its mover back, which Halt has switched off.
    if (isImmobilize() || isDestroyed()) return;

    defense = originalDefense;
    ToggleCharacterController(true);
}

// Death

void EnemyCodeAssaultWalker::OnKilled(Ref<Entity> attacker) {
    GenericEnemy::OnKilled(attacker);
    // A detonated walker vanishes after the explosion; otherwise the wreck stays, disabled, where
    // it died.
    if (detonateOnDestroy) {
        Start(Detonate());
    } else {
        ShutDown();
    }
}

void EnemyCodeAssaultWalker::Halt() {
    // Shared by both deaths. The velocity is cleared after the change of state, so that nothing
    // the states set is left over.
    ChangeStateToIdle();
    ToggleCharacterController(false);
    ToggleContactDamageTrigger(false);
    SetVelocity(kZero);
    if (objectFlasher) objectFlasher->Flash();
}

Routine EnemyCodeAssaultWalker::Detonate() {
    Halt();
    coreObjectsGroup->SetActive(false);
    destructionExplosion->SetActive(true);
    co_await Seconds(kDetonationDelay);
    object().SetActive(false);
}

void EnemyCodeAssaultWalker::ShutDown() {
    Halt();
    if (deactivationEffect) deactivationEffect->SetActive(true);
    animationController->EnterShockedState();
    SetIsActivated(false);
    SetEnabled(false);
}

// Brought back, it stands whole and armoured again.
void EnemyCodeAssaultWalker::ResetStats() {
    GenericEnemy::ResetStats();
    // Reverses whichever death came before: the core comes back after a detonation, the effect
    // goes after a shutdown.
    coreObjectsGroup->SetActive(true);
    destructionExplosion->SetActive(false);
    if (deactivationEffect) deactivationEffect->SetActive(false);
    // With 0 recorded, the defense stays as GenericEnemy::ResetStats left it.
    if (originalDefense > 0) defense = originalDefense;
    ToggleCharacterController(true);
    SetEnabled(true);
    // Before the first frame there is no activation to restore: OnFirstFrame will set it itself.
    if (!hasStarted_) return;

    animationController->ExitShockedState();
    SetIsActivated(activateOnStart);
}

// Scripted moves

Routine EnemyCodeAssaultWalker::SimpleMoveTo(Vec3 position, float duration, float stopMovementAnimationDistance,
                                             float movementAnimationSpeedMultiplier) {
    animationController->StartWalking(movementAnimationSpeedMultiplier);
    ToggleGroundSparks(true);
    // The tween moves the object itself and not through the mover, so the destination takes the
    // walker's present height to keep it from sinking or rising.
    const Vec3 destination = WithY(position, this->position().y);
    const Tween move = Tween::Move(&object(), destination, duration);
    co_await NextFrame();
    while (move.isPlaying()) {
        LookAt(destination, true);
        // The legs stop before the body does: on a move of 10 with a stop distance of 2, the
        // walker steps for 8 and glides the last 2.
        if (!IsNearerThan(stopMovementAnimationDistance, destination)) {
            co_await NextFrame();
            continue;
        }
        animationController->StopWalking();
        ToggleGroundSparks(false);
        co_await NextFrame();
    }
    // Needed when the move ends without coming within the stop distance, for example with a
    // distance of 0.
    animationController->StopWalking();
    ToggleGroundSparks(false);
}

Routine EnemyCodeAssaultWalker::SimpleLookAt(Vec3 position, float duration) {
    const Vec3 heading = PlanarOffsetTo(position);
    // A point straight above or below gives no heading to turn to.
    if (Approximately(heading, kZero)) co_return;

    co_await Tween::Rotate(&object(), LookRotation(heading), duration);
}

// The chaser

KOVA_TYPE(EnemyCodeAssaultWalkerChaserMode, EnemyCodeAssaultWalker) {
    KOVA_FIELDS(chaseDistanceMin, chaseDistanceFar, chaseSpeedNormal, chaseSpeedFar,
                movementAnimationSpeedMultiplierNormal, movementAnimationSpeedMultiplierFast);
}

void EnemyCodeAssaultWalkerChaserMode::UpdateStateMachine() {
    // Takes the place of the state machine's update, so the inherited states are not stepped here.
    // Without a target the distance is 0, which keeps isFar from being set along with isChasing.
    const float distance = currentTarget ? Length(PlanarOffsetTo(currentTarget->position())) : 0;
    const bool isChasing = currentTarget && distance > chaseDistanceMin;
    const bool isFar = distance > chaseDistanceFar;
    if (isChasing) {
        const float speed = isFar ? chaseSpeedFar : chaseSpeedNormal;
        SetVelocity(Normalized(PlanarOffsetTo(currentTarget->position())) * speed * GameTime::deltaTime());
        LookAt(currentTarget->position(), true);
    } else {
        SetVelocity(kZero);
    }

    // Being airborne comes first: even a chasing walker then stops its steps and sparks and runs
    // the thrusters.
    if (!isGrounded()) {
        animationController->StopWalking();
        ToggleThrusters(true);
        ToggleGroundSparks(false);
    } else if (isChasing) {
        animationController->StartWalking(isFar ? movementAnimationSpeedMultiplierFast
                                                : movementAnimationSpeedMultiplierNormal);
        ToggleGroundSparks(true);
    } else {
        animationController->StopWalking();
        ToggleGroundSparks(false);
    }
}

void EnemyCodeAssaultWalkerChaserMode::UpdateFiring() {
    const bool isNear = currentTarget && IsNearerThan(nearAttackRange, currentTarget->position());
    // Passes on both answers, so the guns go off as soon as the target is lost or leaves the
    // range.
    ToggleBeamWeapons(isNear);
    if (isNear) UpdateBeamWeaponsAiming(*currentTarget);
}

// States

void EnemyCodeAssaultWalker_Idle::begin() {
    idleDuration_ = context->idleDuratioRange;
    hasSettled_ = false;
}

void EnemyCodeAssaultWalker_Idle::update(float deltaTime) {
    idleDuration_ -= deltaTime;
    // The count stays at or below 0 after the pause, so a target that turns up later is answered
    // in the next tick without a new pause.
    if (idleDuration_ > 0) return;

    const Ref<Entity> target = context->currentTarget;
    if (!target) return Settle();

    if (Length(context->PlanarOffsetTo(target->position())) > context->farAttackRange) {
        machine->changeState<EnemyCodeAssaultWalker_Charge>();
        return;
    }

    // The order has to match the cases below: index 0 is the beam, 1 the laser and 2, through
    // default, the missiles.
    const float weights[] = {context->shootBeamProbability, context->fireMegaLaserProbility,
                             context->launchMissileProbility};
    switch (RandomHelper::ChooseProbability(weights)) {
        case 0: machine->changeState<EnemyCodeAssaultWalker_ShootBeam>(); break;
        case 1: machine->changeState<EnemyCodeAssaultWalker_FireMegaLaser>(); break;
        default: machine->changeState<EnemyCodeAssaultWalker_LaunchMissile>(); break;
    }
}

// An attack that lost its target hands over its pace and its walk. Stop them once; after that the pause belongs to
// whoever drives the walker, as story scenes do.
void EnemyCodeAssaultWalker_Idle::Settle() {
    if (std::exchange(hasSettled_, true)) return;
    if (Approximately(context->velocity(), kZero) && !context->animationController->isWalking()) return;

    context->SetVelocity(kZero);
    context->animationController->StopWalking();
    context->ToggleGroundSparks(false);
}

void EnemyCodeAssaultWalker_Charge::begin() {
    // The machine holds one object per state, so what the last charge left behind is cleared here.
    readyToCharge_ = isBraking_ = false;
    elapsedChargeTime_ = 0;
}

void EnemyCodeAssaultWalker_Charge::update(float deltaTime) {
    const Ref<Entity> target = context->currentTarget;
    if (!target) {
        machine->changeState<EnemyCodeAssaultWalker_Idle>();
        return;
    }

    if (!readyToCharge_) GetReady(*target);
    if (!readyToCharge_) return;

    isBraking_ ? Brake(deltaTime) : Accelerate(deltaTime);
}

void EnemyCodeAssaultWalker_Charge::GetReady(const Entity& target) {
    context->LookAt(target.position(), true);
    if (context->AngleTo(target.position()) >= context->chargeRangeAngle) {
        context->animationController->StartWalking(1);
        context->ToggleGroundSparks(true);
        return;
    }

    readyToCharge_ = true;
    // The destination is fixed here, along the walker's heading, and does not follow the target
    // afterwards. A target 30 away with a stop range of 5 gives 25; one 4 away gives -1, and
    // chargeDistanceMin is used instead.
    float length = Length(context->PlanarOffsetTo(target.position())) - context->chargeStopRange;
    if (length <= 0) length = context->chargeDistanceMin;
    chargeDestination_ = context->position() + Flat(context->forward()) * length;
    context->animationController->StopWalking();
    context->ToggleThrusters(true);
    context->ToggleGroundSparks(true);
    if (context->chargeSound) AudioManager::PlaySound(context->chargeSound);
}

void EnemyCodeAssaultWalker_Charge::Accelerate(float deltaTime) {
    const Vec3 velocity = context->velocity() + context->forward() * context->chargeAccel * deltaTime;
    context->SetVelocity(ClampLength(velocity, context->chargeSpeedMax));
    context->LookAt(context->position() + context->velocity(), true);

    if (context->IsNearerThan(context->chargeBrakeDistance, chargeDestination_)) {
        isBraking_ = true;
        return;
    }
    // The time limit ends a charge that cannot reach its destination, for instance one held up by
    // a wall.
    elapsedChargeTime_ += deltaTime;
    if (elapsedChargeTime_ > context->chargeDuration) isBraking_ = true;
}

void EnemyCodeAssaultWalker_Charge::Brake(float deltaTime) {
    // Takes off a share each tick: with chargeBrakeSpeed 5 and ticks of 0.02 seconds, 20 falls to
    // 18 and then 16.2. This approaches 0 without reaching it, so chargeStopSpeed decides when the
    // charge is over.
    context->SetVelocity(Lerp(context->velocity(), kZero, context->chargeBrakeSpeed * deltaTime));
    if (Length(context->velocity()) >= context->chargeStopSpeed) return;

    context->SetVelocity(kZero);
    machine->changeState<EnemyCodeAssaultWalker_Idle>();
}

void EnemyCodeAssaultWalker_Charge::end() {
    // Repeats the stop for charges that end early, by a lost target or an immobilizing effect.
    context->SetVelocity(kZero);
    context->ToggleThrusters(false);
    context->ToggleGroundSparks(false);
}

void EnemyCodeAssaultWalker_FireMegaLaser::update(float /*deltaTime*/) {
    const Ref<Entity> target = context->currentTarget;
    if (!target) {
        machine->changeState<EnemyCodeAssaultWalker_Idle>();
        return;
    }

    const LaserWeapon& laser = *context->megaLaser;
    context->LookAt(target->position(), true);
    // The laser waits until the body has turned near enough, and its duration counts only from
    // then. Once on, it keeps firing even if the target leaves the angle.
    if (!laser.isActivated() && context->AngleTo(target->position()) < context->laserAimAngleRange)
        context->ActivateMegaLaser();
    context->WalkWhileTurningTowards(*target);
    context->UpdateMegaLaserAiming(*target);

    if (laser.isActivated() && Time::now() - laser.lastActivationTime() > context->laserActivationDuration) {
        context->DeactivateMegaLaser();
        machine->changeState<EnemyCodeAssaultWalker_Idle>();
    }
}

void EnemyCodeAssaultWalker_FireMegaLaser::end() { context->DeactivateMegaLaser(); }

void EnemyCodeAssaultWalker_ShootBeam::begin() {
    lastActivationTime_ = Time::now();
    context->ToggleBeamWeapons(true);
}

void EnemyCodeAssaultWalker_ShootBeam::update(float /*deltaTime*/) {
    const Ref<Entity> target = context->currentTarget;
    // Timed from begin, which switches the guns on, so the time spent turning counts too, unlike
    // with the laser.
    if (!target || Time::now() - lastActivationTime_ > context->beamActivationDuration) {
        machine->changeState<EnemyCodeAssaultWalker_Idle>();
        return;
    }

    context->TurnAndWalkTowards(*target);
    context->UpdateBeamWeaponsAiming(*target);
}

void EnemyCodeAssaultWalker_ShootBeam::end() { context->ToggleBeamWeapons(false); }

void EnemyCodeAssaultWalker_LaunchMissile::begin() {
    lastActivationTime_ = Time::now();
    context->ToggleMissileWeapons(true);
}

void EnemyCodeAssaultWalker_LaunchMissile::update(float /*deltaTime*/) {
    const Ref<Entity> target = context->currentTarget;
    if (!target || Time::now() - lastActivationTime_ > context->missileActivationDuration) {
        machine->changeState<EnemyCodeAssaultWalker_Idle>();
        return;
    }

    context->TurnAndWalkTowards(*target);
    // Refreshed each tick, so that the launchers follow a change of currentTarget.
    context->SetMissileWeaponsTarget(&target->object());
}

void EnemyCodeAssaultWalker_LaunchMissile::end() { context->ToggleMissileWeapons(false); }

}  // namespace kova
