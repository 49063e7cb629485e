/*
 * Drives one tentacle through waiting, attacking and sinking. Initialize() builds the state
 * machine and enters the state for the given kind, but Tick() updates that state only while
 * canAttack is set or a cutscene flag is up, and otherwise lets the tentacle drift. Inside a
 * state, update() counts the waits, while routines and animator events carry the moves; in slams
 * and swipes isDoingAction keeps the two apart. StopAttack() closes an attack and adds it to a
 * tally that is compared with the total of attacking tentacles. Defeat stops the routines, enters
 * the Defeated state and, on the animator's event, sinks the object.
 */
#include "game/bosses/seamonster/EnemyBoss_Kraken_Tentacles.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "game/bosses/seamonster/KrakenAnimators.h"
#include "game/bosses/seamonster/KrakenParts.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/helpers/ProjectileTrajectoryHelper.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/HookStringController.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

namespace {

// One count for all tentacles together; OnThrowingObject() adds to it and hands the new number to
// the throw indicator.
AppState<int> thrownAmount;

bool IsProcessingGameEvent() {
    const Ref<GameEventManager> events = GameEventManager::instance();
    return events && events->isProcessingEvent();
}

}  // namespace

KOVA_TYPE(EnemyBoss_Kraken_Tentacles, EnemyBoss_Kraken) {
    KOVA_FIELDS(canIdleAround, idleSpeed, idleRadius, sinkingPositionOffset, slamTargetLayer, pivotPoint, slamPoints,
                slamAttackEffectOffset, slamAttackEffectTemplate_Normal, slamInterval, stickOnGroundDuration,
                travelDuration, slamDelay, attackActivationDelay, slamSound, swipeInterval, swipeStandbyDuration,
                swipeCooldownDuration, swipeTravelDuration, grenadeTemplate, grenadePositioner, throwInterval,
                throwStandbyDuration, throwAngle, throwTargetPositionOffset, throwTargetIndicator, standingHeightOffset,
                slamStandingPosition, canAttack, rightSide, actOnCutsceneOne, actOnCutsceneTwo, returnToIdle);
    KOVA_METHODS(Deactivate, EnablingAttack, StopAttack);
}

int EnemyBoss_Kraken_Tentacles::ThrownAmount() { return *thrownAmount; }
void EnemyBoss_Kraken_Tentacles::SetThrownAmount(int amount) { *thrownAmount = amount; }

// Start

void EnemyBoss_Kraken_Tentacles::OnActivated() {
    EnemyBoss_Kraken::OnActivated();
    // The home spot. Idle spots are drawn around it and finished attacks return to it, so it has
    // to be recorded before Initialize() picks the first spot.
    initialPosition = position();
}

void EnemyBoss_Kraken_Tentacles::OnFirstFrame() {
    EnemyBoss_Kraken::OnFirstFrame();
    KrakenHPUpdatedEvent().Subscribe(this, &EnemyBoss_Kraken_Tentacles::DeactivateOnKilled);
    InitializeAnimator();
}

void EnemyBoss_Kraken_Tentacles::InitializeAnimator() {
    // Both OnFirstFrame() and Initialize() come through here. The first call that finds a
    // controller does the work, and a call that finds none leaves animator null so that a later
    // one can try again.
    if (animator) return;
    animator = animatorController.As<AnimatorController_BossKraken_Tentacle>();
    if (!animator) return;
    animatorTransform = animator->animatorTransform();
    animator->Idle();
}

