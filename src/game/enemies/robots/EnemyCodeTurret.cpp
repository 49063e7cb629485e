/*
 * Runs a stationary gun as a machine of two states. Scout swings the head between the ends of an
 * arc until there is a target, and the lock-on state follows that target, warns, and cycles guns
 * and lasers until the target is gone. The states keep their own timers but act through the
 * turret, which owns the settings, the head, the animator and the indicators. Burst and laser
 * cycles are computed from clock times, while the delays before them add up frame time.
 */
#include "game/enemies/robots/EnemyCodeTurret.h"

#include "game/data/run/RunState.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(EnemyCodeTurret, GenericEnemy) {
    KOVA_FIELDS(onTargetLockOnBegin, onTargetLockOnCancelled, animator, rotator, weapons, firingDistance,
                firingInterval, firingCoolDownDuration, firingDuration, minFiringDirectionDot, lasers,
                laserCoolDownDuration, laserActivationDuration, canRotate, freezeRotationY, scoutRotateSpeed,
                lockOnRotateSpeed, reverseScoutRotateDirection, scoutAngleRange, scoutIdleDuration, startShootDelay,
                startShootIndicator, burstWarning, burstWarningDuration, lostTargetDuration,
                updateWhenPotentialTargetExistedOnly);
}

void EnemyCodeTurret::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    // Has to be set before the state machine is built, because Scout measures both ends of its arc
    // from this direction.
    startLookDirection = GetForwardDirection();
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeTurret>>(*this, std::make_unique<EnemyCodeTurret_Scout>());
    stateMachine_->AddStates<EnemyCodeTurret_LockOnTarget>();
}

void EnemyCodeTurret::Tick() {
    // While this holds, timers that add up `deltaTime` stand still, whereas burst and laser times
    // are compared with the clock and don't wait for this tick.
    if (isHurt() || isImmobilize() || !IsLevelBeingPlayed()) return;

    GenericEnemy::Tick();
    const bool isAlone = updateWhenPotentialTargetExistedOnly && potentialTargets.empty();
    // Only scouting may be skipped. A lock-on has to keep updating, or it could neither give up
    // its target nor switch its lasers and warnings off.
    if (!isAlone || !stateMachine_->IsIn<EnemyCodeTurret_Scout>()) stateMachine_->update(GameTime::deltaTime());
}

void EnemyCodeTurret::OnNearbyEnemyDetectedTarget(GenericEnemy& sender) {
    // A neighbour's alarm only counts if this turret has a clear line to the target itself.
    if (sender.currentTarget && IsTargetInLineOfSight(*sender.currentTarget))
        GenericEnemy::OnNearbyEnemyDetectedTarget(sender);
}

void EnemyCodeTurret::StartShoot() {
    if (animator) animator->SetBool(AnimParam_Shooting, true);
}

void EnemyCodeTurret::EndShoot() {
    if (animator) animator->SetBool(AnimParam_Shooting, false);
}

void EnemyCodeTurret::ToggleStartShootIndicator(bool active) {
    if (startShootIndicator) startShootIndicator->SetActive(active);
}

void EnemyCodeTurret::ToggleBurstWarning(bool active) {
    // Called on each lock-on frame, so it touches the object only when the state really changes.
    if (burstWarning && burstWarning->isActive() != active) burstWarning->SetActive(active);
}

void EnemyCodeTurret::OnVisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnVisible(sender);
    SetAwake(true);
}

void EnemyCodeTurret::OnInvisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnInvisible(sender);
    SetAwake(false);
}

void EnemyCodeTurret::SetAwake(bool isAwake) {
    if (animator) animator->SetEnabled(isAwake);
    for (const Ref<ProjectileWeapon>& gun : weapons) gun->SetEnabled(isAwake);
}

void EnemyCodeTurret::OnGameCompletedOrGameOver() {
    GenericEnemy::OnGameCompletedOrGameOver();
    // Leaving a lock-on this way runs its `end`, which shuts down lasers and warnings.
    stateMachine_->changeState<EnemyCodeTurret_Scout>();
}

