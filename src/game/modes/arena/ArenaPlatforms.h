#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/arena/ArenaLevelData.h"

namespace kova {

class CollisionMessageRelay;
class PlayerEntity;

/// A floor of the arena. Its warp point, when open, takes the fighter over to the next floor; enemies come in on a
/// ring about the scene's origin at its surface height.
class ArenaPlatform : public Component {
public:
    static void Describe(TypeBuilder<ArenaPlatform>& type);

    static constexpr float TransitionHeight = 50;
    static constexpr float TransitionDuration = 3;

    Event<ArenaPlatform&, PlayerEntity&> PlayerEnterWarpPointEvent;

    ArenaPlatformType type = ArenaPlatformType::Normal;
    Ref<SceneObject> warpPoint;  ///< A trigger with a relay; also where the fighter stands on this floor.
    float surfacePositionOffsetY = 0;
    float enemySpawnRadiusMin = 5;
    float enemySpanwRadiusMax = 10;

    bool isTransitioning() const { return isTransitioning_; }
    float surfacePositionY() const { return object().position().y + surfacePositionOffsetY; }

    virtual void ActivateWarpPoint();
    virtual void DeactivateWarpPoint();

    Routine TransitionIn();
    Routine TransitionOut();

    void OnFirstFrame() override;

private:
    void OnEnterWarpPoint(CollisionMessageRelay& relay, Collider& collider);

    bool isTransitioning_ = false;
};

/// Owns the floor being fought on, and exchanges it between rounds through the warp point.
class ArenaPlatformManager : public Singleton<ArenaPlatformManager> {
public:
    static void Describe(TypeBuilder<ArenaPlatformManager>& type);

    std::vector<Ref<ArenaPlatform>> platformTemplates;  ///< One of each type; a later one replaces an earlier.

    Ref<ArenaPlatform> currentPlatform() const { return currentPlatform_; }
    bool isSwitchingPlatform() const { return isSwitchingPlatform_; }

    void Initialize(ArenaPlatformType platformType);
    Ref<ArenaPlatform> GetPlatformTemplate(ArenaPlatformType platformType);
    Ref<ArenaPlatform> CreatePlatform(ArenaPlatformType platformType);
    void DestroyPlatform(const Ref<ArenaPlatform>& platform);
    void UpdatePathfinding();
    void TogglePlayerControllability(const Ref<PlayerEntity>& player, bool canControl);

    /// Waits, without a time limit, for the fighter to step into the open warp point.
    Routine StartSwitchPlatformSequence(ArenaPlatformType newPlatformType);

private:
    void BuildLookup();
    void OnPlayerEnterWarpPoint(ArenaPlatform& platform, PlayerEntity& player);

    std::optional<std::map<ArenaPlatformType, Ref<ArenaPlatform>>> lookup_;
    Ref<ArenaPlatform> currentPlatform_;
    bool isSwitchingPlatform_ = false;
    bool playerEnteredWarpPoint_ = false;
};

}  // namespace kova
