/*
 * Gives the parts of one boss a common pool of health, so that a hit on one of them wears down the
 * whole. Hits reach a part through the collision relays on its model, which pass the stored damage
 * on to `ApplyDamage`. That lowers the shared pool, announces the new value, and then moves the
 * fight to its next phase or kills the part. The phase's stats, the tentacle counts and the events
 * are shared in the same way and reached through static methods. The pool's maximum has to be set
 * before its health, which is clamped to it.
 */
#include "game/bosses/seamonster/EnemyBoss_Kraken.h"

#include "engine/physics/Collider.h"
#include "game/bosses/seamonster/KrakenAnimators.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/RunState.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/combat/HitableObject.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

namespace {

// One set for all the parts, not one for each. A change made through one part is seen by the
// others at once, and a subscriber to one of these events hears it whichever part raised it.
struct KrakenShared {
    int overallHp = 0;
    int overallHpMax = 0;
    KrakenLevelStats stats;
    Ref<SceneObject> swipeStandingPositionRight;
    Ref<SceneObject> swipeStandingPositionLeft;
    bool isHeadInIdleState = false;
    int attackingTentacles = 0;
    int totalAttackingTentacles = 0;
    Event<int> hpUpdated;
    Event<> nextPhase;
    Event<> tentaclesAttackEnd;
};

AppState<KrakenShared> shared;

}  // namespace

KOVA_ENUM(KrakenTentaclesType, Undefined, Slam, Swipe, Throw, Head, Idle);

KOVA_TYPE(KrakenLevelStats) {
    KOVA_FIELDS(healthPercentageRange, tentaclesType, rightSideVisibleTentacles, leftSideVisibleTentacles,
                rightSideAttackingTentacles, leftSideAttackingTentacles, swipeCountPerAttack, rightSwipeProbability,
                leftSwipeProbability, useBigSwipe, useBreathAttack);
}

KOVA_TYPE(EnemyBoss_Kraken, GenericEnemy) {
    KOVA_FIELDS(tentacleType, modelBinder, animatorController, damageRelayer, defeatedSound,
                addCameraLockOnTargetOnStart, idleDurationWhenGameRecontinued, disappearDelay, shouldSummonBody,
                movementSpeed, isMoving_);
}

int EnemyBoss_Kraken::overallHp() { return shared->overallHp; }
// Keeps the pool between zero and its maximum: out of 100, 130 becomes 100 and -5 becomes 0. The
// inner maximum keeps the bounds in order should the limit be negative. The event is raised even
// when the value has not changed.
void EnemyBoss_Kraken::SetOverallHp(int hp) {
    shared->overallHp = std::clamp(hp, 0, std::max(0, shared->overallHpMax));
    shared->hpUpdated(shared->overallHp);
}
int EnemyBoss_Kraken::overallHpMax() { return shared->overallHpMax; }
// Changes the limit alone: health already above it stays there until the next `SetOverallHp`, and
// no event is raised.
void EnemyBoss_Kraken::SetOverallHpMax(int hpMax) { shared->overallHpMax = hpMax; }
// Sets both values directly, so the order of limit and health does not matter here. Listeners are
// not told.
void EnemyBoss_Kraken::FillPool(int hp) { shared->overallHp = shared->overallHpMax = hp; }
const KrakenLevelStats& EnemyBoss_Kraken::krakenLevelStats() { return shared->stats; }
void EnemyBoss_Kraken::SetKrakenLevelStats(const KrakenLevelStats& stats) { shared->stats = stats; }
Ref<SceneObject> EnemyBoss_Kraken::SwipeStandingPosition_Right() { return shared->swipeStandingPositionRight; }
Ref<SceneObject> EnemyBoss_Kraken::SwipeStandingPosition_Left() { return shared->swipeStandingPositionLeft; }
void EnemyBoss_Kraken::SetSwipeStandingPositions(Ref<SceneObject> right, Ref<SceneObject> left) {
    shared->swipeStandingPositionRight = right;
    shared->swipeStandingPositionLeft = left;
}
bool EnemyBoss_Kraken::IsHeadInIdleState() { return shared->isHeadInIdleState; }
void EnemyBoss_Kraken::SetIsHeadInIdleState(bool idle) { shared->isHeadInIdleState = idle; }
int EnemyBoss_Kraken::attackingTentacles() { return shared->attackingTentacles; }
void EnemyBoss_Kraken::SetAttackingTentacles(int count) { shared->attackingTentacles = count; }
int EnemyBoss_Kraken::totalAttackingTentacles() { return shared->totalAttackingTentacles; }
void EnemyBoss_Kraken::SetTotalAttackingTentacles(int count) { shared->totalAttackingTentacles = count; }
Event<int>& EnemyBoss_Kraken::KrakenHPUpdatedEvent() { return shared->hpUpdated; }
Event<>& EnemyBoss_Kraken::NextPhaseEvent() { return shared->nextPhase; }
Event<>& EnemyBoss_Kraken::TentaclesAttackEndEvent() { return shared->tentaclesAttackEnd; }

