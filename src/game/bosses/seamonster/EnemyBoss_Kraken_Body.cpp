/*
 * Conducts the fight through timers that Tick counts, routines that wait out moves and delays, and
 * events that hand control back. A rest that runs out begins a tentacle sequence;
 * TentaclesAttackEndEvent closes it and leads to another rest or to a breath. NextPhaseEvent swaps
 * the phase's stats and rebuilds the rows. The stats, the attack counts and the head's idle flag
 * belong to the base class and are shared by every part, so they must be set before anything that
 * reads them starts. Tentacles stay in the lookups between phases for reuse, while the active
 * lists hold just those raised in the current one.
 */
#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Tentacles.h"
#include "game/bosses/seamonster/KrakenAnimators.h"
#include "game/bosses/seamonster/KrakenBreath.h"
#include "game/entities/combat/HitableObject.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(EnemyBoss_Kraken_Body, EnemyBoss_Kraken) {
    KOVA_FIELDS(headIdlePoint, breathAttackHeadPosition, statsPanel, indicatorController, phaseTentaclesList,
                breathWeapon, breathAttackDuration, breathCooldownDuration, forwardSpeed, sinkPositionOffset,
                sinkingDuration, sinkingEffect, activationDelay, activationInterval, spawnEffectTemplate,
                spawnEffectOffset, spawnDelay, separateThrowSpawnPoints, rightTentacleSlamPosition,
                leftTentacleSlamPosition, tentacleSpawner, tentacleSwipePosition_Right, tentacleSwipePosition_Left,
                tentacleBigSwipePosition_Right, tentacleBigSwipePosition_Left, deactivationDelay,
                tentacleAttackInterval, delayBetweenRightLeftAttack, slamExpressionDelay, swipeExpressionDelay,
                throwExpressionDelay, spawnThrowingTentaclesAfterRising, riseToSurfaceOnStart, notAttackingOnSpawn,
                phase);
    KOVA_METHODS(ShowItself, PostHeadSpawnSequence, ToggleBreathWeapon, ToggleStatsPanel);
}

// The shared state outlasts a fight, so a new head has to overwrite what the last one left: the
// pool, the stats and the idle flag. A flag left false would make Tick count a breath that never
// began. The stats go in before the swipe positions, which are chosen from them.
void EnemyBoss_Kraken_Body::OnCreate() {
    EnemyBoss_Kraken::OnCreate();
    FillPool(hpMax);
    phase = 1;
    SetKrakenLevelStats(LevelStatsUtility::GetCurrentStats(phaseTentaclesList, phase));
    ChooseSwipeStandingPositions();
    SetIsHeadInIdleState(true);
}

void EnemyBoss_Kraken_Body::ChooseSwipeStandingPositions() {
    if (krakenLevelStats().useBigSwipe) {
        SetSwipeStandingPositions(tentacleBigSwipePosition_Right, tentacleBigSwipePosition_Left);
    } else {
        SetSwipeStandingPositions(tentacleSwipePosition_Right, tentacleSwipePosition_Left);
    }
}

void EnemyBoss_Kraken_Body::OnFirstFrame() {
    EnemyBoss_Kraken::OnFirstFrame();
    rightSideActiveTentacles.clear();
    leftSideActiveTentacles.clear();
    rightSideActiveTentaclesLookup.clear();
    leftSideActiveTentaclesLookup.clear();
    // The cast may give null, so each use of the animator is guarded. Without it the head still
    // moves and picks attackers, but the animator's events never arrive, and those are what start
    // the lean for a breath and the sinking.
    animator = animatorController.As<AnimatorController_BossKraken_Body>();
    if (riseToSurfaceOnStart) Start(HeadSpawnSequence());

    NextPhaseEvent().Subscribe(this, &EnemyBoss_Kraken_Body::MoveToNextPhase);
    TentaclesAttackEndEvent().Subscribe(this, &EnemyBoss_Kraken_Body::EndTentacleAttackSequence);
    if (animator) {
        animator->LaunchBreathAttackEvent.Subscribe(this, &EnemyBoss_Kraken_Body::LaunchBreathAttack);
        animator->OnKilledEvent.Subscribe(this, &EnemyBoss_Kraken_Body::Sinking);
    }
    if (breathWeapon) breathWeapon->Initialize(breathAttackDuration);
}

