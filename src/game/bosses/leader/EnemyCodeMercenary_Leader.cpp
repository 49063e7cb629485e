/*
 * Runs the leader's fight around a state machine. Each tick follows a scripted move, updates the
 * current state, and then does the shared enemy work, locomotion, animation and the watch for
 * shots, stopping early when he has fallen or is hurt. Events such as a shot entering his zone, a
 * new target, an immobilizing effect or death change the state directly. His level is spread over
 * the animator, hammer and crossbow, which must be kept in step with bossLevel when it rises.
 */
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"

#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"
#include "game/bosses/leader/CodeMercenaryLeaderWeapons.h"
#include "game/bosses/leader/EnemyCodeMercenary_LeaderStates.h"
#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(EnemyCodeMercenary_Leader, EnemyCodeMercenary) {
    KOVA_FIELDS(weapon, projectileWeapon, attackIntervalRange, attackRange, startShootDelay, firingDuration,
                chargeAttackStandbyDuration, evadeCooldownDuration, projectileDetectionRange, targetDetectionRange,
                maxEvadeAmount, centerRange, PowerUpActivationEvent, BarrierActivationEvent, powerUpLimitTrigger,
                powerUpDuration, powerUpDelay, bossLevel, cameraDistanceWhenLockedOnTarget, cameraTransitionDuration,
                hidingPoints, powerUpPosition, addCameraLockOnTargetOnStart, onRushAttack, evadeAmount);
    KOVA_METHODS(BeginStandby, StartMovingTo, ToggleRushAttackMode, ActivatePowerUpAura, LockCamera,
                 ChangeCameraDistance, ChangeCameraTarget);
}

Ref<AnimatorController_CodeMercenary_Leader> EnemyCodeMercenary_Leader::leaderAnimator() const {
    return animationController.As<AnimatorController_CodeMercenary_Leader>();
}

// Life

void EnemyCodeMercenary_Leader::OnFirstFrame() {
    // Calls GuardEnemy directly, so anything EnemyCodeMercenary adds to the first frame does not
    // run for the leader, who builds his own state machine next.
    GuardEnemy::OnFirstFrame();
    InitializeStateMachine();
    UpdateAnimator();
    // Needs the state machine built above, because OnTargetDetected changes state only when there
    // is one. A target found earlier would otherwise not start the fight.
    if (currentTarget) OnTargetDetected();
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &EnemyCodeMercenary_Leader::OnEntityModelSet);
        if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }
    // Remembered before ChangeCameraDistance is used, since that goes back to this value when the
    // change is undone.
    if (const auto camera = MainCameraController::instance()) initialCameraDistance = camera->distance;
    if (addCameraLockOnTargetOnStart) LockCamera(true);
    InitializeBossLevel();
}

void EnemyCodeMercenary_Leader::InitializeStateMachine() {
    // Standby is the starting state and goes in through the constructor, which is why it is not in
    // the list below.
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeMercenary_Leader>>(
        *this, std::make_unique<EnemyCodeMercenaryState_Leader_Standby>());
    stateMachine_->AddStates<EnemyCodeMercenaryState_Leader_Evade, EnemyCodeMercenaryState_Leader_Attack,
                             EnemyCodeMercenaryState_Leader_AttackDecision, EnemyCodeMercenaryState_Leader_Shoot,
                             EnemyCodeMercenaryState_Leader_Tired, EnemyCodeMercenaryState_Leader_PowerUp,
                             EnemyCodeMercenaryState_Leader_Hurt, EnemyCodeMercenaryState_Leader_Immobilized,
                             EnemyCodeMercenaryState_Leader_Defeated, EnemyCodeMercenaryState_Leader_RushAttack,
                             EnemyCodeMercenaryState_Leader_ChargeAttack>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyCodeMercenary_Leader::OnStateChanged);
}

