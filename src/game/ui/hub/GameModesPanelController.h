#pragma once

#include "engine/ui/Control.h"
#include "game/framework/views/UIViewController.h"
#include "game/modes/GameModeData.h"

namespace kova {

class PlayerCronPanelController;

/// The base of what the hub opens for a mode. Make it its own view root, and let it start inactive: it listens to the
/// level loader for as long as its object is active.
class GameModeViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<GameModeViewController>& type);

    bool isSharedGameModeView = true;  ///< It serves every entry of its `gameMode`, not only `gameModeData`.
    GameMode gameMode = GameMode::StoryMode;
    Asset<GameModeData> gameModeData;

    virtual void Back();
};

/// The hub of the main menu. A return to its scene reopens the mode that was left.
class GameModesPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<GameModesPanelController>& type);

    static Ref<GameModesPanelController> instance() { return *instance_; }
    static inline AppState<Asset<GameModeData>> selectedGameModeData;

    Ref<PlayerCronPanelController> cronPanelController;
    std::vector<Ref<GameModeViewController>> gameModeViews;  ///< The first that serves an entry opens.

    void Show() override;
    void Close() override;
    void ShowGameModeView(Asset<GameModeData> gameModeData, bool showImmediately);
    void ReturnToGameModesSelection();
    void Exit();  ///< To the title.

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<GameModeViewController> ViewFor(const Asset<GameModeData>& gameModeData) const;

    static inline AppState<Ref<GameModesPanelController>> instance_;

    Ref<GameModeViewController> selectedGameModeViewController_;
};

/// Opens its mode, or says why it is locked.
class GameModeButton : public Button {
public:
    static void Describe(TypeBuilder<GameModeButton>& type);

    Asset<GameModeData> gameModeData;
    Ref<SceneObject> labelLock;

    void OnClick();
    void ShowLockMessage();

    void OnFirstFrame() override;
};

}  // namespace kova