void EnemyCodeTurret_Scout::begin() {
    context->EndShoot();
    context->rotateSpeed = context->scoutRotateSpeed;
    idle_ = false;
    elapsedIdleTime_ = 0;

    // A head that looks straight ahead is as far from both ends, but for rounding.
    constexpr float kTie = 0.01f;
    const Vec3 looking = context->GetForwardDirection();
    // Starts towards the nearer end. With a range of 70 and a head turned 30 degrees towards side
    // 1, the ends are 40 and 100 degrees away, so it goes to side 1. A tie within the margin goes
    // to side -1, which keeps the starting direction from depending on rounding.
    scoutRotationDirectionSign_ = Angle(looking, ArcEnd(1)) < Angle(looking, ArcEnd(-1)) - kTie ? 1 : -1;
    if (context->reverseScoutRotateDirection) scoutRotationDirectionSign_ *= -1;
}

void EnemyCodeTurret_Scout::update(float deltaTime) {
    if (context->currentTarget) {
        machine->changeState<EnemyCodeTurret_LockOnTarget>();
        return;
    }
    if (!context->canRotate || !context->IsRendererVisible() || context->scoutAngleRange <= 0) return;
    // When the rest is over, `KeepsResting` has already flipped the side, so the same frame begins
    // the turn to the other end.
    if (idle_ && KeepsResting(deltaTime)) return;

    const Vec3 arcEnd = ArcEnd(scoutRotationDirectionSign_);
    context->LookAt(context->position() + arcEnd, *context->rotator, context->freezeRotationY);
    // Being within a degree counts as arrived, so the head needn't match the end exactly to begin
    // its rest.
    idle_ = Angle(context->GetForwardDirection(), arcEnd) < 1;
}

Vec3 EnemyCodeTurret_Scout::ArcEnd(int side) const {
    return AngleAxis(float(side) * context->scoutAngleRange, kUp) * context->startLookDirection;
}

bool EnemyCodeTurret_Scout::KeepsResting(float deltaTime) {
    elapsedIdleTime_ += deltaTime;
    if (elapsedIdleTime_ <= context->scoutIdleDuration) return true;

    elapsedIdleTime_ = 0;
    scoutRotationDirectionSign_ *= -1;
    return false;
}

void EnemyCodeTurret_LockOnTarget::begin() {
    isShooting_ = canFire_ = false;
    elapsedTargetLostTime_ = elapsedShootDelayTime_ = 0;
    // Zero puts the last burst far in the past. Once the clock is beyond duration plus cool-down,
    // 2.5 seconds by default, the first burst waits for the start delay but not for a cool-down.
    lastStartFiringTime_ = 0;
    context->rotateSpeed = context->lockOnRotateSpeed;
    context->OnTargetLockOnBegin();
}

void EnemyCodeTurret_LockOnTarget::update(float deltaTime) {
    if (!context->currentTarget) {
        machine->changeState<EnemyCodeTurret_Scout>();
        return;
    }

    Vec3 offset = context->currentTarget->position() - context->position();
    // The flattened offset also feeds the range and aim checks. A target at (3, 4, 0) is 5 away,
    // outside the default range of 5, but only 3 away once height is ignored.
    if (context->freezeRotationY) offset.y = 0;
    // This may give the target up, so the offset is taken beforehand and nothing further down
    // reads `currentTarget`.
    WatchTarget(deltaTime);
    if (context->canRotate) context->LookAt(context->position() + offset, *context->rotator, context->freezeRotationY);

    const bool isInSights = IsInSights(offset);
    // The old value is kept to notice the change, so the animator is told only when shooting
    // starts or stops. The start delay is consulted only while the target is in sight.
    const bool wasShooting = std::exchange(isShooting_, isInSights && HasWarnedEnough(deltaTime));
    if (isShooting_) {
        UpdateGuns();
        UpdateLasers();
    }
    if (isShooting_ != wasShooting) isShooting_ ? context->StartShoot() : context->EndShoot();
    context->ToggleBurstWarning(isInSights && (!isShooting_ || IsAttackComing()));
}

