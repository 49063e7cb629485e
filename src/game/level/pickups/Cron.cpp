/*
 * Handles currency from touch to total, and the zones that turn a reading into a reward. A hero
 * entering a piece's zone leads to the virtual Collect, which adds to the run's count and then
 * kills the piece; an expiring piece goes to Kill directly and pays nothing. Pieces can return
 * from a pool, so Kill also restores the state that Tick wore down.
 */
#include "game/level/pickups/Cron.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LootManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/relays/VisibilityEventRelay.h"

namespace kova {

KOVA_PLAIN_TYPE(Collectible, Entity);

void Collectible::OnZoneEnter(Collider& other) {
    if (other.Get<PlayerEntity>()) Collect();
}

KOVA_TYPE(Cron, Collectible) { KOVA_FIELDS(value, autoDestroy, life, shrinkDuration); }

void Cron::OnActivated() {
    if (isDestroyed()) ResetStats();  // Back from the pool.
}

void Cron::Tick() {
    if (!autoDestroy) return;

    elapsedTime_ += Time::delta();
    const float timeLeft = life - elapsedTime_;
    // Leaves before the scaling below, which would otherwise undo the size that Kill has just
    // restored. Expiry shows no destruction effect.
    if (timeLeft <= 0) return Kill({}, false);
    // With a shrinkDuration of 0.5, a piece with 0.25 seconds left is drawn at half size.
    if (timeLeft < shrinkDuration) object().SetLocalScale(originalScale_ * (timeLeft / shrinkDuration));
}

void Cron::Collect() {
    // A piece already killed may still be touched; this keeps it from paying twice.
    if (isDestroyed()) return;

    const Ref<GameManager> game = GameManager::instance();
    game->SetCollectedCronCount(game->collectedCronCount() + value);
    Kill();
}

void Cron::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    Collectible::Kill(attacker, showDestructionEffect);
    // Reset here so that a reused piece starts with its full life and size.
    elapsedTime_ = 0;
    object().SetLocalScale(originalScale_);
}

KOVA_TYPE(CronBlock, Cron) { KOVA_FIELDS(rendererVisibilityEventRelay, rotator, effects); }

void CronBlock::OnFirstFrame() {
    Cron::OnFirstFrame();
    GameManager::instance()->RegisterCronBlock(value);
    rendererVisibilityEventRelay->BecameVisibleEvent.Subscribe(this, [this] { SetInView(true); });
    rendererVisibilityEventRelay->BecameInvisibleEvent.Subscribe(this, [this] { SetInView(false); });
}

void CronBlock::Collect() {
    // Cron::Collect makes the same test but does not report the outcome, so without this one a
    // second touch would be recorded again.
    if (isDestroyed()) return;

    Cron::Collect();
    GameManager::instance()->RecordCollectedCronBlock(value);
}

void CronBlock::SetInView(bool isInView) {
    rotator->SetEnabled(isInView);
    Start(ToggleEffects(isInView));
}

Routine CronBlock::ToggleEffects(bool active) {
    co_await EndOfFrame();  // Renderers must not come and go while their visibility is being reported.
    if (effects) effects->SetActive(active);
}

KOVA_TYPE(CronDropper, Component) {
    KOVA_FIELDS(valueMin, valueMax);
    KOVA_METHODS(Drop);
}

void CronDropper::Drop() {
    // The 1 is added because the upper bound is excluded: 1 to 5 is passed as 1 and 6. Nothing
    // drops when there is no loot manager.
    if (const auto loot = LootManager::instance()) loot->SpawnCron(position(), Random::Range(valueMin, valueMax + 1));
}

KOVA_TYPE(SpawnCronWithValue, Component) {
    KOVA_FIELDS(cronBlock, cronBlockGold, cronBlockPlatinum, floatSource, ceilingBeforeMultiply, multiplier, baseValue,
                deactivateOnTriggered);
}

void SpawnCronWithValue::OnZoneEnter(Collider& other) {
    constexpr int kMostForPlain = 100;
    constexpr int kMostForGold = 500;
    if (!other.Get<PlayerEntity>()) return;

    const float reading = floatSource->GetFloat();
    // Rounding up comes before multiplying: a reading of 3.2 with a multiplier of 50 earns 200, or
    // 160 without it. The limits are inclusive, so 100 is still plain and 500 still gold.
    const int earned = int((ceilingBeforeMultiply ? std::ceil(reading) : reading) * multiplier);
    const auto& block = earned <= kMostForPlain  ? cronBlock
                        : earned <= kMostForGold ? cronBlockGold
                                                 : cronBlockPlatinum;
    // The spawner needs at least one child to mark the place. An earned 100 with a base of 50
    // gives a plain block worth 150.
    Pool::Spawn(block, object().children().at(0)->position(), kIdentity)->value = earned + baseValue;
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(HpFloatGetter, FloatGetter) { KOVA_FIELDS(playerHP); }

void HpFloatGetter::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (!player) return;

    playerHP = float(player->hp());
    // Switching the zone off keeps later heroes from overwriting the reading, which GetFloat still
    // returns.
    object().SetActive(false);
}

}  // namespace kova