// The relays are filled in before the base class handles the model, and damageReceiver is read
// only after it. A model of the expected type also replaces sinkingEffect, even when its own is
// null, and makes its collider the centre of the circle on which tentacles rise.
void EnemyBoss_Kraken_Body::OnEntityModelSet(EntityModel& model) {
    entityModel = Ref(model).As<CodeKrakenModel_Body>();
    if (entityModel) {
        mainCollider = entityModel->modelCollider;
        damageRelayer = entityModel->damageRelayers;
        sinkingEffect = entityModel->sinkingEffect;
        if (entityModel->modelCollider) tentacleSpawner.centerPoint = entityModel->modelCollider->object();
    }
    EnemyBoss_Kraken::OnEntityModelSet(model);

    if (tentacleType != KrakenTentaclesType::Idle) return;
    for (const Ref<HitableObject>& receiver : damageReceiver) {
        if (!receiver) continue;
        receiver->SetCanHit(false);
        receiver->SetCanStoreDamage(false);
    }
}

void EnemyBoss_Kraken_Body::ShowItself() { Start(HeadSpawnSequence()); }

// The spawn effect plays twice, as the head sets off and as it arrives. With no headIdlePoint
// there is neither effect nor wait, and the fight opens at once. If notAttackingOnSpawn is set,
// the head rises and then rests until PostHeadSpawnSequence is called from elsewhere.
Routine EnemyBoss_Kraken_Body::HeadSpawnSequence() {
    if (animator) animator->Rises();
    if (spawnEffectTemplate && headIdlePoint) Pool::Spawn(spawnEffectTemplate, Placement{headIdlePoint, kZero, {}});
    if (headIdlePoint) co_await Tween::Move(object(), headIdlePoint->position(), forwardSpeed);
    if (spawnEffectTemplate && headIdlePoint) Pool::Spawn(spawnEffectTemplate, Placement{headIdlePoint, kZero, {}});
    if (!notAttackingOnSpawn) PostHeadSpawnSequence();
}

void EnemyBoss_Kraken_Body::PostHeadSpawnSequence() {
    ToggleStatsPanel(true);
    // In a phase without breath this starts the rest timer while the first rows are still rising.
    // A short rest can therefore end before they all stand, and BeginTentacleAttackSequence then
    // draws only on those that do.
    PreLaunchBreathAttack();
    activatingTentacles_ = Start(ActivatingTentacles());
    if (spawnThrowingTentaclesAfterRising) SpawnThrowingTentacle();
    if (indicatorController) indicatorController->InitializeIndicators(krakenLevelStats().tentaclesType);
}

void EnemyBoss_Kraken_Body::Tick() {
    EnemyBoss_Kraken::Tick();
    // No timer advances while the body-moving animation plays, so neither a breath, its cooldown
    // nor a rest runs down during it.
    if (!shouldUpdateThisFrame || (animator && animator->IsPlayingBodyMoving())) return;
    // Away from its resting point the head only times its breath; the cooldown and the tentacles'
    // rest stand still until it is back.
    if (!IsHeadInIdleState()) return UpdateAttackTime();

    if (krakenLevelStats().useBreathAttack && !isAttacking) UpdateCooldownTime();
    if (initiateTentacleAttack) {
        elapsedTentacleAttackSequenceTime += GameTime::deltaTime();
        if (elapsedTentacleAttackSequenceTime > tentacleAttackInterval) BeginTentacleAttackSequence();
    }
}