// The animator's shooting flag isn't cleared here. Scout does that when it begins.
void EnemyCodeTurret_LockOnTarget::end() {
    for (const Ref<LaserWeapon>& laser : context->lasers) laser->Deactivate();
    context->OnTargetLockOnCancelled();
    context->ToggleStartShootIndicator(false);
    context->ToggleBurstWarning(false);
}

void EnemyCodeTurret_LockOnTarget::WatchTarget(float deltaTime) {
    // A single glimpse resets the count, so only an unbroken loss of sight longer than the limit
    // drops the target.
    elapsedTargetLostTime_ = context->SeesCurrentTarget() ? 0 : elapsedTargetLostTime_ + deltaTime;
    if (elapsedTargetLostTime_ > context->lostTargetDuration) context->LostCurrentTarget();
}

bool EnemyCodeTurret_LockOnTarget::IsInSights(Vec3 offset) const {
    return context->IsRendererVisible() && Length(offset) < context->firingDistance &&
           Dot(Normalized(offset), context->GetForwardDirection()) > context->minFiringDirectionDot;
}

bool EnemyCodeTurret_LockOnTarget::HasWarnedEnough(float deltaTime) {
    // Once served, the delay stays served for the rest of the lock-on, even if the target leaves
    // the sights and returns. Only `begin` resets it.
    if (elapsedShootDelayTime_ >= context->startShootDelay) return true;

    elapsedShootDelayTime_ += deltaTime;
    context->ToggleStartShootIndicator(true);
    return false;
}

bool EnemyCodeTurret_LockOnTarget::IsAttackComing() const {
    const double soon = Time::now() + context->burstWarningDuration;
    // With the defaults, a burst begun at 10 makes the next one due after 12.5, so the warning
    // returns after 12. `canFire_` keeps it on during the burst itself.
    const bool isBurstComing =
        canFire_ || soon > lastStartFiringTime_ + context->firingDuration + context->firingCoolDownDuration;
    const bool isRunComing = std::ranges::any_of(context->lasers, [&](const Ref<LaserWeapon>& laser) {
        return laser->isActivated() ||
               soon > laser->lastActivationTime() + context->laserActivationDuration + context->laserCoolDownDuration;
    });
    // The burst cycle also runs on a turret without guns, so its timing must not raise a warning
    // there.
    return (!context->weapons.empty() && isBurstComing) || isRunComing;
}

// Alternates between firing and cooling down. By default, a burst opened at 10 fires until 11.5,
// and the next opens after 12.5. The frame that opens a burst only records its start, and shots
// begin on the following update.
void EnemyCodeTurret_LockOnTarget::UpdateGuns() {
    const double burstEnd = lastStartFiringTime_ + context->firingDuration;
    if (!canFire_) {
        canFire_ = Time::now() > burstEnd + context->firingCoolDownDuration;
        if (canFire_) lastStartFiringTime_ = Time::now();
        return;
    }

    canFire_ = Time::now() <= burstEnd;
    if (!canFire_) return;

    for (const Ref<ProjectileWeapon>& gun : context->weapons) {
        // The interval is checked per gun, so guns that last fired at different times stay out of
        // step with each other.
        if (Time::now() - gun->lastFiringTime() > context->firingInterval) gun->Fire(gun->firingPoint->forward());
    }
}

void EnemyCodeTurret_LockOnTarget::UpdateLasers() {
    for (const Ref<LaserWeapon>& laser : context->lasers) {
        // The cool-down counts from the planned end of a run, not from the switch-off. By default,
        // a laser lit at 20 may light again only after 24, even if the lock-on ended at 21.
        const double runEnd = laser->lastActivationTime() + context->laserActivationDuration;
        if (!laser->isActivated()) {
            if (Time::now() > runEnd + context->laserCoolDownDuration) laser->Activate();
        } else if (context->laserCoolDownDuration > 0 && Time::now() > runEnd) {
            laser->Deactivate();
        }
    }
}

}  // namespace kova
