/*
 * Runs Grax's boss fight by joining a state machine, which picks his moves, to the animator,
 * weapons and effects that carry them out. Each Tick refreshes the opening mark, then either
 * counts down a hurt or stun or updates the states, movement and animator. States start moves
 * through the Trigger methods; the radial pins, the beam and the landing blast wait for animator
 * events, while the linear pins run on a timer. The guard flag ignoreDamageCollision decides
 * whether he can be hurt, and bossLevel selects weapons and blasts. The state machine exists only
 * from OnFirstFrame on, so callbacks that may come earlier test for it.
 */
#include "game/bosses/grax/Enemy_Grax_BossMode.h"

#include "engine/platform/Input.h"
#include "engine/scene/Pool.h"
#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/bosses/grax/Enemy_Grax_States.h"
#include "game/bosses/grax/EntityModel_Grax.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/combat/IllusionaryEntityController.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/weapons/CombatWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/level/hazards/Explosions.h"
#include "game/services/ApplicationInfo.h"

namespace kova {

namespace {

// Maps levels from 1 upwards to list places and clamps at both ends. With two entries, levels 0
// and 1 give the first and level 2 the second; with one entry, level 2 falls back to it. An empty
// list gives null, which callers must handle.
template <class T>
Ref<T> ByLevel(const std::vector<Ref<T>>& list, int bossLevel) {
    if (list.empty()) return nullptr;
    return list[Clamp(bossLevel - 1, 0, int(list.size()) - 1)];
}

}  // namespace

KOVA_TYPE(Enemy_Grax_BossMode, GenericEnemy) {
    KOVA_FIELDS(animationController, entityModelBinder, combatWeapon, illusionaryEntityController, bossLevel,
                pinProjectileWeapons, pinFiringPoint_LeftHand, pinFiringPoint_RightHand, pinFiringPoint_Radial,
                throwPinsLinearDelay, throwPinsLinearInterval, throwPinsLinearCooldownDuration,
                throwPinsLinearAimLookAheadTimeMultiplier, throwPinLinearCountRange, throwPinsRadialProjectileCount,
                throwPinsRadialAngleInterval, throwPinsRadialAimLookAheadTimeMultiplier,
                throwPinsRadialCooldownDuration, meleeAttackCooldownDuration, airDropSmashEffectTemplates,
                airDropSmashEffectOffset, evadeForce, evadeSlowDownTimeScale, evadeSlowDownTimeDuration,
                evadeEffectTemplate, evadeEffectOffset, attackIntervalRange, pursueAttackDistanceMin,
                counterAttackThrowPinsProbability, counterAttackNearDistance, slashBeamWeapon,
                slashBeamCooldownDuration, preAttackIndicator, openingIndicator, openingIndicatorLead,
                preAttackStandbyDuration, hpPercentLeftToPowerUp, powerUpDuration, maxImmobilizeDuration,
                addCameraLockOnTargetOnStart, lastThrowPinHand, elapsedImmobilzeTime);
    KOVA_METHODS(ActivatePowerUp, CancelPowerUp, TogglePlasmaBlades, ToggleElectricField, EnablePerfectEvade,
                 CancelPerfectEvade);
}

// Life

void Enemy_Grax_BossMode::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    if (animationController) {
        animationController->ThrowPinsRadial_ReadyToThrowEvent.Subscribe(
            this, &Enemy_Grax_BossMode::OnThrowPinsRadial_ReadyToThrow);
        animationController->PlasmaSlashBeam_ReadyToSpawnEvent.Subscribe(
            this, &Enemy_Grax_BossMode::OnPlasmaSlashBeam_ReadyToSpawn);
        animationController->AirDropSmashLandedEvent.Subscribe(this, &Enemy_Grax_BossMode::OnAirDropSmashLanded);
    }
    if (entityModelBinder) {
        entityModelBinder->EntityModelSetEvent.Subscribe(this, &Enemy_Grax_BossMode::OnEntityModelSet);
        // The model may have been bound before this subscription, and its event would then be
        // missed, so a model already there is handled by hand.
        if (const auto model = entityModelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }

    InitializeStateMachine();
    UpdateAnimator();
    // A target may already be set by now; its detection is announced here, once the state machine
    // exists.
    if (currentTarget) OnTargetDetected();
    if (addCameraLockOnTargetOnStart) {
        if (const auto camera = MainCameraController::instance()) camera->AddLockedOnTarget(&object(), &object());
    }
}

void Enemy_Grax_BossMode::InitializeStateMachine() {
    // Standby is the state the machine is built with, and the others are added by type.
    // OnStateChanged is subscribed last, so it hears nothing of the setup itself.
    stateMachine_ =
        std::make_unique<AIStateMachine<Enemy_Grax_BossMode>>(*this, std::make_unique<Enemy_Grax_State_Standby>());
    stateMachine_
        ->AddStates<Enemy_Grax_State_Evade, Enemy_Grax_State_ThrowPinsLinear, Enemy_Grax_State_ThrowPinsRadial,
                    Enemy_Grax_State_PlasmaSlashBeam, Enemy_Grax_State_MeleeAttack, Enemy_Grax_State_CounterAttack,
                    Enemy_Grax_State_AttackDecision, Enemy_Grax_State_PowerUp, Enemy_Grax_State_PreAttack,
                    Enemy_Grax_State_Hurt, Enemy_Grax_State_Immobilize, Enemy_Grax_State_Defeated>();
    stateMachine_->onStateChanged.Subscribe(this, &Enemy_Grax_BossMode::OnStateChanged);
}

void Enemy_Grax_BossMode::OnEntityModelSet(EntityModel& model) {
    // A model of another kind makes the cast null. That also drops the previous model, so later
    // blade and field toggles do nothing instead of reaching a model no longer in use.
    entityModel_ = Ref(model).As<EntityModel_Grax>();
    if (!entityModel_) return;

    if (entityModel_->hitboxBinder) entityModel_->hitboxBinder->Initialize(this);
    entityModel_->InitializeElectricFieldDamageTrigger(this);
}

// A long hurt or stun ends in a leap back, with every effect shaken off.
void Enemy_Grax_BossMode::Tick() {
    if (!IsLevelBeingPlayed() || isDestroyed() || !stateMachine_) return;

    // Has to come before the hurt branch, which returns early; otherwise the mark would stay lit
    // through a hurt or stun.
    ShowOpening();

    // Hurt and stun share one timer, so a stun that follows a hurt without a free frame between
    // them goes on counting. With a limit of 3, two seconds of hurt leave one second of stun.
    // Meanwhile the states, the movement and the base Tick stand still.
    if (isHurt() || isImmobilize()) {
        elapsedImmobilzeTime += Time::delta();
        if (elapsedImmobilzeTime <= maxImmobilizeDuration) return;

        elapsedImmobilzeTime = 0;
        // Hurt and effects are cleared before the leap: if either lasted, the next Tick would
        // enter this branch again and the evade state would get no update.
        CancelHurt();
        if (statusEffectController) statusEffectController->ClearAll();
        stateMachine_->changeState<Enemy_Grax_State_Evade>();
        return;
    }

    elapsedImmobilzeTime = 0;
    GenericEnemy::Tick();
    stateMachine_->update(GameTime::deltaTime());
    UpdateMovement();
    UpdateAnimator();
    UseDebugKeys();
}

// His shimmer alone is hard to read in the middle of a fight, so his openings are marked as well, for as long as a
// blow begun then would still land. A blow that counts ends the opening, and the mark goes with it at once: the hurt
// it leaves him in is over before a yoyo thrown then would reach him, and that throw would pass through him and set
// off his counter.
void Enemy_Grax_BossMode::ShowOpening() {
    if (!openingIndicator) return;

    // The time left counts only while the state that reported it is still current, so a value left
    // by an earlier attack can't hide the mark. With a lead of 0.25, the mark goes out once a
    // quarter of a second or less remains. A set openingState_ also implies that the state machine
    // exists.
    const bool isClosing =
        openingState_ && openingState_ == stateMachine_->currentState() && openingTimeLeft_ <= openingIndicatorLead;
    const bool isHeldByABlow = stateMachine_ && stateMachine_->IsIn<Enemy_Grax_State_Hurt>();
    const bool isOpen = hp() > 0 && !ignoreDamageCollision && !invulnerable && !isHeldByABlow && !isClosing;
    // Switched only on a change, as this runs every frame.
    if (openingIndicator->isActive() != isOpen) openingIndicator->SetActive(isOpen);
}

void Enemy_Grax_BossMode::UpdateAnimator() {
    if (!animationController || !animationController->isAnimatorActive() || !animationController->isEnabled()) return;

    animationController->UpdateGrounded(isGrounded());
    animationController->UpdatePlanarSpeed(Length(Flat(velocity())));
    animationController->UpdateSpeed(velocity());
    animationController->UpdateFalling(IsFalling());
}

bool Enemy_Grax_BossMode::IsFalling() const {
    // Either velocity pointing down is enough, since he may be moved by the rigidbody or by his
    // own velocity.
    return !isGrounded() && ((rigidbody && rigidbody->velocity().y < 0) || velocity().y < 0);
}

void Enemy_Grax_BossMode::UseDebugKeys() {
    if (!ApplicationInfo::IsDebug) return;

    // These keys jump straight into the attacks and skip the telegraph that StartAttackStandby
    // goes through.
    if (Input::WentDown(Key::Digit1)) stateMachine_->changeState<Enemy_Grax_State_ThrowPinsLinear>();
    if (Input::WentDown(Key::Digit2)) {
        TriggerThrowPinsRadial();
        stateMachine_->changeState<Enemy_Grax_State_ThrowPinsRadial>();
    }
    if (Input::WentDown(Key::Digit3)) stateMachine_->changeState<Enemy_Grax_State_MeleeAttack>();
    if (Input::WentDown(Key::Digit4)) stateMachine_->changeState<Enemy_Grax_State_PowerUp>();
}

// Taken away in the middle of a leap, he would leave the whole game in slow motion.
void Enemy_Grax_BossMode::OnDeactivated() {
    GenericEnemy::OnDeactivated();
    // The flag is read and cleared in one step, so time is reset once, and only if his own leap
    // slowed it.
    if (std::exchange(isSlowingDownTime_, false)) {
        if (const auto game = GameManager::instance()) game->ResetTimeScale();
    }
    StopVelocity();
    UpdateAnimator();
}

void Enemy_Grax_BossMode::OnVisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnVisible(sender);
    SetAnimatorEnabled(true);
}

