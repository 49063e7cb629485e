/*
 * Runs a ranked level on top of GameManager, reports its start, win, loss and revivals to
 * analytics, and judges the goal on request. CalculateLevelResult first fixes which mission is
 * being judged, then derives the score and the verdict from the run's own counters. The verdict
 * methods read the stored missionInfo, so they depend on that step having been done.
 */
#include "game/modes/RankedMissionModeGameManager.h"

#include "game/data/design/LevelInfoManager.h"
#include "game/modes/RankedMissionMissionManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_PLAIN_TYPE(RankedMissionModeGameManager, GameManager);

int RankedMissionModeGameManager::currentRevivalCost() const {
    return revivalCostUpgradeInfo.GetCostForLevel(RankedMissionInfoManager::GetCurrentLevel());
}

void RankedMissionModeGameManager::StartGame() {
    GameManager::StartGame();
    CustomAnalyticsManager::SendLevelStartedEvent(LevelInfoManager::GetCurrentLevel());
}

void RankedMissionModeGameManager::WinGame(bool showGameWinView) {
    // Tested before the base call, so a run that is not in play, such as one already lost, is
    // neither won nor reported as completed.
    if (gameState() != GameState::Started) return;

    GameManager::WinGame(showGameWinView);
    CustomAnalyticsManager::SendLevelCompletedEvent(LevelInfoManager::GetCurrentLevel(), levelClearTime(),
                                                    revivalCount);
}

void RankedMissionModeGameManager::GameOver() {
    // The same guard as in WinGame: a run that has already ended sends no failure event.
    if (gameState() != GameState::Started) return;

    GameManager::GameOver();
    CustomAnalyticsManager::SendLevelFailedEvent(LevelInfoManager::GetCurrentLevel(), levelPlayTime(), revivalCount);
}

void RankedMissionModeGameManager::RevivePlayersAndContinueGame() {
    GameManager::RevivePlayersAndContinueGame();
    CustomAnalyticsManager::SendLevelReviveEvent(LevelInfoManager::GetCurrentLevel());
}

void RankedMissionModeGameManager::ProceedToNextLevel() {
    // Past the last ranked mission the name is empty, and the player stays where they are.
    const std::string next =
        RankedMissionInfoManager::GetLevelSceneName(RankedMissionInfoManager::GetCurrentLevel() + 1);
    if (!next.empty()) ProceedToScene(next, true);
}

RankedMissionResult RankedMissionModeGameManager::CalculateLevelResult() {
    missionInfo = RankedMissionInfoManager::GetMissionInfo();
    if (!missionInfo) {
        // Without a mission from the data, the one built by the scene's own mission manager is
        // used. That pointer may be null as well, which the next check handles.
        if (const auto manager = RankedMissionMissionManager::instance()) missionInfo = manager->missionInfo();
    }
    if (!missionInfo) {
        Log::Error("{} has no ranked mission to judge.", Scenes::current());
        return {};
    }

    const RankedMissionType type = missionInfo->missionType;
    // CalculateResult reads the missionInfo member and returns false while it is null, so the
    // member has to be set above. Rank, level and timeUsed keep their zero defaults.
    return {.missionType = type, .score = CalculateScoreBasedOnType(type), .isCompleted = CalculateResult(type)};
}

int RankedMissionModeGameManager::CalculateScoreBasedOnType(RankedMissionType type) const {
    switch (type) {
        case RankedMissionType::TimeAttack: return RoundToInt(levelClearTime());
        case RankedMissionType::EnemyCount: return enemyKillCount;
        case RankedMissionType::DeathCount: return revivalCount;
        case RankedMissionType::CronCount: return collectedCronCount();
        default: return 0;
    }
}

bool RankedMissionModeGameManager::CalculateResultsBasedOnType(RankedMissionType type) const {
    const int requirement = missionInfo ? missionInfo->clearRequirement : 0;
    // A time or a life limit is only kept by reaching the end point; the count goals are judged as they stand.
    const bool reachedTheEnd = gameState() != GameState::GameOver;
    switch (type) {
        // The rounded score is compared, not the raw time: with a limit of 60, a clear at 60.4
        // seconds scores 60 and passes, while 60.6 scores 61 and fails.
        case RankedMissionType::TimeAttack: return reachedTheEnd && CalculateScoreBasedOnType(type) <= requirement;
        case RankedMissionType::EnemyCount: return enemyKillCount >= requirement;
        // Strictly less, unlike the other goals: a requirement of 3 allows 0, 1 or 2 revivals, and
        // the third one fails the mission.
        case RankedMissionType::DeathCount: return reachedTheEnd && revivalCount < requirement;
        case RankedMissionType::CronCount: return collectedCronCount() >= requirement;
        default: return false;
    }
}

}  // namespace kova
