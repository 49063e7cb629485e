/*
 * Ties the HUD's countdown to the run. Tick compares the time left with the game state: an ended
 * run pauses or closes the timer, and a spent countdown goes to OnCountdownFinished, which plays
 * the chosen event and tells listeners.
 */
#include "game/data/run/LevelCountdownTimerController.h"

#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(LevelCountdownTimerController, Component) {
    KOVA_FIELDS(duration, countdownFinishedEvent, startCountdownOnStart, autoDestroy, canReviveWhenCountdownFinished,
                pauseWhenGameOver);
    KOVA_METHODS(StartCountdown, ResumeCountdown, Dispose);
}

Ref<CountdownTimer> LevelCountdownTimerController::timer() { return GameUIManager::instance()->countdownTimer; }

void LevelCountdownTimerController::OnFirstFrame() {
    if (startCountdownOnStart) StartCountdown();
}

void LevelCountdownTimerController::StartCountdown() { timer()->Show(duration); }

void LevelCountdownTimerController::ResumeCountdown() {
    timer()->Show();
    timer()->StartCountdown();
}

void LevelCountdownTimerController::Dispose() {
    // The timer belongs to the HUD, so it is closed, while only this object is destroyed.
    timer()->Close();
    object().Destroy();
}

void LevelCountdownTimerController::Tick() {
    const GameState state = GameManager::instance()->gameState();
    const bool hasTimeLeft = timer()->countdown() > 0;
    // A new state or regained time arms the countdown again. The exchange stands first so that
    // lastState_ is updated on every tick.
    if (std::exchange(lastState_, state) != state || hasTimeLeft) hasFinished_ = false;

    if (state == GameState::Completed || state == GameState::GameOver) {
        // Returns before autoDestroy, so this object is still there after a revival.
        if (pauseWhenGameOver) return timer()->PauseCountdown();
        timer()->Close();
    } else {
        if (hasTimeLeft || hasFinished_) return;
        OnCountdownFinished();
    }
    if (autoDestroy) object().Destroy();
}

void LevelCountdownTimerController::OnCountdownFinished() {
    // Keeps later ticks at zero from finishing the same countdown again.
    hasFinished_ = true;
    if (!canReviveWhenCountdownFinished) GameManager::instance()->canReviveWhenGameOver = false;
    timer()->Close();
    // Marked before the event is played, because GameOver reads the mark to tell what caused the
    // loss.
    if (countdownFinishedEvent == GenericGameEventPlayer::GameOverEventName)
        GameManager::instance()->OnClockQueuedGameOver();
    if (!countdownFinishedEvent.empty()) GameEventManager::instance()->PlayEvent(countdownFinishedEvent);
    // True only while the listeners run, so a GameOver called by one of them counts as lost to the
    // clock.
    isRunningOut_ = true;
    CountdownFinishedEvent();
    isRunningOut_ = false;
}

}  // namespace kova
