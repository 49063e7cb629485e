#include "game/ui/hud/PauseMenuController.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/UIUtility.h"

namespace kova {

KOVA_TYPE(PauseMenuController, UIViewController) {
    KOVA_FIELDS(textLevelPlayTime, textLevelCronCount, buttonRetry, canRetry);
    KOVA_METHODS(Continue, Retry, Quit, ShowControlSettings);
}

void PauseMenuController::ActivateView() {
    PausingView::ActivateView();
    const GameManager& run = *GameManager::instance();
    // The wallet holds what is banked. This run's crons are banked only when the level is won, and Retry and Quit
    // below would forfeit them, so they are shown apart, as this run's, and not counted into the wallet.
    const Ref<PlayerCronPanelController> wallet = GameUIManager::instance()->playerCronPanel;
    wallet->Show();
    wallet->UpdateCronCount();
    textLevelPlayTime->SetText(UIUtility::GetTimerString(run.levelPlayTime()));
    if (textLevelCronCount) textLevelCronCount->SetText(std::to_string(run.collectedCronCount()));
    buttonRetry->object().SetActive(canRetry);
}

void PauseMenuController::Close() {
    if (CanCloseView()) GameUIManager::instance()->playerCronPanel->Close();
    PausingView::Close();
}

void PauseMenuController::Retry() { GameManager::instance()->Replay(false); }

void PauseMenuController::Quit() {
    GameManager& run = *GameManager::instance();
    CustomAnalyticsManager::SendLevelQuitEvent(LevelInfoManager::GetCurrentLevel(), run.levelPlayTime(),
                                               run.revivalCount);
    run.Quit(false);
}

void PauseMenuController::ShowControlSettings() { GameUIManager::instance()->ShowControlSettings(); }

KOVA_TYPE(ButtonPauseMenu, Component) { KOVA_METHODS(ShowMenu); }

void ButtonPauseMenu::ShowMenu() {
    if (GameManager::instance()->gameState() == GameState::Started) GameUIManager::instance()->pauseMenu->Show();
}

}  // namespace kova