void Enemy_Grax_BossMode::OnInvisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnInvisible(sender);
    SetAnimatorEnabled(false);
}

void Enemy_Grax_BossMode::SetAnimatorEnabled(bool enabled) {
    if (animationController && animationController->animator) animationController->animator->SetEnabled(enabled);
}

void Enemy_Grax_BossMode::OnGameCompletedOrGameOver() {
    GenericEnemy::OnGameCompletedOrGameOver();
    if (stateMachine_) stateMachine_->changeState<Enemy_Grax_State_Standby>();
}

void Enemy_Grax_BossMode::ResetStats() {
    GenericEnemy::ResetStats();
    // The target is dropped before the state change, so Standby is entered without one.
    LostCurrentTarget();
    if (stateMachine_) stateMachine_->changeState<Enemy_Grax_State_Standby>();
}

void Enemy_Grax_BossMode::OnEnterPit() {
    // A pit puts him back at his starting place and facing; the base class's handling is not
    // called.
    SetPosition(startPosition);
    SetRotation(startRotation);
}

void Enemy_Grax_BossMode::StopVelocity() {
    GenericEnemy::StopVelocity();
    SetVelocity(kZero);
    // Passes the zero speed on at once. Where no Tick follows, as after deactivation, the animator
    // would otherwise keep the last speed it was given.
    UpdateAnimator();
}

