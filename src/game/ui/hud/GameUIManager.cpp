/*
 * Gives the level's other code one place to reach the HUD's views, and handles what they share:
 * the canvas, the player panel's visibility, the control settings panel and the music change at
 * the end of a run.
 */
#include "game/ui/hud/GameUIManager.h"

#include "engine/ui/Canvas.h"
#include "game/data/run/GameManager.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/TutorialPanelController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/EnergyVisionViewController.h"
#include "game/ui/hud/ObjectivePanelController.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/menus/SettingsPanels.h"

namespace kova {

KOVA_TYPE(GameUIManager, Component) {
    KOVA_FIELDS(canvas_, hudCanvasGroup, playerCronPanel, pauseMenu, gameReadyView, gameWinView, gameLoseView,
                cronPanelController, dialogPanelController, tutorialPanelController, scanraViewController,
                invisibleViewController, sniperViewController, gadgetUnlockViewController, warningViewController,
                countdownTimer, controlSettingsPanelTemplate, itemRewardPanel, objectivePanel);
    KOVA_METHODS(ToggleHUDInteractability, ShowControlSettings);
}

void GameUIManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, [](GameState state) {
        // The player panel is active in the Started state alone; a change to any other state hides
        // it. The panel is looked up at each change and may be absent.
        if (const auto panel = PlayerPanelController::instance()) panel->ToggleActive(state == GameState::Started);
    });
}

Ref<Canvas> GameUIManager::canvas() {
    // Searched for until one is found, then kept. A canvas set through the field is never
    // replaced.
    if (!canvas_) canvas_ = GetInChildren<Canvas>();
    return canvas_;
}

void GameUIManager::AddToCanvas(SceneObject& panel) {
    // The call to canvas() also fills canvas_, which the same line then uses. Without a canvas the
    // panel stays where it is.
    if (canvas()) panel.SetParent(canvas_->object(), KeepPose::Local);
}

void GameUIManager::ToggleHUDInteractability(bool interactable) { hudCanvasGroup->SetInteractable(interactable); }

void GameUIManager::ShowControlSettings() {
    // An existing panel is reused, so the template is instantiated only when there is none.
    Ref<ControlSettingsPanelController> panel = ControlSettingsPanelController::instance();
    if (!panel) {
        panel = Instantiate(controlSettingsPanelTemplate)->Get<ControlSettingsPanelController>();
        AddToCanvas(panel->object());
    }
    panel->Show();
}

void GameUIManager::CrossFadeMusic(const Asset<AudioClip>& music, bool loop) {
    constexpr float kFade = 0.5f;
    AudioManager::CrossFadeMusic(music, kFade);
    // Looping belongs to the audio manager and not to the track, so each caller states it anew.
    AudioManager::ToggleMusicLoop(loop);
}

}  // namespace kova
