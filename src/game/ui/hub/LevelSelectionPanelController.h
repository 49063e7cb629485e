#pragma once

#include "game/ui/hub/GameModesPanelController.h"

namespace kova {

class LevelInfoPanelController;
class LevelListController;
struct WorldLevelInfo;

/// The story's view in the hub: lists a world's levels, and takes a tapped one through its download and its briefing.
class LevelSelectionPanelController : public GameModeViewController {
public:
    static void Describe(TypeBuilder<LevelSelectionPanelController>& type);

    Ref<LevelListController> levelListController;
    Ref<LevelInfoPanelController> levelInfoPanelController;
    bool showInfoPanelForFirstLevelOnly = false;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ActivateView() override;
    void OnLevelSelected(int level);
    void ProcessLevelSceneLoad();
    void OnLevelSceneReadyToLoad();

    int selectedLevel_ = 0;
    const WorldLevelInfo* currentWorldLevelInfo_ = nullptr;  ///< In the design table, which outlives scenes.
};

}  // namespace kova