void EnemyBoss_Kraken_Body::UpdateAttackTime() {
    elapsedBreathAttackTime += GameTime::deltaTime();
    if (elapsedBreathAttackTime <= breathAttackDuration) return;
    headMove_ = Start(ReturnToIdle());
    // Clearing the flag lets the next cooldown count. Left true, UpdateCooldownTime would return
    // at once, and the next tentacle sequence to end would lead straight into another breath.
    breathFinishCooldown = false;
}

// Running out the cooldown starts nothing by itself. It raises a flag that
// EndTentacleAttackSequence reads, so a breath comes between tentacle sequences and doesn't cut
// into one.
void EnemyBoss_Kraken_Body::UpdateCooldownTime() {
    if (breathFinishCooldown) return;
    elapsedBreathCooldownTime += GameTime::deltaTime();
    if (elapsedBreathCooldownTime <= breathCooldownDuration) return;
    breathFinishCooldown = true;
    elapsedBreathCooldownTime = 0;
}

// Breath

void EnemyBoss_Kraken_Body::PreLaunchBreathAttack() {
    if (krakenLevelStats().useBreathAttack) {
        // Set before the head moves, this holds the cooldown back from the moment the breath is
        // announced. The lean itself waits for the animator to raise LaunchBreathAttackEvent.
        isAttacking = true;
        if (animator) animator->LaunchBreathAttack();
        initiateTentacleAttack = false;
    } else {
        initiateTentacleAttack = true;
    }
}

void EnemyBoss_Kraken_Body::LaunchBreathAttack() { headMove_ = Start(BeginBreathAttack()); }

Routine EnemyBoss_Kraken_Body::BeginBreathAttack() {
    if (breathAttackHeadPosition) co_await Tween::Move(object(), breathAttackHeadPosition->position(), forwardSpeed);
    // The flag drops only once the head has arrived, so the time spent leaning forward isn't taken
    // from breathAttackDuration.
    SetIsHeadInIdleState(false);
    elapsedTentacleAttackSequenceTime = 0;
    elapsedBreathCooldownTime = 0;
    ToggleBreathWeapon(true);
    OnPostLaunchBreathAttack();
}

Routine EnemyBoss_Kraken_Body::ReturnToIdle() {
    // Tick still sees the head as not idle during the move back. Without this reset the elapsed
    // time would stay over the limit, and each frame would start another return.
    elapsedBreathAttackTime = 0;
    isAttacking = false;
    ToggleBreathWeapon(false);
    if (animator) animator->ReturnIdle();
    if (headIdlePoint) co_await Tween::Move(object(), headIdlePoint->position(), forwardSpeed);
    // Raised after the move, so that the cooldown and the rest begin when the head is back in
    // place, not when the breath stops.
    SetIsHeadInIdleState(true);
}

void EnemyBoss_Kraken_Body::OnPostLaunchBreathAttack() { PostLaunchBreathAttackEvent(); }

// Within this class the call comes from MoveToNextPhase, on leaving a phase that used the breath,
// and not after each breath.
void EnemyBoss_Kraken_Body::OnPostBreathAttack() { PostBreathAttackEvent(); }

void EnemyBoss_Kraken_Body::ToggleBreathWeapon(bool active) {
    if (breathWeapon) breathWeapon->Activate(active);
}

void EnemyBoss_Kraken_Body::ToggleStatsPanel(bool active) {
    if (statsPanel) statsPanel->SetActive(active);
}

// Attack sequences