void EnemyBoss_Kraken_Tentacles::OnEntityModelSet(EntityModel& model) {
    entityModel = Ref(model).As<CodeKrakenModel_Tentacles>();
    if (entityModel) {
        mainCollider = entityModel->modelCollider;
        damageRelayer = entityModel->damageRelayers;
        waterWaveEffect = entityModel->waterWaveEffect;
        // Replaces the positioner set before, even with null; SpawnThrowObject() then falls back
        // to the tentacle itself.
        grenadePositioner = entityModel->grenadePositioner;
        swipeEffects = entityModel->swipeEffects;
        slamShadow = entityModel->slamShadowIndicator;
        slamPointDetector = entityModel->slamPointDetector;
        if (slamPointDetector) {
            slamPointDetector->CollisionEnterEvent.Subscribe(this, &EnemyBoss_Kraken_Tentacles::OnSlamCollision);
            slamPointDetector->TriggerEnterEvent.Subscribe(this, &EnemyBoss_Kraken_Tentacles::OnSlamTrigger);
        }
        hitboxBinder = entityModel->hitboxBinder;
        if (hitboxBinder) hitboxBinder->Initialize(this);
    }
    // Comes last, so the base method runs with mainCollider and damageRelayer already pointing at
    // this model's parts.
    EnemyBoss_Kraken::OnEntityModelSet(model);
}

void EnemyBoss_Kraken_Tentacles::InitializeStateMachine() {
    // Idle is just a resting place here. The kind is not known yet, so Initialize() asks for
    // TypeDecision once it is.
    stateMachine = std::make_unique<AIStateMachine<EnemyBoss_Kraken_Tentacles>>(
        *this, std::make_unique<EnemyBossKrakenTentaclesState_Idle>());
    stateMachine->AddStates<EnemyBossKrakenTentaclesState_Idle, EnemyBossKrakenTentaclesState_Slam,
                            EnemyBossKrakenTentaclesState_Defeated, EnemyBossKrakenTentaclesState_Throw,
                            EnemyBossKrakenTentaclesState_Swipe, EnemyBossKrakenTentaclesState_TypeDecision>();
    stateMachine->onStateChanged.Subscribe(this, &EnemyBoss_Kraken_Tentacles::OnStateChanged);
}

void EnemyBoss_Kraken_Tentacles::Initialize(KrakenTentaclesType type, bool right) {
    InitializeAnimator();
    InitializeStateMachine();
    // Kind, side and animator must be in place before the change to TypeDecision below: its
    // begin() switches on tentacleType, and the swipe state's begin() goes on to read rightSide
    // and animator.
    tentacleType = type;
    canAttack = false;
    rightSide = right;
    if (animator) {
        animator->ReturnToIdleEvent.Subscribe(this, &EnemyBoss_Kraken_Tentacles::ReturnToInitialPosition);
        animator->OnDefeatedEvent.Subscribe(this, &EnemyBoss_Kraken_Tentacles::BeginSinking);
    }
    PickIdlingSpot();
    stateMachine->changeState<EnemyBossKrakenTentaclesState_TypeDecision>();
}

void EnemyBoss_Kraken_Tentacles::Tick() {
    EnemyBoss_Kraken::Tick();
    if (!stateMachine) return;
    // A cutscene flag gets the state updated even when canAttack is off or this frame would be
    // skipped. The slam state clears the flag when it acts on it, and the normal rules return once
    // no flag is left.
    if (actOnCutsceneOne || actOnCutsceneTwo) return stateMachine->update(GameTime::deltaTime());
    if (!shouldUpdateThisFrame) return;

    // While attacks are off the state gets no update, so timers summed from deltaTime stand still
    // during the drift.
    if (tentacleType == KrakenTentaclesType::Idle || !canAttack) return UpdateIdleMovement();
    stateMachine->update(GameTime::deltaTime());
}

// Idling

void EnemyBoss_Kraken_Tentacles::UpdateIdleMovement() {
    if (!canIdleAround) return;
    const Vec3 offset = idleTargetSpot - position();
    const float step = idleSpeed * Time::delta();
    // Landing on a spot within one step's reach prevents overshooting it, and also keeps a zero
    // offset away from Normalized(). At speed 2 and a frame of 0.02 seconds the step is 0.04
    // units.
    object().SetPosition(LengthSquared(offset) <= step * step ? idleTargetSpot
                                                              : position() + Normalized(offset) * step);
    if (LengthSquared(idleTargetSpot - position()) < 1) PickIdlingSpot();
}

