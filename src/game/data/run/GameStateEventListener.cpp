/*
 * Passes the run's events on to reaction lists: start, win and loss are read from state changes,
 * while pauses and revivals have events of their own.
 */
#include "game/data/run/GameStateEventListener.h"

namespace kova {

KOVA_TYPE(GameStateEventListener, Component) {
    KOVA_FIELDS(onGameStarted, onGameWin, onGameLose, onGameRecontinued, onGameRecontinuedAndStarted, onGamePaused,
                onGameResume);
}

void GameStateEventListener::OnFirstFrame() {
    // The instance is dereferenced at once, so a GameManager must exist by the first frame.
    GameManager& run = *GameManager::instance();
    run.GameStateChangedEvent.Subscribe(this, &GameStateEventListener::OnGameStateChanged);
    run.GameReContinuedEvent.Subscribe(this, [this] { onGameRecontinued(); });
    run.GameReContinuedAndStartedEvent.Subscribe(this, [this] { onGameRecontinuedAndStarted(); });
    run.GamePausedEvent.Subscribe(this, [this](bool isPaused) { isPaused ? onGamePaused() : onGameResume(); });
}

void GameStateEventListener::OnGameStateChanged(GameState state) {
    switch (state) {
        // Ready has no list; a revival is reported through onGameRecontinued.
        case GameState::Ready: return;
        case GameState::Started: return onGameStarted();
        case GameState::Completed: return onGameWin();
        // Runs at the state change, so it does not wait for an open dialog as GameManager's own
        // onGameLose does.
        case GameState::GameOver: return onGameLose();
    }
}

}  // namespace kova
