/*
 * Sets the spawner's difficulty from the chosen level while the scene is being created, then turns
 * on the matching pier look. From the first frame it also listens to the game's state and passes
 * each change to analytics, with the clear time and the revival count.
 */
#include "game/modes/marisel/MariselLevelManager.h"

#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/data/run/GameManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_TYPE(MariselLevelManager, ExclusiveEventLevelManager) { KOVA_FIELDS(krakenSpawner, levelLooks); }

void MariselLevelManager::OnCreate() {
    ExclusiveEventLevelManager::OnCreate();
    if (!krakenSpawner) return;

    if (!debugMode) {
        // The spawner knows three heads only: a level past the third fights the hardest.
        const int difficulty = std::clamp(levelSelected() - 1, int(DifficultyLevel::Easy), int(DifficultyLevel::Hard));
        krakenSpawner->difficultyLevel = DifficultyLevel(difficulty);
    }
    ShowLevelLook();
}

void MariselLevelManager::ShowLevelLook() {
    // Read back from the spawner, not from the level number, so a debug scene shows the look of
    // its own head. A strength past the list's end leaves every look off.
    const std::size_t shown = std::size_t(krakenSpawner->difficultyLevel);
    for (std::size_t i = 0; i < levelLooks.size(); ++i) {
        if (levelLooks[i]) levelLooks[i]->SetActive(i == shown);
    }
}

void MariselLevelManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, &MariselLevelManager::OnGameStateChanged);
}

void MariselLevelManager::OnGameStateChanged(GameState state) {
    const GameManager& game = *GameManager::instance();
    CustomAnalyticsManager::SendSpecialMissionEvent(AnalyticsName, SnakeCaseAnalyticsName, state, game.levelClearTime(),
                                                    game.revivalCount);
}

}  // namespace kova
