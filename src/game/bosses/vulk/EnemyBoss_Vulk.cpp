/*
 * Carries out Vulk's fight: his movement, attacks, barrier, damage and berserk form, while the
 * states of his state machine decide what comes next. While the fight runs, each tick finds a
 * target, updates the machine, steers a dash and then moves him. Attacks and form changes start a
 * clip, and the clip's events come back through the animation controller to raise the barrier,
 * release the blast and wave, open the smash hitbox or swap his materials. `isBerserk` picks
 * between the paired _Normal and _Berserk settings, and `speedMultiplier` is shared by walking,
 * dashing and the animator's speed.
 */
#include "game/bosses/vulk/EnemyBoss_Vulk.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "game/bosses/vulk/AnimationController_Vulk.h"
#include "game/bosses/vulk/EnemyBoss_VulkStates.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/Barrier.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

namespace {

// The square of 0.01 units: a shorter step is not sent to the mover. At 60 frames a second that
// means speeds below 0.6 units a second.
constexpr float kShortestStepSquared = 0.0001f;
constexpr float kLevelImpulse = 0.1f;

}  // namespace

KOVA_TYPE(EnemyBoss_Vulk, GenericEnemy) {
    KOVA_FIELDS(animationController, mover, slameCountRange_Normal, slameCountRange_Berserk, slameInterval_Normal,
                slameInterval_Berserk, slamWaveTemplate_Normal, slamWaveTemplate_Berserk, slamWaveOffset,
                slamAttackEffectTemplate_Normal, slamAttackEffectTemplate_Berserk, slamAttackEffectOffset,
                dashPrepareDuration_Normal, dashPrepareDuration_Berserk, dashDuration_Normal, dashDuration_Berserk,
                dashEffect_Normal, dashEffect_Berserk, dashChargeEffect, dashSmashHitBox_Normal,
                dashSmashHitBox_Berserk, dashSmashHitboxActivationWindow, dashSmashUnleashEffectTemplate_Normal,
                dashSmashUnleashEffectTemplate_Berserk, dashDamageTrigger_Normal, dashDamageTrigger_Berserk,
                dashSmashUnleashEffectOffset, hasBarrier, barrier, barrierRegenerateDuration,
                receivedDamagePercentToActivateBarrier, hpPercentLeftToTurnBerserk, berserkAttackMultiplier,
                berserkSpeedMultiplier, berserkEffect, materials_NormalForm, materials_BerserkForm, walkAccel, maxSpeed,
                dashAccel, speedDampingMultiplier, paralyzedSpeedMultiplier, minSpeedToSlowDownForFastCollision,
                minCollisionImpulseToSlowDown, speedMultiplierAfterFastCollision, slamAttackRange, dashAttackRange,
                slamAttackProbability, dashAttackProbability, defeatedSound, addCameraLockOnTargetOnStart,
                shouldCancelActionOnHurt, idleDurationWhenGameRecontinued, isMoving, isBerserk, isDashing,
                dashHitTarget, receivedDamageWhenBarrierDestroyed);
    KOVA_METHODS(Idle, SlamAttack, DashAttack, ActivateBarrier, TurnIntoBerserkForm, RevertToNormalForm, Punch, Defend,
                 DefendBreakOut);
}

// Life

