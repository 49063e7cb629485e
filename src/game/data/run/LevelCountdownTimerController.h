#pragma once

#include "game/data/run/GameManager.h"

namespace kova {

class CountdownTimer;

/// Runs the HUD's countdown for a timed level or sequence, and acts when the time is up.
class LevelCountdownTimerController : public Component {
public:
    static void Describe(TypeBuilder<LevelCountdownTimerController>& type);

    Event<> CountdownFinishedEvent;

    float duration = 0;
    std::string countdownFinishedEvent;  ///< The name of a game event to play then, if any.
    bool startCountdownOnStart = true;   ///< If not, start it soon: a view that reads 0 counts as finished.
    bool autoDestroy = true;
    bool canReviveWhenCountdownFinished = true;
    bool pauseWhenGameOver = false;  ///< Keeps the time left for a revival, after which its owner resumes it.

    static Ref<CountdownTimer> timer();
    /// While a countdown tells that it has run out: a run lost then is lost to the clock.
    static bool isRunningOut() { return isRunningOut_; }

    void StartCountdown();
    void ResumeCountdown();
    void Dispose();

    void OnFirstFrame() override;

private:
    void Tick() override;
    void OnCountdownFinished();

    static inline bool isRunningOut_ = false;

    GameState lastState_ = GameState::Ready;
    bool hasFinished_ = false;
};

}  // namespace kova
