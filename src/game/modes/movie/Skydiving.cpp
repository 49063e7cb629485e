/*
 * Scatters rings around a falling diver, counts those flown through and shows the tally on screen.
 * The spawner's tick places rings near its target; a ring's zone entry starts a delayed routine
 * that raises the level manager's count by one; the manager's setter redraws the panel and raises
 * the event once the target is met. Manager and panel reach each other through their singleton
 * instances, and the panel reads the target from the manager. Ring entries and new rings are both
 * held back while a scripted event is processing.
 */
#include "game/modes/movie/Skydiving.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/bodies/PlayerDiveController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/framework/relays/VisibilityEventRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

namespace {

bool IsEventPlaying() {
    const auto events = GameEventManager::instance();
    return events && events->isProcessingEvent();
}

}  // namespace

KOVA_TYPE(SkydivingLevelManager, Component) {
    KOVA_FIELDS(totalSkyRingCount, startHelpingDunmo, countForDunmoToAppear, countForHelpingDunmo, onCollectedAllRings,
                delayInvoke);
    KOVA_PROPERTY(collectedSkyRingCount_, SetCollectedSkyRingCount);
    KOVA_METHODS(InvokeEvent, ResetCollectedRingsAmount, ResetTotalSkyRingCount);
}

void SkydivingLevelManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, [](GameState state) {
        const GameManager& game = *GameManager::instance();
        CustomAnalyticsManager::SendSpecialMissionEvent(AnalyticsName, SnakeCaseAnalyticsName, state,
                                                        game.levelClearTime(), game.revivalCount);
    });
    totalSkyRingCount = countForDunmoToAppear;
    if (const auto panel = SkyRingPanelController::instance(); panel && panel->content)
        panel->content->SetActive(false);
}

void SkydivingLevelManager::SetCollectedSkyRingCount(int count) {
    collectedSkyRingCount_ = count;
    if (const auto panel = SkyRingPanelController::instance()) panel->SetSkyRingCount(count);
    // Equality counts as reached: with a target of 2, a count of 1 stops here, while 2 goes on to
    // both notifications. A target of 0 would be met even by a reset to 0.
    if (count < totalSkyRingCount) return;

    if (!onCollectedAllRings.isEmpty()) CallLater(delayInvoke, [this] { InvokeEvent(); });
    (*OnCollectedAllRings)();
}

void SkydivingLevelManager::ResetTotalSkyRingCount(int amount) {
    // Stored first, because the setter compares with it and the panel prints it: moving to a
    // target of 7 shows 0/7.
    totalSkyRingCount = amount;
    SetCollectedSkyRingCount(0);
}

KOVA_TYPE(SkyRing, Entity) {
    KOVA_FIELDS(rendererVisibilityEventRelay, OnCollectEvent, effects, crons, dunmoPart, centerPoint,
                characterCanCollect, cronBlueProbability, cronGoldProbability, cronWhiteProbability,
                dunmoPartProbability, delayCollect, shouldIncreaseCount, canSpawnDunmoPart);
}

void SkyRing::OnCreate() {
    Entity::OnCreate();
    if (canSpawnDunmoPart)
        SpawnDunmoPart();
    else
        SpawnCenterPart();
}

void SkyRing::SpawnDunmoPart() {
    if (dunmoPart) Pool::Spawn(dunmoPart, Placement{centerPoint});
}

void SkyRing::SpawnCenterPart() {
    if (crons.empty()) return;
    const std::array weights = {cronBlueProbability, cronGoldProbability, cronWhiteProbability};
    // Only as many weights as there are pickups take part, so the chosen index stays within crons:
    // with two entries, just the blue and gold weights are passed. A negative choice or an empty
    // slot spawns nothing.
    const int chosen =
        RandomHelper::ChooseProbability(std::span(weights).first(std::min(crons.size(), weights.size())));
    if (chosen >= 0 && crons[chosen]) Pool::Spawn(crons[chosen], Placement{centerPoint});
}

void SkyRing::OnZoneEnter(Collider& other) {
    if (isCollected_ || IsEventPlaying()) return;
    const Ref<PlayerEntity> player = other.GetInParents<PlayerEntity>();
    if (!player || player->characterId != characterCanCollect) return;

    // Set before the wait in Collect, or a second entry during that delay would start another
    // collection of the same ring.
    isCollected_ = true;
    Start(Collect());
    OnCollectEvent();
}

Routine SkyRing::Collect() {
    co_await Seconds(delayCollect);
    Kill({}, true);
    if (!shouldIncreaseCount) co_return;
    SkydivingLevelManager& manager = *SkydivingLevelManager::instance();
    // The count is read after the wait, so rings taken within one delay still add up: from 3, two
    // such rings give 4 and then 5.
    manager.SetCollectedSkyRingCount(manager.collectedSkyRingCount() + 1);
}

void SkyRing::OnRendererVisibilityEventRelay_BecameVisible(VisibilityEventRelay&) { Start(DelayToggleEffects(true)); }

void SkyRing::OnRendererVisibilityEventRelay_BecameInvisible(VisibilityEventRelay&) {
    if (object().isActiveInScene()) Start(DelayToggleEffects(false));
}

// Renderers must not come and go while their visibility is being reported.
Routine SkyRing::DelayToggleEffects(bool active) {
    co_await EndOfFrame();
    if (effects) effects->SetActive(active);
}