void EnemyBoss_Vulk::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    if (addCameraLockOnTargetOnStart) {
        if (const auto camera = MainCameraController::instance()) camera->AddLockedOnTarget(&object(), &object());
    }

    // The machine exists only from here on, so code that can run earlier, such as Tick and
    // ApplyDamage, checks it for null. Standby is handed over as the first state; the others are
    // added by type so that changeState can reach them.
    stateMachine_ = std::make_unique<AIStateMachine<EnemyBoss_Vulk>>(*this, std::make_unique<EnemyBoss_Vulk_Standby>());
    stateMachine_->AddStates<EnemyBoss_Vulk_Idle, EnemyBoss_Vulk_ActivateBarrier, EnemyBoss_Vulk_AttackDecision,
                             EnemyBoss_Vulk_DashAttack, EnemyBoss_Vulk_PursueTarget, EnemyBoss_Vulk_SlamAttack,
                             EnemyBoss_Vulk_TurnBerserk>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyBoss_Vulk::OnStateChanged);

    if (animationController) {
        animationController->ReadyToActivateBarrierEvent.Subscribe(this, &EnemyBoss_Vulk::OnReadyToActivateBarrier);
        animationController->ReadyToTurnBerserkEvent.Subscribe(this, &EnemyBoss_Vulk::OnReadyToTurnBerserk);
        animationController->SlamHitGroundEvent.Subscribe(this, &EnemyBoss_Vulk::OnSlamHitGround);
        animationController->DashAttackSmashHitEvent.Subscribe(this, &EnemyBoss_Vulk::OnDashAttackSmashHit);
    }
    if (barrier) barrier->DeathEvent.Subscribe(this, &EnemyBoss_Vulk::OnBarrierBreak);
    // The hitboxes and triggers of both forms are subscribed now, because he can change form in
    // mid-fight and nothing subscribes again then.
    for (const Ref<HitBox>& hitbox : {dashSmashHitBox_Normal, dashSmashHitBox_Berserk}) {
        if (hitbox) hitbox->HitTargetEvent.Subscribe(this, &EnemyBoss_Vulk::OnHitBoxHitTarget);
    }
    for (const Ref<DamageTrigger>& trigger : {dashDamageTrigger_Normal, dashDamageTrigger_Berserk}) {
        if (trigger) trigger->EntityDamagedEvent.Subscribe(this, &EnemyBoss_Vulk::OnDashHitTarget);
    }
    if (const auto game = GameManager::instance()) {
        game->GameReContinuedAndStartedEvent.Subscribe(this, &EnemyBoss_Vulk::OnGameReContinuedAndStarted);
    }
}

void EnemyBoss_Vulk::OnTornDown() {
    GenericEnemy::OnTornDown();
    // Mirrors the subscription made in OnFirstFrame. The GameManager is reached through its
    // instance and is not part of him, so he takes himself off its event when he is torn down.
    if (const auto game = GameManager::instance()) {
        game->GameReContinuedAndStartedEvent.Unsubscribe(this, &EnemyBoss_Vulk::OnGameReContinuedAndStarted);
    }
}

// Scripted events do not hold him: one of his fights is played inside an event.
void EnemyBoss_Vulk::Tick() {
    // After a continue he stands still for `idleDurationWhenGameRecontinued`, 1 second by default,
    // counted from the time stored by OnGameReContinuedAndStarted.
    if (IsLevelBeingPlayed() && !isDestroyed() && stateMachine_ &&
        Time::now() - gameReContinuedTime >= idleDurationWhenGameRecontinued) {
        // Runs before the machine, whose states read `currentTarget` in this same frame. The
        // selected hero fills in when nothing is detected.
        DetectCurrentTarget();
        if (!currentTarget) {
            if (const auto squad = PlayerCharactersManager::instance()) currentTarget = squad->selectedPlayer();
        }
        // The order matters: a state may set the velocity, SteerDash adds to it, and
        // UpdateMovement then damps, caps and applies the result.
        stateMachine_->update(GameTime::deltaTime());
        SteerDash();
        UpdateMovement();
    }
    // Kept outside the condition above, so the graph still gets a value while he is held back.
    // Dashing does not count as walking: it leaves `isMoving` false and sends 0.
    if (animationController) animationController->UpdateMovementSpeed(isMoving ? Length(velocity()) : 0.f);
}

void EnemyBoss_Vulk::SteerDash() {
    if (!isDashing) return;

    Vec3 direction = forward();
    // The pull towards the target is weighed against his own heading by `speedMultiplier`. With
    // the target straight to his right, a multiplier of 1 steers him 45 degrees off his heading
    // and the berserk 2 about 63. If the locked target is gone he pushes straight ahead.
    if (dashLockOnTarget) direction += Normalized(PlanarOffsetTo(dashLockOnTarget->position())) * speedMultiplier;
    SetVelocity(velocity() + Normalized(direction) * dashAccel * speedMultiplier * GameTime::deltaTime());
}