// His mind runs on while he is hurt; a scripted move runs beside it, even after his fall.
void EnemyCodeMercenary_Leader::Tick() {
    if (!IsLevelBeingPlayed()) return;

    if (onEventAction) FollowScriptedMove();
    if (isDestroyed() && !onEventAction) return;

    if (stateMachine_) stateMachine_->update(GameTime::deltaTime());
    // While he is hurt the sidestep cooldown, locomotion, animator and shot watch all stand still,
    // unless shouldUpdateWhenHurt lets them run.
    if (isHurt() && !shouldUpdateWhenHurt) return;

    GenericEnemy::Tick();
    UpdateEvadeCooldown();
    // The cooldown is counted before this check; behind it, the time of every skipped frame would
    // be lost.
    if (!shouldRunUpdateInThisFrame) return;

    UpdateLocomotion();
    UpdateAnimator();
    // A shot that was too far off or out of sight when it entered the zone is tried again here
    // until it is dodged, replaced or gone.
    TryEvade(detectedProjectile);
}

void EnemyCodeMercenary_Leader::FollowScriptedMove() {
    // The distance is squared, so he has arrived within about 2.24 units, the root of 5. His
    // velocity is still updated once more in that tick.
    if (LengthSquared(position() - eventTargetPosition) < 5) onEventAction = false;
    UpdateVelocityTowards(eventTargetPosition, runAccel, runSpeed);
}

void EnemyCodeMercenary_Leader::UpdateEvadeCooldown() {
    if (!evadeOnCooldown) return;

    elapsedCooldownTime += Time::delta();
    if (elapsedCooldownTime <= evadeCooldownDuration) return;

    // Set back to zero here so that the next cooldown counts its full length.
    elapsedCooldownTime = 0;
    evadeOnCooldown = false;
}

void EnemyCodeMercenary_Leader::StartMovingTo(Vec3 targetPosition) {
    // A call during an earlier move simply replaces its goal, and Tick steers to the new one until
    // he arrives.
    eventTargetPosition = targetPosition;
    onEventAction = true;
}

void EnemyCodeMercenary_Leader::UpdateAnimator() {
    const auto animator = animationController;
    if (!animator || !animator->isAnimatorActive()) return;

    animator->UpdateGrounded(isGrounded());
    animator->UpdatePlanarSpeed(movementSpeed);
    animator->UpdateSpeed(velocity());
    animator->UpdateFalling(IsFalling());
}

void EnemyCodeMercenary_Leader::BeginStandby() {
    if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Leader_Standby>();
}

// Sidesteps

void EnemyCodeMercenary_Leader::StartEvade(bool getDirection, bool) {
    // Stays set after this call, and while it is set no new shot can start another sidestep.
    isEvading = true;
    Vec3 direction = -forward();
    if (getDirection && powerUpPosition) {
        const Vec3 toCentre = Flat(powerUpPosition->position() - position());
        // Keeps him around the ring at centerRange from powerUpPosition, measured on the flat.
        // With a range of 6, from 8 units away he steps inwards (64 > 36), and from 4 units away
        // outwards. Without that point, or when not asked for a direction, he steps straight back.
        direction = Normalized(LengthSquared(toCentre) > centerRange * centerRange ? toCentre : -toCentre);
    }
    // evadeRight picks only the clip; the push below follows the direction worked out above.
    if (animationController)
        evadeRight ? animationController->TriggerEvadeRight() : animationController->TriggerEvadeLeft();
    ToggleEvadeEffect(true);
    AddForce(direction * evadeForce, ForceMode::Force);
}

bool EnemyCodeMercenary_Leader::EvadeRangedAttack(const Projectile& projectile) const {
    if (hp() <= 0 || isEvading || evadeOnCooldown || !canEvade) return false;

    const Ref<Entity> owner = projectile.ownerEntity;
    // Shots without an owner are ignored like his own, which also means TryEvade has a shooter to
    // turn on. The line of sight is to the shot itself, not to whoever fired it.
    return owner && owner != this && IsTargetInLineOfSight(projectile.object());
}