void EnemyBoss_Kraken_Tentacles::PickIdlingSpot() {
    const Vec2 c = Random::InCircle() * idleRadius;
    // The circle lies flat: its second axis becomes z, and the height stays that of
    // initialPosition. With a radius of 5, a draw of (0.6, -0.8) gives a spot 3 units along x and
    // -4 along z from home.
    idleTargetSpot = initialPosition + Vec3{c.x, 0, c.y};
}

void EnemyBoss_Kraken_Tentacles::ReturnToInitialPosition() {
    // StopAttack() sets this flag and the method clears it, so the animator's idle event brings
    // the tentacle home at most once per finished attack.
    if (!returnToIdle) return;
    Tween::Move(object(), initialPosition, swipeTravelDuration);
    ToggleWaterWaveEffect(true);
    returnToIdle = false;
}

void EnemyBoss_Kraken_Tentacles::ToggleWaterWaveEffect(bool active) {
    if (waterWaveEffect) waterWaveEffect->SetActive(active);
}

void EnemyBoss_Kraken_Tentacles::ToggleSlamShadow(bool active) {
    if (slamShadow) slamShadow->SetActive(active);
}

// Attacks

Routine EnemyBoss_Kraken_Tentacles::ReadyToAttack() {
    // The delay runs as a routine, so Deactivate() also calls off a pending permission to attack
    // when it stops the routines.
    co_await Seconds(attackActivationDelay);
    canAttack = true;
}

void EnemyBoss_Kraken_Tentacles::EnablingAttack() { Start(ReadyToAttack()); }

void EnemyBoss_Kraken_Tentacles::StopAttack() {
    canAttack = false;
    returnToIdle = true;
    // The count goes up when an attack ends. From 0 with a total of 3, two calls leave it at 1 and
    // 2, and the third reaches 3 and raises the end event.
    SetAttackingTentacles(attackingTentacles() + 1);
    if (attackingTentacles() >= totalAttackingTentacles()) TentaclesAttackEndEvent()();
    PickIdlingSpot();
}

void EnemyBoss_Kraken_Tentacles::OnSlamCollision(CollisionMessageRelay& /*relay*/, const Contact& collision) {
    if (!collision.collider || !slamTargetLayer.Contains(collision.collider->object().layer())) return;
    // A contact that lists no points still makes a blast, placed at the detector; front() on an
    // empty list would be undefined.
    OnSlamHitGround(collision.points.empty() ? slamPointDetector->position() : collision.points.front().point);
}

void EnemyBoss_Kraken_Tentacles::OnSlamTrigger(CollisionMessageRelay& relay, Collider& other) {
    if (slamTargetLayer.Contains(other.object().layer())) OnSlamHitGround(relay.position());
}

void EnemyBoss_Kraken_Tentacles::OnSlamHitGround(Vec3 contactPoint) {
    if (!slamAttackEffectTemplate_Normal) return;
    const auto blast = Pool::Spawn(slamAttackEffectTemplate_Normal, contactPoint + slamAttackEffectOffset);
    if (!blast) return;
    blast->ownerEntity = this;
    blast->shouldDamageOwnerEntity = false;
    // From the template's own figure, as a pooled blast keeps what it was last given.
    blast->explosionDamage = RoundToInt(float(slamAttackEffectTemplate_Normal->explosionDamage) * attackMultiplier);
}

// Lowering

bool EnemyBoss_Kraken_Tentacles::IsDefeated() const {
    return stateMachine && stateMachine->IsIn<EnemyBossKrakenTentaclesState_Defeated>();
}