void EnemyBoss_Vulk::UpdateMovement() {
    // Brakes him once he neither walks nor dashes: at 0.8 a speed of 10 falls to 8, then 6.4, on
    // successive frames.
    if (!isMoving && !isDashing) SetVelocity(velocity() * speedDampingMultiplier);
    // Applied before the step is worked out, so acceleration gathered by a dash cannot carry him
    // faster than `maxSpeed`.
    if (Length(velocity()) > maxSpeed) SetVelocity(Normalized(velocity()) * maxSpeed);
    if (!mover) return GenericEnemy::UpdateMovement();

    const Vec3 step = velocity() * GameTime::deltaTime();
    if (LengthSquared(step) < kShortestStepSquared) return;

    // The mover may shift him up or down while it resolves the step; putting the old height back
    // keeps this movement level.
    const float height = position().y;
    mover->Move(step);
    SetPosition(WithY(position(), height));
}

void EnemyBoss_Vulk::OnGameReContinuedAndStarted() { gameReContinuedTime = Time::now(); }

// Queries

float EnemyBoss_Vulk::SquaredDistanceToTarget() const {
    // Infinity makes each "nearer than" test fail when there is no target, so callers need no
    // special value for it.
    return currentTarget ? LengthSquared(PlanarOffsetTo(currentTarget->position()))
                         : std::numeric_limits<float>::infinity();
}

bool EnemyBoss_Vulk::IsCurrentTargetWithinAttackRange() const {
    // Compares squares, so no root is needed. With ranges of 7 and 10 the larger one counts: at
    // distance 9, 81 < 100 is in range, while exactly 10 is not.
    return currentTarget && SquaredDistanceToTarget() < GetAttackRange() * GetAttackRange();
}

bool EnemyBoss_Vulk::ShouldActivateBarrier() const {
    if (!hasBarrier || !barrier || IsBarrierActivated() || isBerserk) return false;

    // Either enough time since the last break or enough lost health brings it back. The break time
    // starts at minus infinity, so the first barrier is due at once. With `hpMax` 1000 and a share
    // of 0.1, losing 101 health raises it early, losing 100 does not.
    return Time::now() - lastBarrierBreakTime > barrierRegenerateDuration ||
           receivedDamageWhenBarrierDestroyed / float(hpMax) > receivedDamagePercentToActivateBarrier;
}

bool EnemyBoss_Vulk::ShouldTurnBerserk() const {
    // The casts matter: an integer division would give 0 for any health below the maximum and turn
    // him at the first wound. With 1000 health and a share of 0.3 he turns at 300, not at 301.
    return !isBerserk && float(hp()) / float(hpMax) <= hpPercentLeftToTurnBerserk;
}

bool EnemyBoss_Vulk::IsBarrierActivated() const { return barrier && barrier->object().isActive(); }

bool EnemyBoss_Vulk::IsReady() const { return isGrounded() && !(shouldCancelActionOnHurt && isHurt()); }

int EnemyBoss_Vulk::CurrentSlamCount() const {
    // Draws a new number on every call, so a caller that needs one count for a whole attack has to
    // keep the result.
    return isBerserk ? slameCountRange_Berserk.GetRandomValue() : slameCountRange_Normal.GetRandomValue();
}

// Actions

void EnemyBoss_Vulk::Idle() {
    isMoving = false;
    isDashing = false;
    // The idle clip is held back while he is hurt, so that it does not cut off the hurt clip
    // started by ApplyDamage.
    if (animationController && !(shouldCancelActionOnHurt && isHurt())) animationController->Idle();
}

void EnemyBoss_Vulk::SlamAttack() {
    // He is turned towards the target as each slam begins; the wave later leaves along his heading
    // at the moment of impact.
    if (currentTarget) SetLookRotation(currentTarget->position(), object(), true);
    if (animationController) animationController->SlamAttack();
}

