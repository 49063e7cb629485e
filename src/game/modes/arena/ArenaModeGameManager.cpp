/*
 * Runs an arena match against a countdown and turns the outcome into score and experience. The
 * first frame subscribes to ArenaLevelManager's round events and builds the clock, which a change
 * to GameState::Started sets going. From then on the start of a round adds time, the clearing of a
 * round banks the seconds left, and the clock running out calls GameOver. The banked seconds and
 * the round index feed CalculateScore, whose result CalculateExpGained scales.
 */
#include "game/modes/arena/ArenaModeGameManager.h"

#include "game/data/run/LevelCountdownTimerController.h"
#include "game/modes/arena/ArenaLevelManager.h"
#include "game/ui/hud/CountdownTimer.h"

namespace kova {

KOVA_TYPE(ArenaModeGameManager, GameManager) {
    KOVA_FIELDS(roundClearedScore, timeScoreMultiplier, scoreToExpMultiplier, countdownDuration,
                countdownRechargeAmount);
}

void ArenaModeGameManager::OnFirstFrame() {
    GameManager::OnFirstFrame();
    const Ref<ArenaLevelManager> levelManager = ArenaLevelManager::instance();
    levelManager->RoundStartedEvent.Subscribe(this, &ArenaModeGameManager::OnRoundStarted);
    levelManager->RoundClearedEvent.Subscribe(this, &ArenaModeGameManager::OnRoundCleared);

    countdownTimerController_ =
        SceneObject::Create("CountdownTimerController")->Add<LevelCountdownTimerController>([&](auto& controller) {
            // The clock has to wait for GameState::Started, and has to outlive a finished
            // countdown because a revival starts it again.
            controller.startCountdownOnStart = false;
            controller.autoDestroy = false;
            controller.duration = float(countdownDuration);
        });
    // On unscaled time the clock keeps its pace when the game's time scale changes.
    LevelCountdownTimerController::timer()->unscaledTimeUpdate = true;
    countdownTimerController_->CountdownFinishedEvent.Subscribe(this, &ArenaModeGameManager::OnCountdownFinished);
}

// Also after each revival, which so starts again with a full clock.
void ArenaModeGameManager::OnGameStateChanged(GameState state) {
    GameManager::OnGameStateChanged(state);
    if (state == GameState::Started && countdownTimerController_) countdownTimerController_->StartCountdown();
}

void ArenaModeGameManager::OnRoundStarted(int) {
    if (gameState() != GameState::Started) return;
    const Ref<CountdownTimer> timer = LevelCountdownTimerController::timer();
    // Time is added but capped: with the defaults, 20 seconds left become 50, while 45 become 60
    // rather than 75.
    timer->SetCountdown(std::min(timer->countdown() + float(countdownRechargeAmount), float(countdownDuration)));
}

void ArenaModeGameManager::OnRoundCleared(int) {
    if (gameState() != GameState::Started) return;
    accumulatedRoundClearedRemainingTime_ += LevelCountdownTimerController::timer()->countdown();
}

void ArenaModeGameManager::OnCountdownFinished() { GameOver(); }

int ArenaModeGameManager::currentRevivalCost() const {
    return revivalCostUpgradeInfo.GetCostForLevel(ArenaLevelManager::instance()->currentRoundIndex() + 1);
}

// The banked seconds are summed over the rounds and rounded once. With the defaults, a round index
// of 2 and 32.8 banked seconds add 2000 + 1640 to the base score.
int ArenaModeGameManager::CalculateScore() const {
    const int rounds = ArenaLevelManager::instance()->currentRoundIndex();
    return GameManager::CalculateScore() + rounds * roundClearedScore +
           RoundToInt(accumulatedRoundClearedRemainingTime_ * timeScoreMultiplier);
}

int ArenaModeGameManager::CalculateExpGained() const {
    return RoundToInt(scoreToExpMultiplier * float(CalculateScore()));
}

}  // namespace kova