void EnemyBoss_Kraken::OnFirstFrame() {
    // Only what every enemy does at the start; a part needs none of the senses of one that looks for its targets.
    Enemy::OnFirstFrame();
    startPosition = position();
    startRotation = rotation();
    const Ref<GameManager> game = GameManager::instance();
    if (game) game->GameStateChangedEvent.Subscribe(this, &EnemyBoss_Kraken::OnKrakenGameStateChanged);
    if (addCameraLockOnTargetOnStart) {
        if (const auto camera = MainCameraController::instance()) camera->AddLockedOnTarget(object(), object());
    }
    if (game) game->GameReContinuedAndStartedEvent.Subscribe(this, &EnemyBoss_Kraken::OnGameReContinuedAndStarted);
    // The model may have been set before this part began to listen, so one already there is
    // handled by hand; otherwise its relays would never be connected.
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &EnemyBoss_Kraken::OnEntityModelSet);
        if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
    }
}

void EnemyBoss_Kraken::Tick() {
    const Ref<GameEventManager> events = GameEventManager::instance();
    // A part is idle outside play, during a game event, while hurt, stunned or destroyed, and for
    // a while after the game has been continued.
    shouldUpdateThisFrame = IsLevelBeingPlayed() && !(events && events->isProcessingEvent()) && !isHurt() &&
                            !isImmobilize() && !isDestroyed() &&
                            Time::now() - gameReContinuedTime >= idleDurationWhenGameRecontinued;
    if (shouldUpdateThisFrame) UpdateAnimation();
}

void EnemyBoss_Kraken::UpdateAnimation() {
    // A part not marked as moving reports zero even if its body has some speed, so a push does not
    // play as walking.
    if (animatorController) animatorController->UpdateMovementSpeed(isMoving_ ? Length(velocity()) : 0);
}

void EnemyBoss_Kraken::OnKrakenGameStateChanged(GameState state) {
    // The block on damage follows each change of state: it goes up when the game is completed or
    // lost and comes down again with the next other state.
    const bool isOver = state == GameState::Completed || state == GameState::GameOver;
    if (isOver) OnGameCompletedOrGameOver();
    shouldNotReceivedDamage = isOver;
}

void EnemyBoss_Kraken::OnGameCompletedOrGameOver() { GenericEnemy::OnGameCompletedOrGameOver(); }

// `Tick` measures from this moment, which keeps the part still for
// `idleDurationWhenGameRecontinued` seconds.
void EnemyBoss_Kraken::OnGameReContinuedAndStarted() { gameReContinuedTime = Time::now(); }

void EnemyBoss_Kraken::OnEntityModelSet(EntityModel& /*model*/) {
    if (damageRelayer.empty()) return;

    // Kept in step with the relays, index by index. A missing relay, or one without a
    // `HitableObject`, leaves a null entry, which the damage loop skips.
    damageReceiver.assign(damageRelayer.size(), nullptr);
    for (std::size_t i = 0; i < damageRelayer.size(); ++i) {
        if (!damageRelayer[i]) continue;
        damageReceiver[i] = damageRelayer[i]->Get<HitableObject>();
        if (damageReceiver[i]) damageRelayer[i]->TriggerEnterEvent.Subscribe(this, &EnemyBoss_Kraken::OnDamageReceived);
    }
}