void EnemyBoss_Vulk::DashAttack() {
    // Returns at once and leaves the dash to its own routine. The dash state follows its progress
    // through the animator's tag.
    if (currentTarget) Start(DashRoutine(&currentTarget->object()));
}

Routine EnemyBoss_Vulk::DashRoutine(Ref<SceneObject> target) {
    PrepareDashAttack();
    // The wind-up keeps turning him to the target until the last frame. `target` is checked each
    // time because it may disappear between frames.
    for (float elapsed = 0; elapsed < (isBerserk ? dashPrepareDuration_Berserk : dashPrepareDuration_Normal);) {
        elapsed += GameTime::deltaTime();
        if (target) LookAt(target->position(), true);
        co_await NextFrame();
    }
    StartDashAttack();
    for (float elapsed = 0; elapsed < (isBerserk ? dashDuration_Berserk : dashDuration_Normal);) {
        elapsed += GameTime::deltaTime();
        // Hitting a player sets `dashHitTarget` through the damage trigger and brings the smash
        // forward; otherwise the dash runs its full duration.
        if (dashHitTarget) break;
        co_await NextFrame();
    }
    DashAttackSmash();
}

void EnemyBoss_Vulk::PrepareDashAttack() {
    if (dashChargeEffect) dashChargeEffect->SetActive(true);
    if (animationController) animationController->PrepareDashAttack();
}

void EnemyBoss_Vulk::StartDashAttack() {
    isDashing = true;
    // Cleared here, or a hit from the previous dash would end this one on its first pass.
    dashHitTarget = false;
    // The dash keeps this target even if DetectCurrentTarget picks another one while it is under
    // way.
    dashLockOnTarget = currentTarget;
    if (dashChargeEffect) dashChargeEffect->SetActive(false);
    if (const auto effect = isBerserk ? dashEffect_Berserk : dashEffect_Normal) effect->SetActive(true);
    if (animationController) animationController->StartDashAttack();
}

void EnemyBoss_Vulk::DashAttackSmash() {
    isDashing = false;
    if (const auto effect = isBerserk ? dashEffect_Berserk : dashEffect_Normal) effect->SetActive(false);
    if (animationController) animationController->DashAttackSmash();
}

void EnemyBoss_Vulk::CancelDashAttack() {
    // Switches off both the charge and the dash effect, as a dash may be cut short in either
    // phase. It reads `isBerserk`, so call it before the form is changed.
    if (dashChargeEffect) dashChargeEffect->SetActive(false);
    if (const auto effect = isBerserk ? dashEffect_Berserk : dashEffect_Normal) effect->SetActive(false);
}

void EnemyBoss_Vulk::ActivateBarrier() {
    if (animationController) animationController->ActivateBarrier();
}

void EnemyBoss_Vulk::Punch() {
    if (animationController) animationController->Punch();
}

void EnemyBoss_Vulk::Defend() {
    if (animationController) animationController->Defend();
}

void EnemyBoss_Vulk::DefendBreakOut() {
    if (animationController) animationController->DefendBreakOut();
}

Routine EnemyBoss_Vulk::ActivateHitbox(Ref<HitBox> hitbox, float duration) {
    if (!hitbox) co_return;

    hitbox->object().SetActive(true);
    co_await Seconds(duration);
    // Checked again because the hitbox may have gone during the wait.
    if (hitbox) hitbox->object().SetActive(false);
}

// Berserk form

void EnemyBoss_Vulk::TurnIntoBerserkForm() {
    // The numbers change at once, but his looks wait for the clip, whose event reaches
    // ToggleBerserkAppearance. Setting the flag first also makes ShouldTurnBerserk and
    // ShouldActivateBarrier answer false from now on.
    isBerserk = true;
    attackMultiplier = berserkAttackMultiplier;
    speedMultiplier = berserkSpeedMultiplier;
    if (!animationController) return;

    animationController->TurnBerserk();
    animationController->SetAnimatorSpeed(speedMultiplier);
}

