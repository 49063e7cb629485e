/*
 * Referees a story level by wrapping the base run's start, win, loss and revival, each followed by
 * an analytics event for the current level. The score is the base score plus a bonus for speed.
 * Stars come from the attached calculator if there is one, and otherwise from the share of blocks
 * collected and whether the run needed a revival.
 */
#include "game/data/run/LevelModeGameManager.h"

#include "game/data/design/LevelInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/data/save/RecordLists.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_PLAIN_TYPE(CustomLevelStarsCalculator, Component);

KOVA_TYPE(CustomLevelStarsCalculator_TimeBased, CustomLevelStarsCalculator) {
    KOVA_FIELDS(timeForStars3, timeForStars2, timeForStars1);
}

KOVA_TYPE(LevelModeGameManager, GameManager) {
    KOVA_FIELDS(timeScorePerSecond, timeOutPenaltyPerSecond, customLevelStarsCalculator);
}

int CustomLevelStarsCalculator_TimeBased::CalculateStars() const {
    const float clearTime = GameManager::instance()->levelClearTime();
    if (clearTime <= timeForStars3) return 3;
    return clearTime <= timeForStars2 ? 2 : 1;
}

int LevelModeGameManager::currentRevivalCost() const {
    return revivalCostUpgradeInfo.GetCostForLevel(LevelInfoManager::GetCurrentWorldLevel().subLevel);
}

void LevelModeGameManager::StartGame() {
    GameManager::StartGame();
    CustomAnalyticsManager::SendLevelStartedEvent(LevelInfoManager::GetCurrentLevel());
}

void LevelModeGameManager::WinGame(bool showGameWinView) {
    // Only a started run can be won: a call in any other state neither reaches the base nor
    // reports a completion.
    if (gameState() != GameState::Started) return;

    GameManager::WinGame(showGameWinView);
    CustomAnalyticsManager::SendLevelCompletedEvent(LevelInfoManager::GetCurrentLevel(), levelClearTime(),
                                                    revivalCount);
}

void LevelModeGameManager::GameOver() {
    if (gameState() != GameState::Started) return;

    GameManager::GameOver();
    CustomAnalyticsManager::SendLevelFailedEvent(LevelInfoManager::GetCurrentLevel(), levelPlayTime(), revivalCount);
}

void LevelModeGameManager::RevivePlayersAndContinueGame() {
    GameManager::RevivePlayersAndContinueGame();
    CustomAnalyticsManager::SendLevelReviveEvent(LevelInfoManager::GetCurrentLevel());
}

int LevelModeGameManager::CalculateScore() const {
    const int score = GameManager::CalculateScore();
    const LevelResultBenchmark* benchmark =
        LevelInfoManager::GetLevelResultBenchmark(LevelInfoManager::GetCurrentLevel());
    if (!benchmark) return score;

    // With a 60 s benchmark and the default rates, a clear in 70 s earns 6000 - 2000 = 4000. A
    // faster clear than the benchmark earns no more than 6000, and from 90 s on the bonus is held
    // at 0 instead of eating into the base score.
    const float overtime = std::max(levelClearTime() - benchmark->clearTime, 0.f);
    const float bonus = benchmark->clearTime * float(timeScorePerSecond) - overtime * float(timeOutPenaltyPerSecond);
    return ClampToRange(std::int64_t(score) + std::max(RoundToInt(bonus), 0));
}

int LevelModeGameManager::CalculateStars() const {
    if (customLevelStarsCalculator) return customLevelStarsCalculator->CalculateStars();
    // Without blocks there is no share to work out, and the clear alone earns one star.
    if (totalCronBlockValue <= 0) return 1;

    const float share = float(collectedCronBlockValue) / float(totalCronBlockValue);
    // A revival rules out the third star: 95 of 100 blocks give 3 without one and 2 with one.
    if (revivalCount == 0 && share >= MinCronBlockCollectionPercentForStar3) return 3;
    return share >= MinCronBlockCollectionPercentForStar2 ? 2 : 1;
}

int LevelModeGameManager::CalculateReward(const LevelResult& result) const {
    const auto record = GameDataManager::gameData()->GetLevelRecord(LevelInfoManager::GetCurrentLevel());
    const int oldStars = record ? record->stars : 0;
    // Going from 1 saved star to 3 is worth 200 + 300 = 500. Once the new stars are recorded, the
    // same result is worth 0.
    const auto ifNew = [&](int star, int reward) { return oldStars < star && star <= result.stars ? reward : 0; };
    return ifNew(1, RewardForStars1) + ifNew(2, RewardForStars2) + ifNew(3, RewardForStars3);
}

}  // namespace kova