void EnemyBoss_Kraken_Body::BeginTentacleAttackSequence() {
    initiateTentacleAttack = false;
    elapsedTentacleAttackSequenceTime = 0;
    SetTotalAttackingTentacles(0);
    SetAttackingTentacles(0);
    rightSideAttackerAmount = 0;
    leftSideAttackerAmount = 0;

    // How many attack is settled here, against the tentacles that stand: a sequence that waited for more than it
    // chose would never end.
    const KrakenLevelStats& stats = krakenLevelStats();
    bool selectRight = true;
    bool selectLeft = true;
    if (stats.tentaclesType != KrakenTentaclesType::Swipe) {
        rightSideAttackerAmount = stats.rightSideAttackingTentacles;
        leftSideAttackerAmount = stats.leftSideAttackingTentacles;
    } else {
        const float weights[] = {stats.rightSwipeProbability, stats.leftSwipeProbability};
        // The weights are crossed on purpose: index 1 holds leftSwipeProbability and picks the
        // right side. With weights 0.8 and 0.2, index 0 is the likelier, so the swipe mostly comes
        // from the left side.
        const bool right = RandomHelper::ChooseProbability(weights) == 1;
        (right ? rightSideAttackerAmount : leftSideAttackerAmount) = 1;
        selectRight = right;
        selectLeft = !right;
    }
    // A draw of 3 with 2 tentacles standing becomes 2, and a side with none gives 0.
    rightSideAttackerAmount = std::clamp(rightSideAttackerAmount, 0, int(rightSideActiveTentacles.size()));
    leftSideAttackerAmount = std::clamp(leftSideAttackerAmount, 0, int(leftSideActiveTentacles.size()));
    SetTotalAttackingTentacles(rightSideAttackerAmount + leftSideAttackerAmount);
    // With no attacker there would be no attack whose end could close the sequence, so it is
    // closed here and the next rest, or a waiting breath, follows.
    if (totalAttackingTentacles() == 0) return EndTentacleAttackSequence();

    headExpression_ = Start(ShowHeadExpression());
    selectAttackSequence_ = Start(SelectAttackSequence(selectRight, selectLeft));
    if (stats.tentaclesType == KrakenTentaclesType::Swipe && indicatorController) {
        indicatorController->ActivateObjects(true);
    }
}

Routine EnemyBoss_Kraken_Body::ShowHeadExpression() {
    // Copied, since the delay below can outlast the phase and the shared stats may have been
    // replaced by then. StopRowRoutines doesn't stop this routine, so the face still matches the
    // sequence that started it.
    const KrakenLevelStats stats = krakenLevelStats();
    switch (stats.tentaclesType) {
        case KrakenTentaclesType::Slam:
            co_await Seconds(slamExpressionDelay);
            if (animator) animator->StartSlam();
            break;
        case KrakenTentaclesType::Swipe:
            // Two or more swipes double the delay just once: with a delay of 1 second, a count of
            // 2 and a count of 3 both wait 2 seconds.
            co_await Seconds(stats.swipeCountPerAttack >= 2 ? swipeExpressionDelay * 2 : swipeExpressionDelay);
            if (animator) animator->StartSwipe(stats.swipeCountPerAttack);
            break;
        case KrakenTentaclesType::Throw:
            co_await Seconds(throwExpressionDelay);
            if (animator) animator->StartThrow();
            break;
        default: break;
    }
}

Routine EnemyBoss_Kraken_Body::SelectAttackSequence(bool selectRight, bool selectLeft) {
    if (selectRight && !rightSideActiveTentacles.empty()) ChooseAttacker(true);
    // Only a sequence that uses both sides pauses between them; a swipe has one side and skips the
    // wait.
    if (selectRight && selectLeft) co_await Seconds(delayBetweenRightLeftAttack);
    if (selectLeft && !leftSideActiveTentacles.empty()) ChooseAttacker(false);
    co_await NextFrame();
}

void EnemyBoss_Kraken_Body::ChooseAttacker(bool right) {
    const int amount = right ? rightSideAttackerAmount : leftSideAttackerAmount;
    // A copy, so the indexes drawn below stay valid even if the side's list changes while attacks
    // are being enabled.
    const std::vector<Ref<EnemyBoss_Kraken_Tentacles>> list = ActiveTentacles(right);
    if (amount <= 0) return;

    const bool slam = krakenLevelStats().tentaclesType == KrakenTentaclesType::Slam;
    for (const int index : RandomHelper::GetRandomArrayIndexes(amount, int(list.size()))) {
        if (const auto& tentacle = list[std::size_t(index)]) tentacle->EnablingAttack();
        if (slam && indicatorController) {
            // The indicators share one numbering, with the right side's slots first. With 4 slots
            // on the right, index 1 on the left lights marker 5.
            const int marker = right ? index : index + int(rightTentacleSlamPosition.size());
            indicatorController->ActivateOneObject(marker, true);
        }
    }
}

