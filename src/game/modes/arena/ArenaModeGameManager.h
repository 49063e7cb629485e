#pragma once

#include "game/data/run/GameManager.h"

namespace kova {

class LevelCountdownTimerController;

/// The arena's referee: a race against a clock that each new round winds up again. There is no winning: the run ends
/// when the clock runs out or the fighter falls, and scores the rounds cleared and the seconds left at each.
class ArenaModeGameManager : public GameManager {
public:
    static void Describe(TypeBuilder<ArenaModeGameManager>& type);

    int roundClearedScore = 1000;
    float timeScoreMultiplier = 50;  ///< Points a second left on the clock when a round is cleared.
    float scoreToExpMultiplier = 0.01f;
    int countdownDuration = 60;  ///< Seconds: the clock's start, and its highest.
    int countdownRechargeAmount = 30;

    Ref<LevelCountdownTimerController> countdownTimerController() const { return countdownTimerController_; }
    float accumulatedRoundClearedRemainingTime() const { return accumulatedRoundClearedRemainingTime_; }

    int currentRevivalCost() const override;
    int CalculateScore() const override;
    int CalculateExpGained() const;

    void OnFirstFrame() override;

protected:
    void OnGameStateChanged(GameState state) override;

private:
    void OnRoundStarted(int roundIndex);
    void OnRoundCleared(int roundIndex);
    void OnCountdownFinished();

    Ref<LevelCountdownTimerController> countdownTimerController_;
    float accumulatedRoundClearedRemainingTime_ = 0;
};

}  // namespace kova