// Queries

bool Enemy_Grax_BossMode::ShouldPowerUp() const {
    // Level 2 fails the first test, so he can't power up again while powered up. The casts keep
    // the fraction: 25 of 100 health gives 0.25, which is within the default 0.3.
    return bossLevel <= 1 && float(hp()) / float(hpMax) <= hpPercentLeftToPowerUp;
}

Vec3 Enemy_Grax_BossMode::AimPoint(float lookAheadTimeMultiplier) const {
    // Needs a current target. One moving at 6 units a second, with a frame of 1/60 s and a
    // multiplier of 5, is led by half a unit. The lead grows with the frame time.
    return currentTarget->position() + currentTarget->velocity() * GameTime::deltaTime() * lookAheadTimeMultiplier;
}

bool Enemy_Grax_BossMode::IsCurrentTargetImmobilized() const { return currentTarget && currentTarget->isImmobilize(); }

float Enemy_Grax_BossMode::SquaredDistanceToTarget() const {
    // Needs a current target. The result is squared, so compare it with a squared range: a
    // distance of 8 becomes 64.
    return LengthSquared(PlanarOffsetTo(currentTarget->position()));
}

// For his states

void Enemy_Grax_BossMode::StartAttackStandby(AIStateType nextAttackStateType) {
    // Stored before the change, so the chosen attack is already there when PreAttack is entered.
    selectedAttackStateType_ = nextAttackStateType;
    stateMachine_->changeState<Enemy_Grax_State_PreAttack>();
}

