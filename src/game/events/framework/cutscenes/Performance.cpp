/*
 * Takes one performance at a time from `Begin` to `Finish`, with an optional curtain at each end.
 * A subclass starts the picture once the screen is covered and reports its end through
 * `OnPerformanceCompleted`. `isPlaying_` spans the whole course, while `awaitsCompletion_` spans
 * only the part in which an end may be reported.
 */
#include "game/events/framework/cutscenes/Performance.h"

#include "game/data/run/GameManager.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(TransitionCurtain, Component) { KOVA_METHODS(ShowTransition, ToggleLetterbox); }

Routine TransitionCurtain::ShowTransition(std::function<void()> actionOnReady, bool showLettebox) {
    transitionView()->Show();
    co_await transitionView()->WaitForReady();
    // Runs while the screen is still covered, so the change it makes isn't seen.
    if (actionOnReady) actionOnReady();
    ToggleLetterbox(showLettebox);
    transitionView()->Close();
}

void TransitionCurtain::ShowTransition() {
    if (transitionView()->viewState() == ViewState::Closed) StartTransitionOut({});
}

KOVA_TYPE(Performance, Component) { KOVA_FIELDS(showTransitionOnStart, showTransitionOnFinish); }

Routine PerformanceManager::WaitForCompleted() {
    co_await While([this] { return isPlaying_; });
}

void PerformanceManager::Begin(Ref<Performance> performance, std::function<void()> actionOnReady) {
    if (!performance || GameManager::instance()->gameState() != GameState::Started) return;

    current_ = performance;
    isPlaying_ = true;
    const auto start = [this, actionOnReady] {
        // Set before the performance starts, so that an end reported at once still counts.
        awaitsCompletion_ = true;
        PlayOnTransitionReady();
        if (actionOnReady) actionOnReady();
    };
    if (performance->showTransitionOnStart) {
        Start(curtain().ShowTransition(start, true));
    } else {
        start();
    }
    AnnounceStart();
}

void PerformanceManager::OnPerformanceCompleted() {
    // Clears the flag as it reads it: a second report, or one before the start, goes no further.
    if (!std::exchange(awaitsCompletion_, false)) return;

    if (current_->showTransitionOnFinish) {
        Start(curtain().ShowTransition([this] { FinishOnTransitionReady(); }, false));
    } else {
        curtain().ToggleLetterbox(false);
        FinishOnTransitionReady();
    }
}

void PerformanceManager::FinishOnTransitionReady() {
    current_->Finish();
    AnnounceEnd();
    isPlaying_ = false;
}

}  // namespace kova