void EnemyBoss_Vulk::RevertToNormalForm() {
    isBerserk = false;
    attackMultiplier = 1;
    speedMultiplier = 1;
    if (animationController) animationController->SetAnimatorSpeed(1);
    // No clip leads back to the normal form, so the looks are changed here directly.
    ToggleBerserkAppearance();
}

void EnemyBoss_Vulk::ToggleBerserkAppearance() {
    if (berserkEffect) berserkEffect->SetActive(isBerserk);
    const auto& materials = isBerserk ? materials_BerserkForm : materials_NormalForm;
    if (mainRenderer && !materials.empty()) mainRenderer->SetMaterials(materials);
}

void EnemyBoss_Vulk::OnReadyToTurnBerserk() { ToggleBerserkAppearance(); }

// Barrier

void EnemyBoss_Vulk::OnReadyToActivateBarrier() {
    if (!barrier) return;

    // The barrier goes up at this point in the clip, not when ActivateBarrier starts it, so he can
    // still be hurt until then. Its stats are restored before it is shown, and the count of lost
    // health starts over.
    barrier->ResetStats();
    barrier->object().SetActive(true);
    receivedDamageWhenBarrierDestroyed = 0;
}

void EnemyBoss_Vulk::OnBarrierBreak(Entity&, Ref<Entity>) {
    barrier->object().SetActive(false);
    // Starts the wait for the next barrier. The count of lost health is still 0 here, since
    // ApplyDamage let nothing through while the barrier was up, so neither condition for raising
    // it holds right after a break.
    lastBarrierBreakTime = Time::now();
}

// Damage

bool EnemyBoss_Vulk::IgnoresHits() const {
    if (isDestroyed()) return true;
    if (!shouldCancelActionOnHurt || !stateMachine_) return false;

    // These two states shrug off hits only when hurt would cancel his actions; otherwise hits land
    // but do not interrupt him.
    return stateMachine_->IsIn<EnemyBoss_Vulk_TurnBerserk>() || stateMachine_->IsIn<EnemyBoss_Vulk_DashAttack>();
}

void EnemyBoss_Vulk::ApplyDamage(const Damage& damage) {
    if (IgnoresHits() || IsBarrierActivated()) return;

    const int before = hp();
    GenericEnemy::ApplyDamage(damage);
    // Counts the health really lost, after whatever the base class made of the damage, rather than
    // the amount in `damage`.
    receivedDamageWhenBarrierDestroyed += float(before - hp());
    if (!shouldCancelActionOnHurt || hp() < 1) return;

    if (animationController) animationController->StartHurt();
    // Leaving the current state is what cancels the action: the end() of an attack state stops its
    // routine. A killing blow has returned above, so it cannot replace the defeat clip with the
    // hurt clip.
    if (stateMachine_) stateMachine_->changeState<EnemyBoss_Vulk_Standby>();
}

void EnemyBoss_Vulk::AddForce(Vec3 force, ForceMode mode) {
    if (!IgnoresHits()) GenericEnemy::AddForce(force, mode);
}

void EnemyBoss_Vulk::OnSlamHitGround() {
    const auto& blast = isBerserk ? slamAttackEffectTemplate_Berserk : slamAttackEffectTemplate_Normal;
    if (blast) {
        const Ref<ExplosionObject> explosion = Pool::Spawn(blast, position() + slamAttackEffectOffset);
        explosion->ownerEntity = this;
        explosion->shouldDamageOwnerEntity = false;
        // Scaled from the template's damage, not the spawned object's, so a reused instance cannot
        // be multiplied twice. A template damage of 20 becomes 40 at a multiplier of 2.
        explosion->explosionDamage = RoundToInt(attackMultiplier * float(blast->explosionDamage));
    }
    const auto& wave = isBerserk ? slamWaveTemplate_Berserk : slamWaveTemplate_Normal;
    if (wave) {
        const Ref<Projectile> shot =
            Pool::Spawn(wave, position() + rotation() * slamWaveOffset, LookRotation(forward()));
        shot->ownerEntity = this;
        // Keeps the speed the shot was spawned with and turns it along his heading.
        shot->SetVelocity(forward() * Length(shot->velocity()));
    }
}