void EnemyBoss_Kraken::OnDamageReceived(CollisionMessageRelay& /*relay*/, Collider& /*collider*/) {
    if (shouldNotReceivedDamage) return;

    // A touch on one relay collects from all receivers, not just its own, so damage waiting on
    // another is taken now as well.
    for (const Ref<HitableObject>& receiver : damageReceiver) {
        if (!receiver || receiver->damage <= 0) continue;
        ApplyDamage({receiver->damage, receiver->hitPosition, receiver->attacker, receiver->breakDefense});
        // Cleared even if `ApplyDamage` turned the hit away, so the same damage is not offered
        // again at the next touch.
        receiver->ClearDamageStored();
    }
}

bool EnemyBoss_Kraken::IsInvulnerableToAttacker(const Ref<Entity>& attacker) const {
    if (!invulnerable) return false;
    // With all layers listed the attacker does not matter, so even damage without one is turned
    // away. With a narrower mask, a hit from an unknown attacker gets through.
    if (invulnerableObjectLayers == LayerMask::All()) return true;
    return attacker && invulnerableObjectLayers.Contains(attacker->object().layer());
}

// The order of the tests decides what wins: invulnerability holds even against `oneHitDeath`, and
// a one-hit kill ignores both the pause after a hurt and the defence.
void EnemyBoss_Kraken::ApplyDamage(const Damage& damage) {
    if (IsInvulnerableToAttacker(damage.attacker)) return;
    if (oneHitDeath) return Kill({}, true);
    // Measured in unscaled time, so slowing the game down does not lengthen the pause between two
    // hurts.
    if (Time::unscaledNow() - lastHurtTime < damageDuration) return;

    // A hit of 30 against a defence of 12 costs 18, or the full 30 if it breaks defence. A hit of
    // 10 against 12 ends here, with no loss and no hurt.
    const int loss = damage.breakDefense ? damage.amount : damage.amount - finalDefense();
    if (loss <= 0) return;

    // With infinite health the pool and the phase stay as they are, but the hit still goes on to
    // hurt him below.
    if (!infiniteHp) {
        SetOverallHp(overallHp() - loss);
        if (ShouldProceedNextPhase()) ProceedNextPhase();
    }
    // Reads the shared pool, not what this part has taken itself, so the part hit last is the one
    // killed here.
    if (overallHp() <= 0) {
        Kill({}, true);
        SetOverallHp(0);
        return;
    }

    const bool shouldCancelAction = ShouldCancelActionByDamage(damage.type);
    Hurt(damage.attacker, damage.hitPosition, shouldCancelAction, damage.hurtDuration.value_or(hurtDuration));
    // A hit that does not cancel his action still hurts, but it neither stops nor pushes him.
    if (!shouldCancelAction) return;
    // Stopped first, so the push starts from rest and is not added to his own movement.
    StopVelocity();
    if (damage.force != kZero) AddForce(damage.force, damage.forceMode);
}

bool EnemyBoss_Kraken::ShouldProceedNextPhase() {
    // An empty pool is left to the death test in `ApplyDamage`, and a maximum of zero would have
    // no share to work out.
    if (overallHp() <= 0 || overallHpMax() <= 0) return false;
    // Worked out in doubles, since whole numbers would give 0 for any health below the maximum.
    // With a maximum of 1000 and a lower bound of 0.5, 499 moves the fight on and exactly 500 does
    // not.
    return double(overallHp()) / double(overallHpMax()) < double(krakenLevelStats().healthPercentageRange.min);
}

void EnemyBoss_Kraken::OnKilled(Ref<Entity> attacker) {
    GenericEnemy::OnKilled(attacker);
    // Whatever he was in the middle of must not carry on after his death, so the routines stop
    // before the defeat is played.
    StopAllRoutines();
    if (animatorController) animatorController->Defeated();
    SetCanHit(false);
    if (defeatedSound) AudioManager::PlaySoundOneShot(defeatedSound);
}

void EnemyBoss_Kraken::OnTornDown() {
    GenericEnemy::OnTornDown();
    // The manager may already be gone when the part is torn down, so it is asked for again here
    // and not assumed.
    if (const auto game = GameManager::instance()) {
        game->GameReContinuedAndStartedEvent.Unsubscribe(this, &EnemyBoss_Kraken::OnGameReContinuedAndStarted);
    }
}

}  // namespace kova