bool EnemyCodeMercenary_Leader::IsIncomingProjectileInRange(const SceneObject& projectile) const {
    return LengthSquared(projectile.position() - position()) <= projectileDetectionRange * projectileDetectionRange;
}

void EnemyCodeMercenary_Leader::TryEvade(Ref<Projectile> projectile) {
    if (!projectile || !EvadeRangedAttack(*projectile) || !IsIncomingProjectileInRange(projectile->object())) return;

    // Forgotten at once, so the next tick does not answer the same shot again. The parameter is a
    // copy, so clearing the field Tick passes in does not lose the owner needed on the next line.
    detectedProjectile = nullptr;
    SetCurrentTarget(projectile->ownerEntity);
    if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Leader_Evade>();
}

void EnemyCodeMercenary_Leader::OnZoneEnter(Collider& other) {
    const Ref<Projectile> projectile = other.Get<Projectile>();
    // Only things other than projectiles go on to the base handler; a shot is dealt with entirely
    // below.
    if (!projectile) return GenericEnemy::OnZoneEnter(other);

    // Every shot that comes through his guard loses half its push, his own on their way out too; only others' shots
    // are watched for a sidestep, so that one of his own never hides a hero's.
    projectile->WeakenPush(0.5f);
    if (isEvading || evadeOnCooldown || !canEvade || projectile->ownerEntity == this) return;

    // Remembered even if the try below fails, so Tick can repeat it. A newer shot takes the place
    // of an older one.
    detectedProjectile = projectile;
    TryEvade(projectile);
}

void EnemyCodeMercenary_Leader::OnZoneExit(Collider& other) {
    GenericEnemy::OnZoneExit(other);
    // Compared by object, because another shot leaving the zone must not make him forget the one
    // he is watching.
    if (detectedProjectile && &detectedProjectile->object() == &other.object()) detectedProjectile = nullptr;
}

// The fight