// Lowering a tentacle that is already on its way down would only freeze it half sunk, still standing and hitting.
void EnemyBoss_Kraken_Tentacles::Deactivate() {
    if (IsDefeated()) return;
    // Stopping comes before the state change. A slam or swipe routine left running would go on
    // with its attack, and a pending ReadyToAttack() would switch canAttack back on after the
    // Defeated state has cleared it.
    StopAllRoutines();
    if (stateMachine) stateMachine->changeState<EnemyBossKrakenTentaclesState_Defeated>();
}

void EnemyBoss_Kraken_Tentacles::DeactivateOnKilled(int krakenHp) {
    if (krakenHp <= 0 && object().isActiveInScene()) Deactivate();
}

void EnemyBoss_Kraken_Tentacles::BeginSinking() { Start(SinkAndDisappear()); }

Routine EnemyBoss_Kraken_Tentacles::SinkAndDisappear() {
    ShowDestructionEffect();
    // The second move is worked out from where the first one ended. From (10, -6, 20) the first
    // goes to (10, -6, 25), and a sinking offset of (0, -15, 0) then leads to (10, -21, 25).
    co_await Tween::Move(object(), position() + Vec3{0, 0, 5}, 0.5f);
    co_await Tween::Move(object(), position() + sinkingPositionOffset, disappearDelay);
    object().SetActive(false);
}

void EnemyBoss_Kraken_Tentacles::OnDeactivated() {
    EnemyBoss_Kraken::OnDeactivated();
    if (hitboxBinder) hitboxBinder->ToggleHitBoxGroups(false);
    if (animator) {
        // These two pair with Initialize(), and the HP event below pairs with OnFirstFrame().
        animator->ReturnToIdleEvent.Unsubscribe(this, &EnemyBoss_Kraken_Tentacles::ReturnToInitialPosition);
        animator->OnDefeatedEvent.Unsubscribe(this, &EnemyBoss_Kraken_Tentacles::BeginSinking);
    }
    KrakenHPUpdatedEvent().Unsubscribe(this, &EnemyBoss_Kraken_Tentacles::DeactivateOnKilled);
}

// States

void EnemyBossKrakenTentaclesState_TypeDecision::begin() {
    switch (context->tentacleType) {
        case KrakenTentaclesType::Slam: machine->changeState<EnemyBossKrakenTentaclesState_Slam>(); break;
        case KrakenTentaclesType::Swipe: machine->changeState<EnemyBossKrakenTentaclesState_Swipe>(); break;
        case KrakenTentaclesType::Throw: machine->changeState<EnemyBossKrakenTentaclesState_Throw>(); break;
        default: break;
    }
}

void EnemyBossKrakenTentaclesState_Defeated::begin() {
    context->canAttack = false;
    const auto& animator = context->animator;
    // Sinking does not start here. It waits for the animator's OnDefeatedEvent, which Initialize()
    // tied to BeginSinking().
    if (animator && animator->animator && animator->animator->isEnabled() &&
        animator->animator->object().isActiveInScene()) {
        animator->Defeated();
    }
}

// Slam

void EnemyBossKrakenTentaclesState_Slam::begin() {
    // The slam interval is measured against the clock, not summed from updates, so it also runs
    // while canAttack is off. A tentacle enabled long after this moment can slam on its first
    // update.
    lastHitGround = Time::now();
    elapsedSlamDuration = 0;
    onSlamCooldown = false;
    animator = context->animator;
}

void EnemyBossKrakenTentaclesState_Slam::update(float deltaTime) {
    // Runs ahead of the check below, so a cutscene's request is taken up even while that check
    // would hold the state back.
    UpdateCutsceneAction();
    if ((animator && animator->IsPlayingSlamAttack()) || isDoingAction) return;

    if (!onSlamCooldown) {
        // The limit is drawn again on every update, so the slam tends to come early in its range.
        // With 2 to 4 seconds it cannot start before 2 and surely starts once 4 have passed.
        if (Time::now() - lastHitGround > context->slamInterval.GetRandomValue()) {
            context->Start(SlamAttack());
        } else {
            context->UpdateIdleMovement();
        }
        return;
    }
    elapsedSlamDuration += deltaTime;
    if (elapsedSlamDuration > context->stickOnGroundDuration.GetRandomValue()) EndSlam();
}

