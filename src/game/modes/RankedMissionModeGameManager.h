#pragma once

#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/run/GameManager.h"

namespace kova {

/// How a ranked run came out. Only the score and the verdict are filled in.
struct RankedMissionResult {
    RankedMissionType missionType = RankedMissionType::Undefined;
    int rank = 0;
    int level = 0;
    int score = 0;
    float timeUsed = 0;
    bool isCompleted = false;
};

/// The referee of a ranked mission. The end point wins the run as in any level; only then is the goal judged.
class RankedMissionModeGameManager : public GameManager {
public:
    static void Describe(TypeBuilder<RankedMissionModeGameManager>& type);

    std::shared_ptr<RankedMissionInfo> missionInfo;

    int currentRevivalCost() const override;
    void StartGame() override;
    void WinGame(bool showGameWinView) override;
    void GameOver() override;
    void RevivePlayersAndContinueGame() override;
    void ProceedToNextLevel() override;

    int currentEnemyKilled() const { return enemyKillCount; }

    RankedMissionResult CalculateLevelResult();
    int CalculateScoreBasedOnType(RankedMissionType type) const;
    bool CalculateResultsBasedOnType(RankedMissionType type) const;
    bool CalculateResult(RankedMissionType type) const { return missionInfo && CalculateResultsBasedOnType(type); }
};

}  // namespace kova
