/*
 * Joins a mercenary's state machine to its body and senses. Tick lets the machine think first,
 * then moves the body, updates the animator and looks for a swing to dodge. Between ticks,
 * detections, noises, projectiles and hits come in as callbacks that switch the state. The machine
 * exists only from OnFirstFrame on, so callbacks that may come earlier check for it. The sidestep
 * flags isEvading and evadeOnCooldown decide whether another dodge may begin.
 */
#include "game/enemies/mercenary/EnemyCodeMercenary.h"

#include "engine/render/Renderer.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/Sensing.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"
#include "game/enemies/mercenary/EnemyCodeMercenaryStates.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(EnemyCodeMercenary, GuardEnemy) {
    KOVA_FIELDS(animationController, modelBinder, evadeForce, maxEvadeCooldown, maxTargetFacingSelfAngle,
                OnBecomeInvisible, OnTired, maxTiredDuration, tiredColor, canEvade, shouldMoveFirstThenSeek,
                onEventAction);
    KOVA_METHODS(SeekTarget, TryInspect, TriggerTiredness);
}

void EnemyCodeMercenary::OnFirstFrame() {
    GuardEnemy::OnFirstFrame();
    InitializeStateMachine();
    UpdateAnimator();
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &EnemyCodeMercenary::OnEntityModelSet);
        // A model chosen before the subscription raised its event unheard, so it is applied by
        // hand.
        if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }
    // A target found before the state machine existed could not start the alert, so the detection
    // is played again now that it can.
    if (currentTarget) OnTargetDetected();
}

// Every state this class switches to is registered here, Standby through the constructor.
void EnemyCodeMercenary::InitializeStateMachine() {
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeMercenary>>(
        *this, std::make_unique<EnemyCodeMercenaryState_Standby>());
    stateMachine_
        ->AddStates<EnemyCodeMercenaryState_Idle, EnemyCodeMercenaryState_Patrol, EnemyCodeMercenaryState_Alert,
                    EnemyCodeMercenaryState_Inspect, EnemyCodeMercenaryState_Seek, EnemyCodeMercenaryState_Evade,
                    EnemyCodeMercenaryState_Tired>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyCodeMercenary::OnStateChanged);
}

bool EnemyCodeMercenary::IsFreeToAct() const {
    if (!IsLevelBeingPlayed()) return false;

    const Ref<GameEventManager> events = GameEventManager::instance();
    // Without an event manager nothing can hold it back. During an event only those with
    // onEventAction set carry on.
    return onEventAction || !events || !events->isProcessingEvent();
}

// The mind runs on while it is hurt, stunned or unseen; only its body waits.
void EnemyCodeMercenary::Tick() {
    if (!IsFreeToAct() || !stateMachine_) return;

    stateMachine_->update(GameTime::deltaTime());
    if (isHurt() && !shouldUpdateWhenHurt) return;

    GuardEnemy::Tick();
    // Counted before the check for skipped frames, so the cooldown also runs on those. It stands
    // still while a hurt returns above.
    if (evadeOnCooldown) {
        elapsedCooldownTime += Time::delta();
        if (elapsedCooldownTime > maxEvadeCooldown) {
            elapsedCooldownTime = 0;
            evadeOnCooldown = false;
        }
    }
    if (!shouldRunUpdateInThisFrame) return;

    UpdateLocomotion();
    UpdateAnimator();
    EvadeMeleeAttack();
}

void EnemyCodeMercenary::UpdateAnimator() {
    if (!animationController || !animationController->isAnimatorActive() || !animationController->isEnabled()) return;

    animationController->UpdateGrounded(isGrounded());
    animationController->UpdatePlanarSpeed(movementSpeed);
    animationController->UpdateSpeed(velocity());
    animationController->UpdateFalling(IsFalling());
}

void EnemyCodeMercenary::SeekTarget() {
    if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Seek>();
}