void EnemyBoss_Kraken_Body::EndTentacleAttackSequence() {
    elapsedTentacleAttackSequenceTime = 0;
    if (breathFinishCooldown) {
        PreLaunchBreathAttack();
    } else {
        initiateTentacleAttack = true;
    }
}

// Rows of tentacles

Routine EnemyBoss_Kraken_Body::ActivatingTentacles() {
    isActivatingTentacle = true;
    if (activationDelay > 0) co_await Seconds(activationDelay);
    co_await SpawnTentacle(krakenLevelStats().rightSideVisibleTentacles, false, true);
    co_await SpawnTentacle(krakenLevelStats().leftSideVisibleTentacles, true, false);
    isActivatingTentacle = false;
}

// The spawn number is also the lookup key, which is how tentacles are reused. If one phase raised
// 2 on a side and the next wants 4, numbers 0 and 1 are set up again and 2 and 3 are spawned;
// activationInterval is waited only after the new ones. shouldSpawnAtOppositeSide must equal
// !rightSide, since the tentacle's own place is worked out from rightSide and the effect would
// otherwise show elsewhere.
Routine EnemyBoss_Kraken_Body::SpawnTentacle(int spawnAmount, bool shouldSpawnAtOppositeSide, bool rightSide) {
    tentacleSpawner.Initialize(spawnAmount, false);
    for (int i = 0; i < spawnAmount; ++i) {
        co_await ShowSpawnEffect(i, shouldSpawnAtOppositeSide);
        const auto& lookup = rightSide ? rightSideActiveTentaclesLookup : leftSideActiveTentaclesLookup;
        if (lookup.contains(i)) {
            ReInitializeTentacle(i, rightSide);
        } else {
            InitializeTentacle(i, rightSide);
            if (activationInterval > 0) co_await Seconds(activationInterval);
        }
    }
}

Routine EnemyBoss_Kraken_Body::ShowSpawnEffect(int spawnNumber, bool shouldSpawnAtOppositeSide) {
    if (!spawnEffectTemplate) co_return;
    const Vec3 at = tentacleSpawner.GetPointInCircle(spawnNumber, shouldSpawnAtOppositeSide) + spawnEffectOffset;
    Pool::Spawn(spawnEffectTemplate, Placement{{}, at, {}});
    if (spawnDelay > 0) co_await Seconds(spawnDelay);
}

void EnemyBoss_Kraken_Body::InitializeTentacle(int spawnNumber, bool rightSide) {
    if (!tentacleSpawner.template_) return;
    const Ref<SceneObject> spawned = tentacleSpawner.SingleCircleSpawn(spawnNumber, !rightSide);
    if (tentacleSpawner.parent) spawned->SetParent(tentacleSpawner.parent);
    const auto tentacle = spawned->Get<EnemyBoss_Kraken_Tentacles>();
    if (!tentacle) return;

    (rightSide ? rightSideActiveTentacles : leftSideActiveTentacles).push_back(tentacle);
    (rightSide ? rightSideActiveTentaclesLookup : leftSideActiveTentaclesLookup)[spawnNumber] = tentacle;
    tentacle->Initialize(krakenLevelStats().tentaclesType, rightSide);
    const auto& slots = rightSide ? rightTentacleSlamPosition : leftTentacleSlamPosition;
    // There may be fewer slam slots than tentacles, or empty ones; such a tentacle is left with
    // the standing position it already has.
    if (spawnNumber < int(slots.size()) && slots[std::size_t(spawnNumber)]) {
        tentacle->slamStandingPosition = slots[std::size_t(spawnNumber)]->position();
    }
}