void EnemyBossKrakenTentaclesState_Slam::UpdateCutsceneAction() {
    // Clearing a flag before its action makes it work once. If both are up, the first is served on
    // this update and the second on the next.
    if (context->actOnCutsceneOne) {
        context->actOnCutsceneOne = false;
        context->Start(SlamAttack());
    } else if (context->actOnCutsceneTwo) {
        context->actOnCutsceneTwo = false;
        EndSlam();
    }
}

Vec3 EnemyBossKrakenTentaclesState_Slam::RandomPickSlamPoint() const {
    const auto& points = context->slamPoints;
    // With no points, or with an empty slot drawn from the list, the aim falls back to the
    // standing position.
    if (points.empty()) return context->slamStandingPosition;
    const Ref<SceneObject>& point = points[std::size_t(Random::Range(0, int(points.size())))];
    return point ? point->position() : context->slamStandingPosition;
}

Routine EnemyBossKrakenTentaclesState_Slam::SlamAttack() {
    // Raised before the first wait, so update() cannot start a second slam while this one is
    // suspended.
    isDoingAction = true;
    context->ToggleWaterWaveEffect(false);
    // The point sets the direction alone; the body travels to slamStandingPosition further down.
    // It is kept until EndSlam() or end() resets it, so the next slam draws a new one.
    if (!targetPosition) targetPosition = RandomPickSlamPoint();
    if (context->pivotPoint) context->SetLookRotation(*targetPosition, *context->pivotPoint, true);
    if (animator) animator->SlamAttack();
    co_await Seconds(context->slamDelay);
    context->ToggleSlamShadow(true);
    if (context->slamSound) AudioManager::PlaySoundOneShot(context->slamSound);
    co_await Tween::Move(context->object(), context->slamStandingPosition, context->travelDuration);
    // Set once the move is over, so the travel does not count towards stickOnGroundDuration.
    onSlamCooldown = true;
    isDoingAction = false;
}

void EnemyBossKrakenTentaclesState_Slam::EndSlam() {
    context->ToggleSlamShadow(false);
    if (animator) animator->EndSlam();
    targetPosition.reset();
    elapsedSlamDuration = 0;
    lastHitGround = Time::now();
    onSlamCooldown = false;
    context->StopAttack();
}

void EnemyBossKrakenTentaclesState_Slam::end() {
    lastHitGround = Time::now();
    elapsedSlamDuration = 0;
    onSlamCooldown = false;
    // If the state is left in mid-slam with its routine stopped, the routine's last lines never
    // run, and the flag would stay up and block later updates.
    isDoingAction = false;
    targetPosition.reset();
    context->ToggleSlamShadow(false);
}

// Swipe

void EnemyBossKrakenTentaclesState_Swipe::begin() {
    animator = context->animator;
    agentTransform = context->object();
    // A copy taken on entry, so the swipe count and size stay the same for as long as the state
    // lasts.
    stats = EnemyBoss_Kraken::krakenLevelStats();
    // The detector is off while this state lasts, so the tip sets off no slam blasts as it swipes;
    // end() turns it on again.
    if (context->slamPointDetector) context->slamPointDetector->object().SetActive(false);
    rightSide = context->rightSide;
    if (animator) animator->InitializeSwipe(rightSide, stats.swipeCountPerAttack);
    elapsedStandbySwipeDuration = elapsedlastSwipeTime = elapsedSwipeCooldownTime = 0;
    // True when exactly one of the two holds: a right tentacle is mirrored for the normal swipe
    // and a left one for the big swipe. The effects below go by the side alone.
    MirrorTransform((rightSide && !stats.useBigSwipe) || (!rightSide && stats.useBigSwipe));
    if (rightSide) MirrorSwipeEffect(true);
    HookStringController::TargetHookedEvent->Subscribe(this, &EnemyBossKrakenTentaclesState_Swipe::OnPlayerHooked);
}