void EnemyCodeMercenary::TryInspect(Vec3 position) {
    // A noise never draws it away from a target it already has. After tiredness,
    // shouldStopSeekingForAWhile makes it deaf to noises too.
    if (!stateMachine_ || isHurt() || isDestroyed() || currentTarget || shouldStopSeekingForAWhile) return;
    if (!stateMachine_->IsIn<EnemyCodeMercenaryState_Idle>() && !stateMachine_->IsIn<EnemyCodeMercenaryState_Patrol>())
        return;

    // Stored before the switch, so the new state finds the position ready when it begins.
    inspectPosition = position;
    stateMachine_->changeState<EnemyCodeMercenaryState_Inspect>();
}

void EnemyCodeMercenary::OnSensorDetected(EntitySenseTrigger& senseTrigger) {
    TryInspect(senseTrigger.HeardPoint(position()));
}

// Sidesteps

// The swing is asked about before the sight, which costs a ray.
void EnemyCodeMercenary::EvadeMeleeAttack() {
    if (!canEvade || isEvading || evadeOnCooldown || !currentTarget) return;

    // Only a player can be dodged this way: for another kind of target the cast gives null and the
    // method ends.
    const auto player = currentTarget.As<PlayerEntity>();
    const auto controller = player ? player->playerCharacterController() : nullptr;
    if (!controller || !controller->isAttacking()) return;
    // Either is enough: a target turned towards it, or one it can see.
    if (IsTargetFacingSelf(*currentTarget) || SeesCurrentTarget()) {
        stateMachine_->changeState<EnemyCodeMercenaryState_Evade>();
    }
}

void EnemyCodeMercenary::OnZoneEnter(Collider& other) {
    GuardEnemy::OnZoneEnter(other);
    if (!canEvade || isEvading || evadeOnCooldown || !stateMachine_) return;

    const Ref<Projectile> projectile = other.Get<Projectile>();
    if (!projectile || !EvadeRangedAttack(*projectile)) return;

    // Comes before the switch because taking a target may restart the alert, and Evade has to be
    // the last change. EvadeRangedAttack has already ruled out a missing owner.
    SetCurrentTarget(projectile->ownerEntity);
    stateMachine_->changeState<EnemyCodeMercenaryState_Evade>();
}

bool EnemyCodeMercenary::EvadeRangedAttack(const Projectile& projectile) const {
    const Ref<Entity> owner = projectile.ownerEntity;
    // Ignores shots without an owner, its own, and those carrying its own tag.
    if (!owner || owner == this || projectile.entityTag == entityTag) return false;

    return IsTargetInLineOfSight(projectile.object());
}