void EnemyCodeMercenary_Leader::TriggerTiredness(bool active) {
    BarrierActivationEvent(active);
    if (animationController) animationController->TriggerTiredness(active);
    // Only the start of tiredness changes the state. With false, the barrier event and the
    // animator are told, and the state machine is left where it is.
    if (active && stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Leader_Tired>();
}

void EnemyCodeMercenary_Leader::ToggleRushAttackMode(bool active) {
    onRushAttack = active;
    if (const auto animator = leaderAnimator()) animator->ToggleRushAttack(active);
}

void EnemyCodeMercenary_Leader::StartShoot() {
    if (const auto animator = leaderAnimator()) animator->Crossbow_StartFiring();
}

void EnemyCodeMercenary_Leader::EndShoot() {
    if (const auto animator = leaderAnimator()) animator->Crossbow_EndFiring();
}

bool EnemyCodeMercenary_Leader::IsShooting() const {
    // The answer comes from the animator's flag, which EndShoot leaves set while the animator is
    // not running, so this can stay true after it.
    const auto animator = leaderAnimator();
    return animator && animator->IsCrossbowFiring();
}

// Never once he has fallen: his death takes his strength back, and must not bring the show round again.
bool EnemyCodeMercenary_Leader::ShouldPowerUp() const {
    // The casts matter: whole-number division would give 0 for any wound and set this off at once.
    // With a limit of 0.5 and 1000 hpMax, 500 passes and 501 does not.
    return !IsPowerUp() && !isDestroyed() && float(hp()) / float(hpMax) <= powerUpLimitTrigger;
}

void EnemyCodeMercenary_Leader::InitializeBossLevel() {
    initialBossLevel = bossLevel;
    if (const auto animator = leaderAnimator()) animator->SetWeaponLevel(bossLevel);
    // The weapons take whole levels, so a bossLevel of 1.5 counts as 1 for them, while the
    // animator gets the fraction too.
    if (weapon) weapon->level = int(bossLevel);
    if (projectileWeapon) projectileWeapon->weaponLevel = int(bossLevel);
}

void EnemyCodeMercenary_Leader::ActivatePowerUp() {
    // Every call adds one to each holder's own level. Going from 1 to 2 gives the hammer the first
    // entry of its marker and wave lists and the crossbow its full, swinging fans.
    bossLevel += 1;
    if (const auto animator = leaderAnimator()) animator->SetWeaponLevel(animator->weaponLevel() + 1);
    if (weapon) weapon->level += 1;
    if (projectileWeapon) projectileWeapon->weaponLevel += 1;
    PowerUpActivationEvent();
    if (entityModel) entityModel->TogglePowerUpEffect(true);
}

void EnemyCodeMercenary_Leader::CancelPowerUp() {
    // OnKilled comes here whether or not he had powered up; if he had not, the level is merely set
    // to the value it already has.
    bossLevel = initialBossLevel;
    if (entityModel) entityModel->TogglePowerUpEffect(false);
    ActivatePowerUpAura(false);
}

void EnemyCodeMercenary_Leader::ActivatePowerUpAura(bool active) {
    if (entityModel) entityModel->TogglePowerUpAura(active);
}

// The camera

void EnemyCodeMercenary_Leader::LockCamera(bool shouldLock) {
    const auto camera = MainCameraController::instance();
    if (!camera) return;

    shouldLock ? camera->AddLockedOnTarget(&object(), &object()) : camera->RemoveLockedOnTarget(&object(), &object());
}

void EnemyCodeMercenary_Leader::ChangeCameraDistance(bool change) {
    if (const auto camera = MainCameraController::instance()) {
        camera->ChangeDistance(change ? cameraDistanceWhenLockedOnTarget : initialCameraDistance,
                               cameraTransitionDuration, Ease::OutQuad);
    }
}

void EnemyCodeMercenary_Leader::ChangeCameraTarget(bool change) {
    const auto camera = MainCameraController::instance();
    if (!camera) return;

    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    if (change) {
        camera->SetTarget(&object());
    } else if (player) {
        camera->SetTarget(&player->object());
    }
}

// The model

void EnemyCodeMercenary_Leader::OnEntityModelSet(EntityModel& model) {
    const auto leader = Ref(model).As<CodeMercenaryModel_Leader>();
    // Any other kind of model is ignored altogether, the base class's handling included.
    if (!leader) return;

    entityModel = leader;
    EnemyCodeMercenary::OnEntityModelSet(model);
    meleeWeapon = leader->meleeWeapon;
    rangeWeapon = leader->rangeWeapon;
    // CrossbowWeapon::Fire starts its arrows and firing effect from this point, so it has to
    // follow each change of body.
    if (projectileWeapon) projectileWeapon->firingPoint = leader->crossbowFiringPoint;
}

// Reactions

void EnemyCodeMercenary_Leader::OnKilled(Ref<Entity> attacker) {
    EnemyCodeMercenary::OnKilled(attacker);
    SetCanHit(false);
    StopVelocity();
    CancelForce();
    CancelPowerUp();
    // Entered last, so that the state begins with him at a standstill and his power-up already
    // withdrawn.
    if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Leader_Defeated>();
}

void EnemyCodeMercenary_Leader::OnTargetDetected() {
    GenericEnemy::OnTargetDetected();
    // An invisible or fallen leader still goes through the base handling above but is not drawn
    // into the fight.
    if (stateMachine_ && !invisible() && !isDestroyed())
        stateMachine_->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
}

void EnemyCodeMercenary_Leader::OnStatusEffectAdded(StatusEffect& effect) {
    GuardEnemy::OnStatusEffectAdded(effect);
    // Asked after the base call, so that the effect just added can count.
    if (isImmobilize() && stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Leader_Immobilized>();
}

void EnemyCodeMercenary_Leader::OnEnterPit() {
    // Puts back only his place and facing as they were at the start; health, target and state are
    // not touched here.
    SetPosition(startPosition);
    SetRotation(startRotation);
}

}  // namespace kova