KOVA_TYPE(SkyRingSpawner, Component) {
    KOVA_FIELDS(target, playerSpawner, origin, skyRingTemplate, spawnPointOffset, spawnPositionXOffset,
                spawnPositionYOffset, spawnPositionZOffset, horizontalClampPosition, verticalClampPosition,
                spawnBasedOnDistance, distanceToSpawn, spawnOnIntervalTime, spawnInterval, shouldSpawnRandomly,
                shouldDetachOriginOnStart, distanceAddAmount, elapsedTimeSinceLastSpawn);
    KOVA_METHODS(Reactivate);
}

void SkyRingSpawner::OnFirstFrame() {
    // A target set in the scene wins, then the player of playerSpawner, then the selected player.
    // Without a target, Tick does nothing.
    if (!target) {
        const Ref<PlayerEntity> player =
            playerSpawner ? playerSpawner->playerEntity() : PlayerCharactersManager::instance()->selectedPlayer();
        if (player) target = &player->object();
    }
    // An origin parented to the diver would fall along with it and the measured distance would not
    // grow, so it is detached and left at the starting point.
    if (shouldDetachOriginOnStart && origin && target) {
        origin->SetParent(nullptr);
        origin->SetPosition(target->position());
    }
}

void SkyRingSpawner::Tick() {
    if (!target || !origin) return;
    if (spawnBasedOnDistance) SpawnOnDistance();
    if (spawnOnIntervalTime) SpawnOnInterval();
}

void SkyRingSpawner::SpawnOnDistance() {
    // Squares are compared to spare a square root. The origin stays put while the threshold grows,
    // so with both amounts at 100, rings come past 100, 200 and 300 units, at most one per tick.
    if (LengthSquared(target->position() - origin->position()) <= distanceToSpawn * distanceToSpawn) return;
    if (!IsEventPlaying()) SpawnSomethingRandomly(shouldSpawnRandomly);
    // Advances even when an event held the ring back, so that ring is skipped rather than spawned
    // once the event ends.
    distanceToSpawn += distanceAddAmount;
}

void SkyRingSpawner::SpawnOnInterval() {
    elapsedTimeSinceLastSpawn += GameTime::deltaTime();
    if (elapsedTimeSinceLastSpawn <= spawnInterval) return;
    elapsedTimeSinceLastSpawn = 0;
    if (!IsEventPlaying()) SpawnSomethingRandomly(shouldSpawnRandomly);
}

Ref<SkyRing> SkyRingSpawner::SpawnSomethingRandomly(bool spawnRandomly) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !skyRingTemplate) return {};
    Vec3 onScreen = camera->WorldToViewport(target->position());
    onScreen = spawnRandomly ? RandomizeSpawnPosition(onScreen) : PinpointSpawnPosition(onScreen);
    const Vec3 position = camera->ViewportToWorld(onScreen) + spawnPointOffset;
    const Ref<SkyRing> ring = Pool::Spawn(skyRingTemplate, position, skyRingTemplate->rotation());
    // Once startHelpingDunmo is set, scattered rings still appear but no longer count; rings
    // placed exactly on the target keep their own setting.
    if (spawnRandomly && SkydivingLevelManager::instance()->startHelpingDunmo) ring->shouldIncreaseCount = false;
    return ring;
}

Vec3 SkyRingSpawner::RandomizeSpawnPosition(Vec3 v) const {
    v.x = std::clamp(v.x + spawnPositionXOffset.GetRandomValue(), horizontalClampPosition.min,
                     horizontalClampPosition.max);
    v.y = std::clamp(v.y + spawnPositionYOffset.GetRandomValue(), verticalClampPosition.min, verticalClampPosition.max);
    v.z += spawnPositionZOffset.GetRandomValue();
    return v;
}

// Restarts the measuring from the diver's present place. Otherwise, a threshold left at 300 with
// the diver now 950 units away would be passed on seven ticks running, giving a burst of seven
// rings before it reached 1000.
void SkyRingSpawner::Reactivate() {
    object().SetActive(true);
    if (origin && target) origin->SetPosition(target->position());
    distanceToSpawn = distanceAddAmount;
}

KOVA_TYPE(SkyRingPanelController, Component) {
    KOVA_FIELDS(textSkyRingCount, content);
    KOVA_PROPERTY(skyRingCount_, SetSkyRingCount);
}

void SkyRingPanelController::OnFirstFrame() { Start(ShowFirstCount()); }

Routine SkyRingPanelController::ShowFirstCount() {
    // The manager's total is 0 until its own first frame has run, so the first text waits a step
    // instead of showing 0/0.
    co_await NextPhysicsStep();
    SetSkyRingCount(0);
}

void SkyRingPanelController::SetSkyRingCount(int count) {
    skyRingCount_ = count;
    const auto manager = SkydivingLevelManager::instance();
    if (textSkyRingCount)
        textSkyRingCount->SetText(fmt::format("{}/{}", count, manager ? manager->totalSkyRingCount : 0));
}

KOVA_TYPE(SkyDivingBackgroundScroller, ScrollingBackground) {}

void SkyDivingBackgroundScroller::OnFirstFrame() {
    ScrollingBackground::OnFirstFrame();
    PlayerDiveController::BackgroundUpdate->Subscribe(this, &ScrollingBackground::UpdateBackground);
}

void SkyDivingBackgroundScroller::OnTornDown() {
    PlayerDiveController::BackgroundUpdate->Unsubscribe(this, &ScrollingBackground::UpdateBackground);
}

}  // namespace kova
