/*
 * Replaces the save with default or debug data, then reloads the current scene; the reload comes
 * last so that the scene starts from the new data.
 */
#include "game/ui/menus/DebugPanelController.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {

KOVA_TYPE(DebugPanelController, Component) { KOVA_METHODS(Reset, Unlock); }

void DebugPanelController::Reset() {
    GameDataManager::ResetGameDataDefault();
    GameSceneManager::ReloadCurrentScene();
}

void DebugPanelController::Unlock() {
    GameDataManager::ResetGameDataDebug();
    GameDataManager::gameData()->UnlockAllLevels();
    GameSceneManager::ReloadCurrentScene();
}

}  // namespace kova
