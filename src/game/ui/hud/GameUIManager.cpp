#include "game/ui/hud/GameUIManager.h"

#include "engine/ui/Canvas.h"
#include "game/data/run/GameManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/EnergyVisionViewController.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_TYPE(GameUIManager, Component) {
    KOVA_FIELDS(canvas_, hudCanvasGroup, playerCronPanel, pauseMenu, gameReadyView, gameWinView, gameLoseView,
                cronPanelController, scanraViewController, invisibleViewController, sniperViewController,
                countdownTimer, controlSettingsPanelTemplate);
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

}  // namespace kova
