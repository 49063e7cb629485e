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
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_TYPE(GameUIManager, Component) {
    KOVA_FIELDS(canvas_, hudCanvasGroup, playerCronPanel, pauseMenu, gameReadyView, gameWinView, gameLoseView,
                cronPanelController, dialogPanelController, tutorialPanelController, scanraViewController,
                invisibleViewController, sniperViewController, gadgetUnlockViewController, warningViewController,
                countdownTimer, controlSettingsPanelTemplate, itemRewardPanel);
    KOVA_METHODS(ToggleHUDInteractability, ShowControlSettings);
}

void GameUIManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, [](GameState state) {
        if (const auto panel = PlayerPanelController::instance()) panel->ToggleActive(state == GameState::Started);
    });
}

Ref<Canvas> GameUIManager::canvas() {
    if (!canvas_) canvas_ = GetInChildren<Canvas>();
    return canvas_;
}

void GameUIManager::AddToCanvas(SceneObject& panel) {
    if (canvas()) panel.SetParent(canvas_->object(), KeepPose::Local);
}

void GameUIManager::ToggleHUDInteractability(bool interactable) { hudCanvasGroup->SetInteractable(interactable); }

void GameUIManager::ShowControlSettings() {
    if (!controlSettingsPanel_ && controlSettingsPanelTemplate) {
        controlSettingsPanel_ = Instantiate(controlSettingsPanelTemplate)->Get<UIViewController>();
        AddToCanvas(controlSettingsPanel_->object());
    }
    if (controlSettingsPanel_) controlSettingsPanel_->Show();
}

void GameUIManager::CrossFadeMusic(const Asset<AudioClip>& music, bool loop) {
    constexpr float kFade = 0.5f;
    AudioManager::CrossFadeMusic(music, kFade);
    AudioManager::ToggleMusicLoop(loop);
}

}  // namespace kova
