#pragma once

#include "game/data/run/GameManager.h"

namespace kova {

// Both are false in a scene without a game manager.

inline bool IsLevelBeingPlayed() {
    const Ref<GameManager> game = GameManager::instance();
    return game && game->gameState() == GameState::Started;
}

inline bool IsGamePaused() {
    const Ref<GameManager> game = GameManager::instance();
    return game && game->isPaused();
}

}  // namespace kova