// Relies on DeactivatingTentacles having emptied the active lists, or the tentacle would be listed
// twice. It is moved before it is switched on, so it appears at its new place in the row.
void EnemyBoss_Kraken_Body::ReInitializeTentacle(int spawnNumber, bool rightSide) {
    const Ref<EnemyBoss_Kraken_Tentacles> tentacle = GetSpawnedTentacle(spawnNumber, rightSide);
    if (!tentacle) return;
    tentacle->Initialize(krakenLevelStats().tentaclesType, rightSide);
    (rightSide ? rightSideActiveTentacles : leftSideActiveTentacles).push_back(tentacle);
    tentacle->object().SetPosition(tentacleSpawner.GetPointInCircle(spawnNumber, !rightSide));
    tentacle->object().SetActive(true);
}

Ref<EnemyBoss_Kraken_Tentacles> EnemyBoss_Kraken_Body::GetSpawnedTentacle(int key, bool rightSide) const {
    const auto& lookup = rightSide ? rightSideActiveTentaclesLookup : leftSideActiveTentaclesLookup;
    const auto found = lookup.find(key);
    // Null means this side has never raised that number. A tentacle lowered in an earlier phase is
    // still found.
    return found == lookup.end() ? nullptr : found->second;
}

// These tentacles enter neither the active lists nor the lookups, so no sequence picks them and no
// phase change lowers them. That is why canAttack is switched on here directly.
void EnemyBoss_Kraken_Body::SpawnThrowingTentacle() {
    if (!tentacleSpawner.template_) return;
    for (const Ref<SceneObject>& point : separateThrowSpawnPoints) {
        if (!point) continue;
        const Ref<SceneObject> spawned = Pool::Spawn(tentacleSpawner.template_, Placement{{}, point->position(), {}});
        const auto tentacle = spawned->Get<EnemyBoss_Kraken_Tentacles>();
        if (!tentacle) continue;
        tentacle->Initialize(KrakenTentaclesType::Throw, false);
        tentacle->destroyable = false;
        tentacle->canAttack = true;
    }
}

// The tentacle isn't recorded in either row, so whoever calls this must keep the result and look
// after it. The result is null without a template or a point, or if the spawned object has no
// tentacle component.
Ref<EnemyBoss_Kraken_Tentacles> EnemyBoss_Kraken_Body::SpawnSingleTentacle(const Ref<SceneObject>& spawnPoint) {
    if (!tentacleSpawner.template_ || !spawnPoint) return nullptr;
    if (spawnEffectTemplate)
        Pool::Spawn(spawnEffectTemplate, Placement{{}, spawnPoint->position() + spawnEffectOffset, {}});
    const Ref<SceneObject> spawned = Pool::Spawn(tentacleSpawner.template_, Placement{{}, spawnPoint->position(), {}});
    const auto tentacle = spawned->Get<EnemyBoss_Kraken_Tentacles>();
    if (tentacle) tentacle->Initialize(KrakenTentaclesType::Slam, false);
    return tentacle;
}

void EnemyBoss_Kraken_Body::DeactivatingTentacles() {
    for (bool right : {true, false}) {
        const std::vector<Ref<EnemyBoss_Kraken_Tentacles>> list = ActiveTentacles(right);
        for (const Ref<EnemyBoss_Kraken_Tentacles>& tentacle : list) {
            if (tentacle) tentacle->Deactivate();
        }
    }
    // Only the active lists are emptied. The lookups keep their entries so that SpawnTentacle can
    // raise the same tentacles again.
    rightSideActiveTentacles.clear();
    leftSideActiveTentacles.clear();
}

// Phases

