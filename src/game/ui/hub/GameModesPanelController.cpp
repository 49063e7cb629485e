/*
 * Runs the hub of the main menu and the way into a mode's view and back. ShowGameModeView records
 * the entry in selectedGameModeData, opens the view that serves it and closes the hub;
 * ReturnToGameModesSelection undoes all of that. The entry is static, not a member of one panel,
 * so OnFirstFrame can find a mode selected earlier and reopen it. A button only checks the lock
 * and leaves the rest to its entry's OnGameModeSelected.
 */
#include "game/ui/hub/GameModesPanelController.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/SceneNames.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/ui/hud/CronPanelController.h"

namespace kova {

KOVA_TYPE(GameModeViewController, UIViewController) {
    KOVA_FIELDS(isSharedGameModeView, gameMode, gameModeData);
    KOVA_METHODS(Back);
}

KOVA_TYPE(GameModesPanelController, UIViewController) {
    KOVA_FIELDS(cronPanelController, gameModeViews);
    KOVA_METHODS(Exit);
}

KOVA_TYPE(GameModeButton, Button) {
    KOVA_FIELDS(gameModeData, labelLock);
    KOVA_METHODS(OnClick);
}

void GameModeViewController::Back() { GameModesPanelController::instance()->ReturnToGameModesSelection(); }

void GameModesPanelController::OnCreate() {
    UIViewController::OnCreate();
    *instance_ = this;
}

void GameModesPanelController::OnFirstFrame() {
    if (*selectedGameModeData) {
        ShowGameModeView(*selectedGameModeData, true);
    } else {
        cronPanelController->Show();
    }
}

void GameModesPanelController::Show() {
    // Asked before the base Show, so that the answer describes the hub as it was before opening.
    // Close keeps the same order.
    if (CanShowView()) cronPanelController->Show();
    UIViewController::Show();
}

void GameModesPanelController::Close() {
    if (CanCloseView()) cronPanelController->Close();
    UIViewController::Close();
}

void GameModesPanelController::ShowGameModeView(Asset<GameModeData> gameModeData, bool showImmediately) {
    *selectedGameModeData = gameModeData;

    // An entry that no view serves leaves the hub open, but it is still recorded and its theme
    // applied.
    if (const Ref<GameModeViewController> modeView = ViewFor(gameModeData)) {
        selectedGameModeViewController_ = modeView;
        // Must be set before the view is shown, as LevelSelectionPanelController reads its world
        // from it in ActivateView.
        modeView->gameModeData = gameModeData;
        if (showImmediately) {
            modeView->ShowImmediately();
            CloseImmediately();
        } else {
            modeView->Show();
            Close();
        }
    }
    GameModeThemeManager::instance()->ChangeTheme(gameModeData->themeId, true);
}

Ref<GameModeViewController> GameModesPanelController::ViewFor(const Asset<GameModeData>& gameModeData) const {
    for (const auto& modeView : gameModeViews) {
        // A shared view matches on the kind of mode alone. If a shared StoryMode view comes first
        // in the list, it also takes a story entry that has a view of its own further down, so the
        // special views belong before the shared ones.
        const bool servesItsKind = modeView->isSharedGameModeView && modeView->gameMode == gameModeData->gameMode;
        if (servesItsKind || modeView->gameModeData == gameModeData) return modeView;
    }
    return nullptr;
}

void GameModesPanelController::ReturnToGameModesSelection() {
    if (!selectedGameModeViewController_ || !selectedGameModeViewController_->CanCloseView()) return;

    // The member is emptied before Close runs, so a second call during the closing stops at the
    // check above.
    std::exchange(selectedGameModeViewController_, nullptr)->Close();
    *selectedGameModeData = nullptr;
    Show();
    // The way back fades to the default theme, while ShowGameModeView applies a mode's theme at
    // once.
    GameModeThemeManager::instance()->ChangeTheme(GameModeThemeId::Default, false);
}

void GameModesPanelController::Exit() {
    GameDataManager::Save();
    GameSceneManager::GoToScene(ProjectConstants::Scenes::TITLE);
}

// The label is set once, but OnClick asks again, so a click goes by the lock state of that moment.
void GameModeButton::OnFirstFrame() { labelLock->SetActive(gameModeData->IsLocked()); }

void GameModeButton::OnClick() {
    gameModeData->IsLocked() ? ShowLockMessage() : gameModeData->OnGameModeSelected(gameModeData);
}

void GameModeButton::ShowLockMessage() {
    MessageBox::instance()->Show(LocalizationManager::Localize(gameModeData->lockMessage), MessageBoxButtons::Ok);
}

}  // namespace kova