void EnemyBoss_Vulk::OnDashAttackSmashHit() {
    // Runs beside the attack, so the hitbox closes after its window without holding up the clip.
    Start(
        ActivateHitbox(isBerserk ? dashSmashHitBox_Berserk : dashSmashHitBox_Normal, dashSmashHitboxActivationWindow));
    SpawnEffect(isBerserk ? dashSmashUnleashEffectTemplate_Berserk : dashSmashUnleashEffectTemplate_Normal,
                position() + rotation() * dashSmashUnleashEffectOffset);
}

// The smash's own damage counts, whatever form he is in.
void EnemyBoss_Vulk::OnHitBoxHitTarget(HitBox& hitbox, Entity& entity) {
    // A hit reported after his death does no damage.
    if (isDestroyed()) return;

    entity.ApplyDamage({RoundToInt(hitbox.damage), entity.position(), this, hitbox.breakDefense, hitbox.hurtDuration});
    entity.AddForce(hitbox.GetHitForce(), ForceMode::Force);
    SpawnEffect(hitbox.hitEffectTemplate, entity.position());
}

void EnemyBoss_Vulk::OnDashHitTarget(Entity& entity) {
    // Anything the trigger damages slows him, but only a player ends the dash.
    if (dynamic_cast<PlayerEntity*>(&entity)) dashHitTarget = true;
    SetVelocity(velocity() * speedMultiplierAfterFastCollision);
}

void EnemyBoss_Vulk::OnContact(const Contact& collision) {
    GenericEnemy::OnContact(collision);
    const float minSpeed = minSpeedToSlowDownForFastCollision;
    // Brakes him on a hard, roughly horizontal impact at speed. With the defaults he must move at
    // 10 or more and take an impulse above 100 whose vertical part is under 0.1, which keeps
    // landings and the ground from slowing him. A speed of 40 then drops to 12.
    if (LengthSquared(velocity()) >= minSpeed * minSpeed &&
        LengthSquared(collision.impulse) > minCollisionImpulseToSlowDown * minCollisionImpulseToSlowDown &&
        std::abs(collision.impulse.y) < kLevelImpulse) {
        SetVelocity(velocity() * speedMultiplierAfterFastCollision);
    }
}

// Status effects

void EnemyBoss_Vulk::OnStatusEffectAdded(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectAdded(effect);
    if (!isImmobilize()) return;

    // Replaces the multiplier instead of scaling it, so a berserk Vulk also drops to 0.3, not to
    // 0.6.
    speedMultiplier = paralyzedSpeedMultiplier;
    if (animationController) animationController->SetAnimatorSpeed(paralyzedSpeedMultiplier);
}

// Only the end of the last stun or paralysis brings his pace back.
void EnemyBoss_Vulk::OnStatusEffectRemoved(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectRemoved(effect);
    if (isImmobilize()) return;

    // Works the pace out from his form, since the value before the paralysis was not kept.
    speedMultiplier = isBerserk ? berserkSpeedMultiplier : 1;
    if (animationController) animationController->SetAnimatorSpeed(speedMultiplier);
}

// Death

void EnemyBoss_Vulk::OnKilled(Ref<Entity> attacker) {
    GenericEnemy::OnKilled(attacker);
    // Comes first, so that a dash still winding up cannot go on to its dash or smash after his
    // death.
    StopAllRoutines();
    // Has to precede RevertToNormalForm, which clears `isBerserk`; after it, the normal dash
    // effect would be switched off and the berserk one left on.
    CancelDashAttack();
    if (animationController) animationController->Defeated();
    if (barrier) barrier->object().SetActive(false);
    // Also sets the animator's speed back to 1, so the defeat clip does not run at berserk or
    // paralysed pace.
    RevertToNormalForm();
    SetCanHit(false);
    if (defeatedSound) AudioManager::PlaySoundOneShot(defeatedSound);
}

}  // namespace kova
