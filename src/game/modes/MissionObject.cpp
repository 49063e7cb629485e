/*
 * Tracks daily missions by listening to game broadcasts and turning them into progress on a shared
 * record. Initialize must run first, since it supplies the record and the mission info that the
 * handlers read. OnSceneLoaded then subscribes a tracker whose mission is still open. A handler
 * changes the progress and calls OnProgressUpdated, which marks the record and tells
 * MissionManager once the target is reached.
 */
#include "game/modes/MissionObject.h"

#include "engine/scene/Broadcaster.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/SaveRecords.h"
#include "game/enemies/core/Enemy.h"
#include "game/modes/MissionInfo.h"
#include "game/modes/MissionManager.h"

namespace kova {

KOVA_TYPE(MissionObject, Component) {}
KOVA_TYPE(Mission_CompleteLevelInTime, MissionObject) {}
KOVA_TYPE(Mission_DestroyEnemy, MissionObject) {}

void MissionObject::Initialize(std::shared_ptr<MissionRecord> record) {
    missionRecord = std::move(record);
    id = missionRecord->id;
    missionInfo = MissionManager::GetMissionInfo(id);
}

bool MissionObject::isCompleted() const { return missionRecord && missionRecord->isCompleted; }

float MissionObject::GetCurrentProgressPercent() const {
    // A target of zero or less would break the division, so the completed flag decides instead.
    // The result runs from 0 to 1: with a target of 5, both 5 and 7 kills give 1.
    if (!missionRecord || !missionInfo || missionInfo->targetProgress <= 0) return isCompleted() ? 1 : 0;
    return Clamp01(missionRecord->progress / missionInfo->targetProgress);
}

void MissionObject::OnProgressUpdated() {
    // Kills keep arriving in the scene where the mission was completed; the flag ensures that the
    // manager is told once.
    if (!missionRecord || missionRecord->isCompleted || GetCurrentProgressPercent() < 1) return;

    missionRecord->isCompleted = true;
    MissionManager::OnMissionCompleted(id);
}

void Mission_CompleteLevelInTime::Initialize(std::shared_ptr<MissionRecord> record) {
    MissionObject::Initialize(std::move(record));
    const auto info = std::dynamic_pointer_cast<MissionInfo_CompleteLevelInTime>(missionInfo);
    if (!info) return;

    level = info->level;
    targetTime = info->targetProgress;
}

void Mission_CompleteLevelInTime::OnSceneLoaded() {
    if (isCompleted() || LevelInfoManager::GetCurrentLevel() != level) return;

    Broadcaster::On("LevelCompleted").Subscribe(this, &Mission_CompleteLevelInTime::OnLevelCompleted);
}

void Mission_CompleteLevelInTime::OnLevelCompleted() {
    const Ref<GameManager> run = GameManager::instance();
    if (!run || run->levelClearTime() > targetTime) return;

    // Progress is all or nothing here: with a target of 90, a clear at 90 seconds stores 90, and
    // one at 91 has already returned.
    missionRecord->progress = missionInfo->targetProgress;
    OnProgressUpdated();
}

void Mission_DestroyEnemy::Initialize(std::shared_ptr<MissionRecord> record) {
    MissionObject::Initialize(std::move(record));
    if (const auto info = std::dynamic_pointer_cast<MissionInfo_DestroyEnemy>(missionInfo)) enemyId = info->enemyId;
}

void Mission_DestroyEnemy::OnSceneLoaded() {
    if (isCompleted()) return;

    Broadcaster::On<Ref<Enemy>>("EnemyDestroyedByPlayer")
        .Subscribe(this, &Mission_DestroyEnemy::OnEnemyDestroyedByPlayer);
}

void Mission_DestroyEnemy::OnEnemyDestroyedByPlayer(const Ref<Enemy>& enemy) {
    if (!enemy || enemy->enemyId != enemyId) return;

    missionRecord->progress += 1;
    OnProgressUpdated();
}

}  // namespace kova
