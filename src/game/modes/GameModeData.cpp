/*
 * Registers the hub's entries with the type system and decides what choosing one does. An ordinary
 * entry shows its view in the hub panel, an event does so only if its first scene is at hand, and
 * a special mission goes straight to its scene. The last two lead to the update scene instead
 * while the bundle they need is not loaded.
 */
#include "game/modes/GameModeData.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/hub/GameModesPanelController.h"

namespace kova {

KOVA_ENUM(GameMode, StoryMode, ArenaMode, Custom, RankMissionMode);
KOVA_ENUM(ExclusiveEventNames, Undefined, MissionMarisel, MissionMovie);

KOVA_TYPE(GameModeData, Resource) { KOVA_FIELDS(gameMode, targetLevelToUnlock, lockMessage, themeId); }
KOVA_TYPE(GameModeData_StoryMode, GameModeData) { KOVA_FIELDS(world); }
KOVA_PLAIN_TYPE(GameModeData_ArenaMode, GameModeData);
KOVA_PLAIN_TYPE(GameModeData_RankedMissionMode, GameModeData);
KOVA_TYPE(GameModeData_ExclusiveEventMode, GameModeData) {
    KOVA_FIELDS(eventName, eventInfoNumber, shouldAddLevelToName, showInfoPanelOnFirstLevel);
}
KOVA_TYPE(SpecialMissionModeData, GameModeData) {
    KOVA_FIELDS(sceneName);
    type.Names("sceneName", NamedThing::Scene);
}
KOVA_PLAIN_TYPE(GameModeData_CNYSpecial, SpecialMissionModeData);
KOVA_PLAIN_TYPE(GameModeData_HariRayaSpecial, SpecialMissionModeData);
KOVA_PLAIN_TYPE(GameModeData_MissionMerdeka, SpecialMissionModeData);

bool GameModeData::IsLocked() const {
    // The default of -1 means no lock, and the test then stops before it asks the save.
    return targetLevelToUnlock > 0 && !GameDataManager::gameData()->IsLevelCompleted(targetLevelToUnlock);
}

void GameModeData::OnGameModeSelected(const Asset<GameModeData>& self) {
    GameModesPanelController::instance()->ShowGameModeView(self, false);
}

namespace {

// A scene that is in no bundle has nothing to wait for, so only a bundled one depends on its
// bundle being loaded.
bool IsSceneAtHand(const std::string& sceneName) {
    return !GameBundleManager::IsSceneInAnyBundle(sceneName) || GameBundleManager::IsSceneBundleLoaded(sceneName);
}

}  // namespace

std::string GameModeData_ExclusiveEventMode::SceneName(int level) const {
    // Level 2 of MissionMovie gives "MissionMovie_2" with the flag set and "MissionMovie" without
    // it, so renaming an enumerator changes the scene that is looked for.
    std::string scene(EnumName(eventName));
    if (shouldAddLevelToName) scene += fmt::format("_{}", level);
    return scene;
}

void GameModeData_ExclusiveEventMode::OnGameModeSelected(const Asset<GameModeData>& self) {
    // Level 1 is checked on behalf of the whole event, so its levels have to come in the same
    // bundle.
    if (IsSceneAtHand(SceneName(1))) return GameModeData::OnGameModeSelected(self);
    GameSceneManager::GoToScene(ProjectConstants::Scenes::GAME_UPDATE);
}

// A mission whose bundle the player has yet to fetch leads to the downloads, where its bundle is on the list.
void SpecialMissionModeData::OnGameModeSelected(const Asset<GameModeData>&) {
    GameSceneManager::GoToScene(IsSceneAtHand(sceneName) ? sceneName
                                                         : std::string(ProjectConstants::Scenes::GAME_UPDATE));
}

}  // namespace kova