// Lowering and raising rows twice at once would list the same tentacles twice, and a sequence would then wait for
// attacks that come only once. Each phase change therefore cuts short the rows still under way.
void EnemyBoss_Kraken_Body::StopRowRoutines() {
    activatingTentacles_.Stop();
    reactivateTentacles_.Stop();
    // The left side may still be waiting out delayBetweenRightLeftAttack; let run, it would pick
    // attackers for a sequence of the old phase.
    selectAttackSequence_.Stop();
    // A stopped ActivatingTentacles doesn't reach its own last line, so the flag is lowered for
    // it.
    isActivatingTentacle = false;
}

void EnemyBoss_Kraken_Body::MoveToNextPhase() {
    // Read before the stats are replaced, as it asks about the phase being left.
    const bool usedBreath = krakenLevelStats().useBreathAttack;
    ++phase;
    if (usedBreath) OnPostBreathAttack();
    SetKrakenLevelStats(LevelStatsUtility::GetCurrentStats(phaseTentaclesList, phase));
    ChooseSwipeStandingPositions();

    if (IsHeadInIdleState()) {
        if (animator) animator->CrossFadeToIdle();
    } else {
        headMove_ = Start(ReturnToIdle());
    }
    // The rest before the next attack starts once the new rows stand, as the breath does: counting on through the
    // change would send the new phase's attacks at rows still rising, and into a phase that only breathes.
    initiateTentacleAttack = false;
    elapsedTentacleAttackSequenceTime = 0;
    StopRowRoutines();
    reactivateTentacles_ = Start(ReactivateTentacles());
}

Routine EnemyBoss_Kraken_Body::ReactivateTentacles() {
    DeactivatingTentacles();
    if (indicatorController) indicatorController->InitializeIndicators(krakenLevelStats().tentaclesType);
    co_await Seconds(deactivationDelay);
    activatingTentacles_ = Start(ActivatingTentacles());
    // Gives ActivatingTentacles a frame to raise its flag before the loop below tests it;
    // otherwise the wait could end before the rows had begun to rise.
    co_await NextFrame();
    while (isActivatingTentacle) co_await NextFrame();
    PreLaunchBreathAttack();
}

// Death

void EnemyBoss_Kraken_Body::OnKilled(Ref<Entity> attacker) {
    EnemyBoss_Kraken::OnKilled(attacker);
    elapsedBreathAttackTime = 0;
    ToggleBreathWeapon(false);
    ToggleStatsPanel(false);
    ShowSinkingEffect();
}

// The effect is moved to the breathing position before it is switched on, so it starts there.
// Without that position it plays where it already is.
void EnemyBoss_Kraken_Body::ShowSinkingEffect() {
    if (!sinkingEffect) return;
    if (breathAttackHeadPosition) {
        sinkingEffect->SetParent(breathAttackHeadPosition);
        sinkingEffect->SetLocalPosition(kZero);
    }
    sinkingEffect->SetActive(true);
}

void EnemyBoss_Kraken_Body::Sinking() {
    DeactivatingTentacles();
    // The offset is added to wherever the head is at that moment, leaning forward or at rest.
    Tween::Move(object(), position() + sinkPositionOffset, sinkingDuration);
}

void EnemyBoss_Kraken_Body::OnTornDown() {
    EnemyBoss_Kraken::OnTornDown();
    // These two events belong to the class and outlive this head, so every subscription made in
    // OnFirstFrame needs its counterpart here.
    NextPhaseEvent().Unsubscribe(this, &EnemyBoss_Kraken_Body::MoveToNextPhase);
    TentaclesAttackEndEvent().Unsubscribe(this, &EnemyBoss_Kraken_Body::EndTentacleAttackSequence);
    if (animator) {
        animator->LaunchBreathAttackEvent.Unsubscribe(this, &EnemyBoss_Kraken_Body::LaunchBreathAttack);
        animator->OnKilledEvent.Unsubscribe(this, &EnemyBoss_Kraken_Body::Sinking);
    }
}

}  // namespace kova