void Enemy_Grax_BossMode::ShowPreAttackIndicator() {
    if (preAttackIndicator) preAttackIndicator->SetActive(true);
}

void Enemy_Grax_BossMode::EnablePerfectEvade() {
    // The flag lets blows pass and the illusion shows it. The two are switched together, so that
    // his look matches whether he can be hurt; ShowOpening reads the flag as well.
    ignoreDamageCollision = true;
    TurnIllusionary();
}

void Enemy_Grax_BossMode::CancelPerfectEvade() {
    ignoreDamageCollision = false;
    CancelIllusionary();
}

void Enemy_Grax_BossMode::StayOpen(float timeLeft) {
    CancelPerfectEvade();
    // Remembers which state the time belongs to. The opening has to report again each frame,
    // because nothing here counts the time down.
    openingState_ = stateMachine_->currentState();
    openingTimeLeft_ = timeLeft;
}

void Enemy_Grax_BossMode::TurnIllusionary() {
    if (illusionaryEntityController) illusionaryEntityController->TurnIllusionary();
}

// The openings call this every frame; a ghost that is already gone needs no new materials.
void Enemy_Grax_BossMode::CancelIllusionary() {
    if (illusionaryEntityController && illusionaryEntityController->isIllusionary())
        illusionaryEntityController->CancelIllusionary();
}

void Enemy_Grax_BossMode::StartEvade() {
    if (animationController) animationController->TriggerEvade();
    // Runs beside the leap, so the push and the effect below start in the same frame and don't
    // wait for the slow motion to end.
    Start(SlowDownTime());
    AddForce(-forward() * evadeForce, ForceMode::Force);
    SpawnEffect(evadeEffectTemplate, position() + evadeEffectOffset);
}

Routine Enemy_Grax_BossMode::SlowDownTime() {
    // Tells OnDeactivated that the time scale is his to restore if he is taken away before the
    // wait ends.
    isSlowingDownTime_ = true;
    Time::SetScale(evadeSlowDownTimeScale);
    // With the defaults, 0.02 s at a scale of 0.1 lasts about 0.2 s of real time.
    co_await Seconds(evadeSlowDownTimeDuration);
    isSlowingDownTime_ = false;
    if (const auto game = GameManager::instance()) game->ResetTimeScale();
}

