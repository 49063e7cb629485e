#pragma once

#include "game/data/run/GameManager.h"

namespace kova {

struct LevelResult {
    int stars = 0;
    int score = 0;
};

/// A level's own rule for its stars.
class CustomLevelStarsCalculator : public Component {
public:
    virtual int CalculateStars() const = 0;
};

/// Stars for a fast clear. Any clear earns one.
class CustomLevelStarsCalculator_TimeBased : public CustomLevelStarsCalculator {
public:
    static void Describe(TypeBuilder<CustomLevelStarsCalculator_TimeBased>& type);

    float timeForStars3 = 0;
    float timeForStars2 = 0;
    float timeForStars1 = 0;  ///< A note for the designer: nothing reads it.

    int CalculateStars() const override;
};

/// The referee of a story level: stars for the currency blocks found, a bonus for speed, and dearer revivals the
/// further the level is into its world.
class LevelModeGameManager : public GameManager {
public:
    static void Describe(TypeBuilder<LevelModeGameManager>& type);

    static constexpr float MinCronBlockCollectionPercentForStar3 = 0.9f;
    static constexpr float MinCronBlockCollectionPercentForStar2 = 0.5f;
    static constexpr int RewardForStars3 = 300;
    static constexpr int RewardForStars2 = 200;
    static constexpr int RewardForStars1 = 100;

    int timeScorePerSecond = 100;       ///< For each second of the level's benchmark.
    int timeOutPenaltyPerSecond = 200;  ///< Off that bonus, for each second over it.
    Ref<CustomLevelStarsCalculator> customLevelStarsCalculator;

    int currentRevivalCost() const override;
    void StartGame() override;
    void WinGame(bool showGameWinView) override;
    void GameOver() override;
    void RevivePlayersAndContinueGame() override;

    LevelResult CalculateLevelResult() const { return {CalculateStars(), CalculateScore()}; }
    int CalculateScore() const override;
    virtual int CalculateStars() const;
    /// What the stars that are new to the saved record would be worth. The result screen doesn't pay it.
    int CalculateReward(const LevelResult& result) const;
};

}  // namespace kova
