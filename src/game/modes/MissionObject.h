#pragma once

#include "engine/scene/Component.h"
#include "game/data/Ids.h"

namespace kova {

class Enemy;
struct MissionInfo;
struct MissionRecord;

/// Follows one active daily mission across scenes and writes its progress into the saved record. The save keeps it
/// in memory until its next save.
class MissionObject : public Component {
public:
    static void Describe(TypeBuilder<MissionObject>& type);

    std::string id;
    std::shared_ptr<MissionRecord> missionRecord;
    std::shared_ptr<MissionInfo> missionInfo;

    virtual void Initialize(std::shared_ptr<MissionRecord> record);
    /// Each scene starts with no listeners: a tracker subscribes again here.
    virtual void OnSceneLoaded() {}
    virtual void OnProgressUpdated();
    virtual float GetCurrentProgressPercent() const;

    bool isCompleted() const;
};

/// Clear one story level within a time. It listens only in that level's scene.
class Mission_CompleteLevelInTime : public MissionObject {
public:
    static void Describe(TypeBuilder<Mission_CompleteLevelInTime>& type);

    int level = 0;
    float targetTime = 0;  ///< Seconds.

    void Initialize(std::shared_ptr<MissionRecord> record) override;
    void OnSceneLoaded() override;

private:
    void OnLevelCompleted();
};

/// Destroy a number of enemies of one kind.
class Mission_DestroyEnemy : public MissionObject {
public:
    static void Describe(TypeBuilder<Mission_DestroyEnemy>& type);

    EnemyId enemyId = EnemyId::Undefined;

    void Initialize(std::shared_ptr<MissionRecord> record) override;
    void OnSceneLoaded() override;

private:
    void OnEnemyDestroyedByPlayer(const Ref<Enemy>& enemy);
};

}  // namespace kova