void Enemy_Grax_BossMode::ActivatePowerUp() {
    // The level alone switches the pin weapon and the landing blast, since both are looked up at
    // the moment of use.
    bossLevel = 2;
    if (entityModel_) entityModel_->TogglePowerUpEffect(true);
}

void Enemy_Grax_BossMode::CancelPowerUp() {
    bossLevel = 1;
    if (entityModel_) entityModel_->TogglePowerUpEffect(false);
}

void Enemy_Grax_BossMode::TogglePlasmaBlades(bool active) {
    if (entityModel_) entityModel_->TogglePlasmaBlades(active);
}

void Enemy_Grax_BossMode::ToggleElectricField(bool active) {
    if (entityModel_) entityModel_->ToggleElectricField(active);
}

// Pins and the beam

void Enemy_Grax_BossMode::TriggerThrowPinsLinear() {
    // Stopping the running throw drops a pin still waiting for its delay. Throws must therefore
    // start further apart than throwPinsLinearDelay; the default interval of 0.3 s leaves room for
    // the 0.2 s delay.
    throwPinsLinearRoutine_.Stop();
    throwPinsLinearRoutine_ = Start(ThrowPinsLinear());
}

Routine Enemy_Grax_BossMode::ThrowPinsLinear() {
    const int hand = -lastThrowPinHand;
    // Saved before the wait, so a throw cancelled during the delay still passes the turn to the
    // other hand. From the initial 1, the first throw is -1, left, and the second 1, right.
    lastThrowPinHand = hand;
    if (animationController) animationController->TriggerThrowPinsLinear(hand);
    // The pin leaves on this timer. The clip's own ready event for linear throws is not subscribed
    // to in this class; handling both would fire two pins per throw.
    co_await Seconds(throwPinsLinearDelay);
    OnThrowPinsLinear_ReadyToThrow(hand);
}

void Enemy_Grax_BossMode::OnThrowPinsLinear_ReadyToThrow(int hand) {
    // Anything not below zero counts as the right hand. A missing firing point skips the pin,
    // though the animation still plays.
    const Ref<SceneObject>& point = hand < 0 ? pinFiringPoint_LeftHand : pinFiringPoint_RightHand;
    if (point) FirePinProjectile(point->position(), point->rotation());
}

void Enemy_Grax_BossMode::TriggerThrowPinsRadial() {
    // Starts the animation only. The fan is fired by OnThrowPinsRadial_ReadyToThrow when the clip
    // reports that it is ready.
    if (animationController) animationController->TriggerThrowPinsRadial();
}

void Enemy_Grax_BossMode::TriggerPlasmaSlashBeam() {
    if (animationController) animationController->TriggerPlasmaSlashBeam();
}

Ref<ProjectileWeapon> Enemy_Grax_BossMode::GetPinProjectileWeapon() const {
    return ByLevel(pinProjectileWeapons, bossLevel);
}

// The pin flies along the rotation it is given, wherever the weapon's firing point faced before.
void Enemy_Grax_BossMode::FirePinProjectile(Vec3 position, Quat rotation) {
    const Ref<ProjectileWeapon> weapon = GetPinProjectileWeapon();
    if (!weapon || !weapon->firingPoint) return;

    // Each call moves the weapon's own firing point, which then stays where the last pin left. It
    // has to be placed before Fire.
    weapon->firingPoint->SetPosition(position);
    weapon->firingPoint->SetRotation(rotation);
    weapon->Fire(rotation * kForward);
}