// Steps through interval, standby and cooldown by two flags. With an interval of 3, a standby of 1
// and a cooldown of 2, the tentacle drifts for 3 seconds, travels to its stand, waits 1 more,
// swings, and heads home 2 seconds after the swipe animation ends.
void EnemyBossKrakenTentaclesState_Swipe::update(float deltaTime) {
    if ((animator && animator->IsPlayingSwipeAttack()) || isDoingAction) return;

    if (onSwipeCooldown) {
        elapsedSwipeCooldownTime += deltaTime;
        if (elapsedSwipeCooldownTime > context->swipeCooldownDuration) context->Start(EndSwipeAttack());
    } else if (!swipeOnStandby) {
        elapsedlastSwipeTime += deltaTime;
        if (elapsedlastSwipeTime > context->swipeInterval) {
            context->Start(StandbySwipeAttack());
        } else {
            context->UpdateIdleMovement();
        }
    } else {
        elapsedStandbySwipeDuration += deltaTime;
        if (elapsedStandbySwipeDuration > context->swipeStandbyDuration) ExecuteSwipeAttack();
    }
}

Routine EnemyBossKrakenTentaclesState_Swipe::StandbySwipeAttack() {
    isDoingAction = true;
    context->ToggleWaterWaveEffect(false);
    if (animator) animator->PreSwipeAttack();
    const Ref<SceneObject> standing =
        rightSide ? EnemyBoss_Kraken::SwipeStandingPosition_Right() : EnemyBoss_Kraken::SwipeStandingPosition_Left();
    // With no standing position set, the tentacle goes on standby where it is.
    if (standing) co_await Tween::Move(agentTransform, standing->position(), context->swipeTravelDuration);
    // Set on arrival, because from here on a hooked player can set off the swipe through
    // OnPlayerHooked().
    swipeOnStandby = true;
    elapsedlastSwipeTime = 0;
    isDoingAction = false;
}

void EnemyBossKrakenTentaclesState_Swipe::ExecuteSwipeAttack() {
    onSwipeCooldown = true;
    swipeOnStandby = false;
    elapsedStandbySwipeDuration = 0;
    if (animator) animator->ExecuteSwipeAttack(stats.useBigSwipe);
}

void EnemyBossKrakenTentaclesState_Swipe::OnPlayerHooked() {
    // A hook cuts the standby wait short. Outside standby it does nothing, so a swing under way is
    // not started over.
    if (swipeOnStandby) ExecuteSwipeAttack();
}

Routine EnemyBossKrakenTentaclesState_Swipe::EndSwipeAttack() {
    onSwipeCooldown = false;
    isDoingAction = true;
    elapsedSwipeCooldownTime = 0;
    if (animator) animator->EndSwipe();
    co_await Tween::Move(agentTransform, context->initialPosition, context->swipeTravelDuration);
    // Follows the trip home, so the swipe counts as finished when the tentacle is back at its
    // spot.
    context->StopAttack();
    isDoingAction = false;
}

void EnemyBossKrakenTentaclesState_Swipe::MirrorTransform(bool mirror) {
    if (!context->pivotPoint) return;
    const Vec3 scale = context->pivotPoint->localScale();
    // Sets x to 1 or -1 instead of flipping its sign, so repeated calls give the same result. It
    // expects a pivot of width 1: (2, 1, 1) would become (-1, 1, 1) when mirrored.
    context->pivotPoint->SetLocalScale({mirror ? -1.f : 1.f, scale.y, scale.z});
}

void EnemyBossKrakenTentaclesState_Swipe::MirrorSwipeEffect(bool mirror) {
    // The half turn below is added to the current rotation, so a second one undoes the first. This
    // check keeps two calls with the same value from turning the effects back.
    if (mirror == swipeEffectsMirrored_) return;
    for (const Ref<SceneObject>& effect : context->swipeEffects) {
        if (effect) effect->SetLocalRotation(effect->localRotation() * Euler(180, 0, 0));
    }
    swipeEffectsMirrored_ = mirror;
}

