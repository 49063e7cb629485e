/*
 * Takes a level tapped in the story list on to its briefing or its scene. OnLevelSelected stores
 * the level and asks the loader, where there is one, to make the scene ready;
 * OnLevelSceneReadyToLoad then briefs the level or starts it. selectedLevel_ carries the choice
 * across that wait, as the ready event brings no level with it. The view listens only between
 * OnActivated and OnDeactivated.
 */
#include "game/ui/hub/LevelSelectionPanelController.h"

#include "game/data/run/LevelSceneLoadController.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/ui/hub/LevelInfoPanelController.h"
#include "game/ui/hub/LevelListController.h"

namespace kova {

KOVA_TYPE(LevelSelectionPanelController, GameModeViewController) {
    KOVA_FIELDS(levelListController, levelInfoPanelController, showInfoPanelForFirstLevelOnly);
}

void LevelSelectionPanelController::OnActivated() {
    if (const auto loader = LevelSceneLoadController::instance()) {
        loader->LevelSceneReadyToLoadEvent.Subscribe(this, &LevelSelectionPanelController::OnLevelSceneReadyToLoad);
    }
    if (const auto downloads = AssetBundleDownloadPanelController::instance()) {
        downloads->AllDownloadCompletedEvent.Subscribe(
            this, [this] { levelListController->RefreshListItemsDownloadState(); });
    }
    levelListController->LevelSelectedEvent.Subscribe(this, &LevelSelectionPanelController::OnLevelSelected);
}

// Mirrors OnActivated. A subscription left behind would still point at an inactive view, and the
// next activation would add another.
void LevelSelectionPanelController::OnDeactivated() {
    if (const auto loader = LevelSceneLoadController::instance())
        loader->LevelSceneReadyToLoadEvent.UnsubscribeAll(this);
    if (const auto downloads = AssetBundleDownloadPanelController::instance()) {
        downloads->AllDownloadCompletedEvent.UnsubscribeAll(this);
    }
    levelListController->LevelSelectedEvent.UnsubscribeAll(this);
}

void LevelSelectionPanelController::ActivateView() {
    GameModeViewController::ActivateView();

    // The entry must be a story one here; ShowGameModeView sets it before it shows the view.
    const WorldLevelInfo* world = LevelInfoManager::GetWorldLevelInfo(gameModeData.As<GameModeData_StoryMode>()->world);
    // Reopening the same world keeps the list already built. Worlds are compared by their address
    // in the design table.
    if (!world || world == currentWorldLevelInfo_) return;

    currentWorldLevelInfo_ = world;
    levelListController->GenerateLevelList(*world);
}

void LevelSelectionPanelController::OnLevelSelected(int level) {
    selectedLevel_ = level;
    ProcessLevelSceneLoad();
}

void LevelSelectionPanelController::ProcessLevelSceneLoad() {
    const Ref<LevelSceneLoadController> loader = LevelSceneLoadController::instance();
    // Without a loader there is nothing to wait for, so the level counts as ready at once.
    loader ? loader->ProcessLevelSceneLoad(selectedLevel_, LevelSceneType::StoryMission) : OnLevelSceneReadyToLoad();
}

void LevelSelectionPanelController::OnLevelSceneReadyToLoad() {
    const bool isFirstOfWorld = LevelInfoManager::GetWorldLevel(selectedLevel_).subLevel < 2;
    // With showInfoPanelForFirstLevelOnly set, sub-level 1 is briefed and sub-level 2 starts
    // straight away. A level without info has nothing to brief and starts directly in either case.
    if (LevelInfoManager::LoadLevelInfo(selectedLevel_) && (isFirstOfWorld || !showInfoPanelForFirstLevelOnly)) {
        levelInfoPanelController->Show(selectedLevel_);
    } else {
        levelInfoPanelController->StartLevel(selectedLevel_);
    }
}

}  // namespace kova