void EnemyCodeMercenary::OnDamagePassedBy(Ref<Entity> attacker) {
    GuardEnemy::OnDamagePassedBy(attacker);
    // Here neither canEvade nor the cooldown is asked about, only that it is not hurt or
    // immobilised.
    if (!isHurt() && !isImmobilize() && stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Evade>();
}

bool EnemyCodeMercenary::IsTargetFacingSelf(const Entity& target) const {
    // With a limit of 60, a target looking 45 degrees past it counts as facing it, and one at
    // exactly 60 does not. Height is part of the angle.
    return Angle(target.forward(), position() - target.position()) < maxTargetFacingSelfAngle;
}

void EnemyCodeMercenary::StartEvade(bool getDirection, bool rightDirection) {
    // Stays set until CancelPerfectEvade, which has to follow each sidestep or no other dodge from
    // a swing or a shot can start.
    isEvading = true;
    Vec3 direction;
    if (getDirection) {
        direction = GetEvadeDirection();
    } else {
        evadeRight = rightDirection;
        direction = rightDirection ? kLeft : kRight;
    }
    if (animationController)
        evadeRight ? animationController->TriggerEvadeRight() : animationController->TriggerEvadeLeft();
    ToggleEvadeEffect(true);
    AddForce(direction * evadeForce, ForceMode::Force);
}

Vec3 EnemyCodeMercenary::GetEvadeDirection() {
    const Vec3 right = object().right();
    if (HasFloorAt(right)) {
        evadeRight = true;
        return right;
    }
    if (HasFloorAt(-right)) {
        evadeRight = false;
        return -right;
    }
    // With floor on neither side it backs away. evadeRight keeps its earlier value, and the clip
    // follows that.
    return -forward();
}

bool EnemyCodeMercenary::HasFloorAt(Vec3 side) {
    if (!groundCheckOrigin) return false;

    // The point checked moves out with the push: an evadeForce of 130 looks 10 units to the side.
    // Without a groundCheckOrigin both sides count as having no floor.
    return GroundCheck(groundCheckOrigin->position() + side * (evadeForce / 13) + object().up() * groundCheckRadius);
}

void EnemyCodeMercenary::CancelPerfectEvade() {
    isEvading = false;
    ignoreDamageCollision = false;
    // Tick counts this cooldown down. The elapsed time isn't reset here, since Tick sets it to 0
    // whenever a cooldown runs out.
    evadeOnCooldown = true;
    CancelForce();
    ToggleEvadeEffect(false);
}

void EnemyCodeMercenary::ToggleEvadeEffect(bool active) {
    if (evadeSpeedLinesEffect) evadeSpeedLinesEffect->SetActive(active);
}

// Tiredness

void EnemyCodeMercenary::TriggerTiredness(bool active) {
    // Raised both when tiredness starts and when it ends, without saying which.
    OnTired();
    if (animationController) animationController->TriggerTiredness(active);
    if (active) {
        if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Tired>();
        return;
    }
    // Recovered, it holds on to its target but doesn't go after it for now.
    shouldStopSeekingForAWhile = true;
    shouldStayCurrentTarget = true;
}

void EnemyCodeMercenary::SetRimColor(Color color) {
    if (mainRenderer) mainRenderer->material()->SetColor("_RimColor", color);
}

void EnemyCodeMercenary::OnEntityModelSet(EntityModel& model) {
    if (model.mainRenderer) initialRimColor = model.mainRenderer->material()->GetColor("_RimColor");
    // A model of another kind leaves the effect as it was. Until one is set, ToggleEvadeEffect
    // does nothing.
    if (const auto mercenary = Ref(model).As<CodeMercenaryModel>()) evadeSpeedLinesEffect = mercenary->evadeEffect;
}

// Reactions

void EnemyCodeMercenary::OnTargetDetected() {
    GuardEnemy::OnTargetDetected();
    // A mercenary already seeking is not pulled back into the alert by a new detection.
    if (currentTarget && stateMachine_ && !stateMachine_->IsIn<EnemyCodeMercenaryState_Seek>()) RestartAlert();
}

void EnemyCodeMercenary::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    GuardEnemy::OnHurt(attacker, shouldCancelAction);
    // A hurt that lasts no time, or doesn't cancel the action, plays no hurt animation.
    if (animationController && shouldCancelAction && hurtDuration > 0) animationController->StartHurt();
    if (currentTarget && stateMachine_ && stateMachine_->IsIn<EnemyCodeMercenaryState_Alert>()) RestartAlert();
}

void EnemyCodeMercenary::RestartAlert() {
    const auto alert = stateMachine_->changeState<EnemyCodeMercenaryState_Alert>();
    if (!alert) return;

    alert->inspectPosition = currentTarget->position();
    // Called by hand so that an alert already under way starts over, as when it is hurt while
    // alert. The position has to be set first, and callers must have checked currentTarget.
    alert->begin();
}

void EnemyCodeMercenary::StandBy() {
    if (stateMachine_) stateMachine_->changeState<EnemyCodeMercenaryState_Standby>();
}

Ref<AlertAnimatorController> EnemyCodeMercenary::alertAnimator() const { return animationController; }

}  // namespace kova
