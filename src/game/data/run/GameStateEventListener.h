#pragma once

#include "game/data/run/GameManager.h"

namespace kova {

/// Lets content react to the run's events without code.
class GameStateEventListener : public Component {
public:
    static void Describe(TypeBuilder<GameStateEventListener>& type);

    ReactionList<> onGameStarted;  ///< Also after each revival.
    ReactionList<> onGameWin;
    ReactionList<> onGameLose;
    ReactionList<> onGameRecontinued;
    ReactionList<> onGameRecontinuedAndStarted;
    ReactionList<> onGamePaused;
    ReactionList<> onGameResume;

    void OnFirstFrame() override;

private:
    void OnGameStateChanged(GameState state);
};

}  // namespace kova
