#pragma once

#include "game/data/Ids.h"
#include "game/entities/Entity.h"
#include "game/framework/Singleton.h"
#include "game/framework/helpers/Ranges.h"
#include "game/ui/scrolling/ScrollingBackground.h"

namespace kova {

class Label;
class PlayerSpawner;
class VisibilityEventRelay;
enum class GameState;

/// Counts the sky rings of the free fall against the target of the phase in play, and tells the level's scripts
/// when it is reached.
class SkydivingLevelManager : public Singleton<SkydivingLevelManager> {
public:
    static void Describe(TypeBuilder<SkydivingLevelManager>& type);

    static constexpr std::string_view AnalyticsName = "MovieSpecial";
    static constexpr std::string_view SnakeCaseAnalyticsName = "movie_special";

    /// Raised each time the count reaches the target, and again for every ring past it.
    static inline AppState<Event<>> OnCollectedAllRings;

    int totalSkyRingCount = 0;
    bool startHelpingDunmo = false;
    int countForDunmoToAppear = 2;
    int countForHelpingDunmo = 7;
    ReactionList<> onCollectedAllRings;  ///< `delayInvoke` after the target is reached.
    float delayInvoke = 1;               ///< Scaled seconds.

    int collectedSkyRingCount() const { return collectedSkyRingCount_; }
    void SetCollectedSkyRingCount(int count);
    void ResetCollectedRingsAmount() { SetCollectedSkyRingCount(0); }
    void ResetTotalSkyRingCount(int amount);
    void InvokeEvent() { onCollectedAllRings(); }

protected:
    void OnFirstFrame() override;

private:
    int collectedSkyRingCount_ = 0;
};

/// A ring in the sky, with a pickup at its centre. Flying through it as the right hero takes the pickup and, a moment
/// later, counts the ring.
class SkyRing : public Entity {
public:
    static void Describe(TypeBuilder<SkyRing>& type);

    Ref<VisibilityEventRelay> rendererVisibilityEventRelay;
    ReactionList<> OnCollectEvent;
    Ref<SceneObject> effects;
    std::vector<Ref<SceneObject>> crons;  ///< Blue, gold and white.
    Ref<SceneObject> dunmoPart;
    Ref<SceneObject> centerPoint;
    CharacterId characterCanCollect = CharacterId::Tavro;
    float cronBlueProbability = 0.2f;
    float cronGoldProbability = 0.2f;
    float cronWhiteProbability = 0.2f;
    float dunmoPartProbability = 0.4f;
    float delayCollect = 1;  ///< Scaled seconds.
    bool shouldIncreaseCount = true;
    bool canSpawnDunmoPart = false;

    bool isCollected() const { return isCollected_; }

    void OnZoneEnter(Collider& other) override;
    void SpawnDunmoPart();
    void SpawnCenterPart();

    void OnRendererVisibilityEventRelay_BecameVisible(VisibilityEventRelay& sender);
    void OnRendererVisibilityEventRelay_BecameInvisible(VisibilityEventRelay& sender);

protected:
    void OnCreate() override;

private:
    Routine Collect();
    Routine DelayToggleEffects(bool active);

    bool isCollected_ = false;  ///< From the first entry that counts: a ring is taken once.
};

/// Places sky rings as the diver falls: after each stretch of fall, or every few seconds, at the diver's place on the
/// screen or scattered about it.
class SkyRingSpawner : public Component {
public:
    static void Describe(TypeBuilder<SkyRingSpawner>& type);

    Ref<SceneObject> target;
    Ref<PlayerSpawner> playerSpawner;
    Ref<SceneObject> origin;  ///< Where the fall is measured from.
    Ref<SkyRing> skyRingTemplate;
    Vec3 spawnPointOffset;
    FloatRange spawnPositionXOffset;  ///< In viewport units, as is the next.
    FloatRange spawnPositionYOffset;
    FloatRange spawnPositionZOffset;  ///< In depth.
    FloatRange horizontalClampPosition;
    FloatRange verticalClampPosition;
    bool spawnBasedOnDistance = true;
    float distanceToSpawn = 100;
    bool spawnOnIntervalTime = false;
    float spawnInterval = 4;  ///< Seconds.
    bool shouldSpawnRandomly = true;
    bool shouldDetachOriginOnStart = false;
    float distanceAddAmount = 100;
    float elapsedTimeSinceLastSpawn = 0;

    void SpawnOnDistance();
    void SpawnOnInterval();
    Ref<SkyRing> SpawnSomethingRandomly(bool spawnRandomly);
    Vec3 RandomizeSpawnPosition(Vec3 onScreenPosition) const;
    Vec3 PinpointSpawnPosition(Vec3 onScreenPosition) const { return onScreenPosition; }
    void Reactivate();

protected:
    void OnFirstFrame() override;
    void Tick() override;
};

/// The HUD's "taken of needed" count of rings.
class SkyRingPanelController : public Singleton<SkyRingPanelController> {
public:
    static void Describe(TypeBuilder<SkyRingPanelController>& type);

    Ref<Label> textSkyRingCount;
    Ref<SceneObject> content;

    int skyRingCount() const { return skyRingCount_; }
    void SetSkyRingCount(int count);

protected:
    void OnFirstFrame() override;

private:
    Routine ShowFirstCount();

    int skyRingCount_ = 0;
};

/// The clouds far below drift with the diver's steering.
class SkyDivingBackgroundScroller : public ScrollingBackground {
public:
    static void Describe(TypeBuilder<SkyDivingBackgroundScroller>& type);

    void OnFirstFrame() override;

protected:
    void OnTornDown() override;
};

}  // namespace kova
