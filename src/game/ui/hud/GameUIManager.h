#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class AudioClip;
class Canvas;
class CanvasGroup;
class CountdownTimer;
class CronPanelController;
class DialogPanelController;
class GadgetUnlockViewController;
class InvisibleViewController;
class ItemRewardHUDPanel;
class ObjectivePanelController;
class PlayerCronPanelController;
class ScanraViewController;
class SniperViewController;
class TutorialPanelController;
class UIViewController;
class WarningViewController;

/// The level's HUD, and the way to each of its views.
class GameUIManager : public Singleton<GameUIManager> {
public:
    static void Describe(TypeBuilder<GameUIManager>& type);

    Ref<CanvasGroup> hudCanvasGroup;
    Ref<PlayerCronPanelController> playerCronPanel;  ///< The wallet.
    Ref<UIViewController> pauseMenu;
    Ref<UIViewController> gameReadyView;  ///< Must close by itself: the run starts when it has.
    Ref<UIViewController> gameWinView;
    Ref<UIViewController> gameLoseView;
    Ref<CronPanelController> cronPanelController;  ///< What this run has collected.
    Ref<DialogPanelController> dialogPanelController;
    Ref<TutorialPanelController> tutorialPanelController;
    Ref<ScanraViewController> scanraViewController;
    Ref<InvisibleViewController> invisibleViewController;
    Ref<SniperViewController> sniperViewController;
    Ref<GadgetUnlockViewController> gadgetUnlockViewController;
    Ref<WarningViewController> warningViewController;
    Ref<CountdownTimer> countdownTimer;
    Ref<SceneObject> controlSettingsPanelTemplate;
    Ref<ItemRewardHUDPanel> itemRewardPanel;
    Ref<ObjectivePanelController> objectivePanel;  ///< Ranked missions only.

    Ref<Canvas> canvas();  ///< The first one below this, unless content has chosen another.
    void AddToCanvas(SceneObject& panel);
    void ToggleHUDInteractability(bool interactable);

    void ShowControlSettings();  ///< Makes the panel when it is first wanted.

    /// How the views that end a run change the music.
    static void CrossFadeMusic(const Asset<AudioClip>& music, bool loop);

    void OnFirstFrame() override;

private:
    Ref<Canvas> canvas_;
};

}  // namespace kova