void Enemy_Grax_BossMode::OnThrowPinsRadial_ReadyToThrow() {
    if (!pinFiringPoint_Radial) return;

    const int count = throwPinsRadialProjectileCount;
    const float interval = float(throwPinsRadialAngleInterval);
    const Vec3 ahead = pinFiringPoint_Radial->forward();
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the firing point's forward direction. Five pins at 10 degrees leave
        // at -20, -10, 0, 10 and 20; four would leave at -15, -5, 5 and 15, with none straight
        // ahead.
        const float angle = float(i) * interval - interval * 0.5f * float(count - 1);
        const Vec3 direction = Euler(0, angle, 0) * ahead;
        FirePinProjectile(pinFiringPoint_Radial->position(), LookRotation(direction));
    }
}

void Enemy_Grax_BossMode::OnPlasmaSlashBeam_ReadyToSpawn() {
    if (slashBeamWeapon) slashBeamWeapon->Fire();
}

void Enemy_Grax_BossMode::OnAirDropSmashLanded() {
    const Ref<ExplosionObject> blast = ByLevel(airDropSmashEffectTemplates, bossLevel);
    if (!blast) return;

    Pool::Create(&blast->object());
    const Ref<ExplosionObject> explosion = Pool::Spawn(blast, position() + airDropSmashEffectOffset, rotation());
    // The owner is set on the spawned blast and not on the template, which other spawns share.
    explosion->ownerEntity = this;
}

// Reactions

void Enemy_Grax_BossMode::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    GenericEnemy::OnHurt(attacker, shouldCancelAction);
    // A blow that doesn't cancel actions, or a hurt without duration, goes through the base
    // handling but leaves his current move running.
    if (!animationController || !shouldCancelAction || hurtDuration <= 0) return;

    animationController->StartHurt();
    // The weapon is cancelled along with the state, so an interrupted combo doesn't carry on into
    // the hurt.
    if (combatWeapon) combatWeapon->Cancel();
    if (stateMachine_) stateMachine_->changeState<Enemy_Grax_State_Hurt>();
}

void Enemy_Grax_BossMode::OnDamagePassedBy(Ref<Entity> attacker) {
    GenericEnemy::OnDamagePassedBy(attacker);
    // While hurt or stunned he can't dodge; the way out then is the time limit in Tick. A combo
    // under way is not broken off for a leap either.
    if (!stateMachine_ || isDestroyed() || isHurt() || isImmobilize()) return;
    if (animationController && animationController->IsAttacking()) return;

    stateMachine_->changeState<Enemy_Grax_State_Evade>();
}

void Enemy_Grax_BossMode::OnStatusEffectAdded(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectAdded(effect);
    // This tests his condition, not the new effect, so a harmless effect added during a stun
    // enters Immobilize again. elapsedImmobilzeTime is not restarted by it, so stacked effects
    // can't hold him past the limit.
    if (!isImmobilize()) return;

    // Tick skips UpdateMovement during a stun, so his speed is cleared here.
    StopVelocity();
    if (stateMachine_) stateMachine_->changeState<Enemy_Grax_State_Immobilize>();
}

void Enemy_Grax_BossMode::OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) {
    // Contacts while he is hurt, or with an invisible entity, are dropped before the base class
    // sees them.
    if (isHurt() || entity.invisible()) return;

    GenericEnemy::OnCollidedWithEntity(entity, contactPoint);
    // Touching the player starts the chase only if he has no target yet; an existing one is kept.
    if (!currentTarget && dynamic_cast<PlayerEntity*>(&entity)) SetCurrentTarget(entity);
}

void Enemy_Grax_BossMode::OnKilled(Ref<Entity> attacker) {
    GenericEnemy::OnKilled(attacker);
    SetCanHit(false);
    StopVelocity();
    // Clearing the speed alone could leave the push of a leap still acting on him.
    CancelForce();
    CancelPowerUp();
    CancelIllusionary();
    if (stateMachine_) stateMachine_->changeState<Enemy_Grax_State_Defeated>();
    // Updates the mark at once instead of leaving it to a later Tick, which returns early when he
    // is destroyed or the level is no longer being played.
    ShowOpening();
}

}  // namespace kova