void EnemyBossKrakenTentaclesState_Swipe::end() {
    elapsedStandbySwipeDuration = elapsedlastSwipeTime = elapsedSwipeCooldownTime = 0;
    onSwipeCooldown = swipeOnStandby = isDoingAction = false;
    // Pivot, effects and detector belong to the tentacle, not to this state, and would stay
    // altered for the next state if they were not put back.
    MirrorTransform(false);
    MirrorSwipeEffect(false);
    if (context->slamPointDetector) context->slamPointDetector->object().SetActive(true);
    HookStringController::TargetHookedEvent->Unsubscribe(this, &EnemyBossKrakenTentaclesState_Swipe::OnPlayerHooked);
}

// Throw

void EnemyBossKrakenTentaclesState_Throw::begin() {
    animator = context->animator;
    agentTransform = context->object();
    // The throw hangs on this event: update() starts the animation, and OnThrowingObject()
    // releases the barrel when the animator reports it.
    if (animator) animator->ThrowingEvent.Subscribe(this, &EnemyBossKrakenTentaclesState_Throw::OnThrowingObject);
    elapsedStandbyThrowDuration = elapsedlastThrowTime = 0;
    allPlayers.clear();
    if (const auto squad = PlayerCharactersManager::instance()) allPlayers = squad->allPlayers();
    const Vec3 at = agentTransform->position();
    // The offset is the height itself, not added to the current one. From (12, -9, 4) with an
    // offset of -6 the stand is (12, -6, 4).
    throwStandingPosition = {at.x, context->standingHeightOffset, at.z};
}

void EnemyBossKrakenTentaclesState_Throw::update(float deltaTime) {
    if (animator && animator->IsPlayingThrowAttack()) return;
    if (!throwOnStandby) {
        // Summed from deltaTime, so unlike the slam interval it stands still while attacks are
        // off.
        elapsedlastThrowTime += deltaTime;
        if (elapsedlastThrowTime > context->throwInterval.GetRandomValue()) {
            StandbyThrowAttack();
        } else {
            context->UpdateIdleMovement();
        }
        return;
    }
    elapsedStandbyThrowDuration += deltaTime;
    if (elapsedStandbyThrowDuration > context->throwStandbyDuration.GetRandomValue()) ExecuteThrowAttack();
}

void EnemyBossKrakenTentaclesState_Throw::StandbyThrowAttack() {
    throwOnStandby = true;
    elapsedStandbyThrowDuration = 0;
    if (animator) animator->PreThrowAttack();
}

void EnemyBossKrakenTentaclesState_Throw::ExecuteThrowAttack() {
    context->ToggleWaterWaveEffect(false);
    // Not awaited, so the rise and the throwing animation run side by side.
    Tween::Move(agentTransform, throwStandingPosition, context->travelDuration);
    if (animator) animator->BeginThrowAttack();
    throwOnStandby = false;
    elapsedlastThrowTime = 0;
    // The attack may be booked as finished while the barrel is still to come. That works because
    // the animator's event calls OnThrowingObject(), which needs no update from Tick().
    if (context->destroyable) context->StopAttack();
}

