/*
 * Notices the moment an achievement becomes complete, by checking the current progress against the
 * completion remembered since Initialize.
 */
#include "game/data/achievements/AchievementObject.h"

#include "game/data/achievements/AchievementManager.h"

namespace kova {

KOVA_PLAIN_TYPE(AchievementObject, Component);

void AchievementObject::Initialize(AchievementId id) {
    id_ = id;
    // Must come before the question below: without data the percentage is 0.
    data = AchievementManager::GetAchievementData(id);
    isCompleted_ = AchievementManager::IsAchievementCompleted(id);
}

void AchievementObject::OnProgressUpdated() {
    if (isCompleted_ || !AchievementManager::IsAchievementCompleted(id_)) return;

    isCompleted_ = true;
    AchievementManager::OnAchievementCompleted(id_);
}

float AchievementObject::GetCurrentProgressPercent() const {
    // 30 of a target of 120 gives 0.25, and 150 gives 1.
    return data ? Clamp01(GetCurrentProgress() / data->targetProgress) : 0;
}

}  // namespace kova