void EnemyBossKrakenTentaclesState_Throw::OnThrowingObject() {
    if (IsProcessingGameEvent()) return;

    // The target is chosen at the moment of release, so a head that changed state during the
    // standby is taken into account.
    PickTarget();
    SpawnThrowObject();
    // No template means no barrel, and then neither the count nor the indicator changes.
    if (!spawnedGrenade) return;

    if (throwTarget) {
        targetPosition = throwTarget->position();
        const bool headIdle =
            !EnemyBoss_Kraken::krakenLevelStats().useBreathAttack || EnemyBoss_Kraken::IsHeadInIdleState();
        if (headIdle) {
            const Vec3 from = spawnedGrenade->position();
            const Vec3 towardsTentacle = Normalized(Flat(agentTransform->position() - *targetPosition));
            // The aim is pulled from the hero towards the tentacle along the ground. With the hero
            // at (0, 0, 0), the tentacle at (30, -6, 40) and an offset of 1, the aim is (0.6, 0,
            // 0.8).
            const Vec3 aim = *targetPosition + towardsTentacle * context->throwTargetPositionOffset;
            spawnedGrenade->SetVelocity(ProjectileTrajectoryHelper::CalculateProjectileVelocityWithAngle(
                context->throwAngle, from, aim, -spawnedGrenade->gravity));
        } else {
            spawnedGrenade->target = throwTarget->object();
            spawnedGrenade->Initialize();
            spawnedGrenade->isActivated = true;
        }
    } else {
        Pool::Recycle(spawnedGrenade->object());
    }
    // Let go once the barrel is on its way or back in the pool; otherwise end() would recycle it
    // in mid-flight through ResetThrowStandbySequence().
    spawnedGrenade = nullptr;

    EnemyBoss_Kraken_Tentacles::SetThrownAmount(EnemyBoss_Kraken_Tentacles::ThrownAmount() + 1);
    if (context->throwTargetIndicator && throwTarget) {
        context->throwTargetIndicator->throwAmount = EnemyBoss_Kraken_Tentacles::ThrownAmount();
        context->throwTargetIndicator->SpawnIndicator(throwTarget->object());
    }
}

void EnemyBossKrakenTentaclesState_Throw::PickTarget() {
    const bool headIdle =
        !EnemyBoss_Kraken::krakenLevelStats().useBreathAttack || EnemyBoss_Kraken::IsHeadInIdleState();
    throwTarget = SelectSpecifiedTarget(headIdle ? CharacterId::Tavro : CharacterId::Undefined);
}

Ref<Entity> EnemyBossKrakenTentaclesState_Throw::SelectSpecifiedTarget(CharacterId id) const {
    for (const Ref<PlayerEntity>& player : allPlayers) {
        if (player && player->characterId == id) return player;
    }
    return nullptr;
}

void EnemyBossKrakenTentaclesState_Throw::SpawnThrowObject() {
    // Cleared first, so a missing template leaves null for the caller to test instead of an
    // earlier barrel.
    spawnedGrenade = nullptr;
    if (!context->grenadeTemplate) return;
    const Ref<SceneObject> hand = context->grenadePositioner ? context->grenadePositioner : context->object();
    spawnedGrenade = Pool::Spawn(context->grenadeTemplate, hand->position());
    spawnedGrenade->entityTag = context->entityTag;
    spawnedGrenade->ownerEntity = context;
    // Parented just long enough to take the hand's pose: the local values are reset under the
    // hand, and then the barrel is let go to fly by itself.
    spawnedGrenade->object().SetParent(hand);
    spawnedGrenade->object().SetLocalRotation(kIdentity);
    spawnedGrenade->object().SetLocalPosition(kZero);
    spawnedGrenade->object().SetLocalScale(kOne);
    spawnedGrenade->object().SetParent(nullptr);
}

void EnemyBossKrakenTentaclesState_Throw::ResetThrowStandbySequence() {
    throwOnStandby = false;
    if (spawnedGrenade) Pool::Recycle(spawnedGrenade->object());
    spawnedGrenade = nullptr;
}

void EnemyBossKrakenTentaclesState_Throw::end() {
    elapsedStandbyThrowDuration = elapsedlastThrowTime = 0;
    throwTarget = nullptr;
    ResetThrowStandbySequence();
    if (animator) animator->ThrowingEvent.Unsubscribe(this, &EnemyBossKrakenTentaclesState_Throw::OnThrowingObject);
}

}  // namespace kova
