/*
 * Turns the outcome of the dataset download into what the player is asked before the game starts.
 * Success starts OfferUpdates and failure starts OfferRetry, both as routines so that they can
 * wait for a box or panel to close. Each ends in StartGame, except that a retry starts the
 * download again and leaves the rest to the same two subscriptions. The player's answer passes
 * from Ask to its callers through isAnswerYes_.
 */
#include "game/services/bundles/PreloadingPanelController.h"

#include "engine/core/Text.h"
#include "game/framework/SceneNames.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/settings/PrefsAccess.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ApplicationInfo.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"

namespace kova {

KOVA_TYPE(PreloadingPanelController, Component) {
    KOVA_FIELDS(promptConnectionRetryMessage, promptGameUpdateMessage, promptDownloadUpdateMessageFormat);
}

void PreloadingPanelController::OnCreate() {
    const Ref<GameBundleManager> manager = GameBundleManager::instance();
    manager->GameBundleDatasetDownloadCompletedEvent.Subscribe(this, [this] { Start(OfferUpdates()); });
    manager->GameBundleDatasetDownloadFailedEvent.Subscribe(this, [this] { Start(OfferRetry()); });
}

void PreloadingPanelController::StartGame() {
    // The exchange empties the field while reading it, so a second call goes to the splash.
    const std::string chosen = std::exchange(sceneAfterStartUp, {});
    GameSceneManager::GoToScene(chosen.empty() ? std::string(ProjectConstants::Scenes::SPLASH) : chosen);
}

Routine PreloadingPanelController::OfferUpdates() {
    // The dataset is none until a download succeeds, so this routine may only be started by the
    // completed event.
    const std::string latest = (*GameBundleManager::downloadedGameBundleDataset)->version;
    // A negative result means that the running app is older than the dataset's version. Either
    // answer carries on with the steps below.
    if (GameBundleUtility::CompareVersion(ApplicationInfo::version(), latest) < 0) {
        co_await Ask(promptGameUpdateMessage);
        if (isAnswerYes_) ApplicationInfo::GoToAppStoreLink();
    }

    // A new player gets to play first, and hears of downloads from the second start on.
    if (!PrefsAccess::Get<bool>(ShouldCheckBundleUpdatesKey)) {
        PrefsAccess::Set(ShouldCheckBundleUpdatesKey, true);
    } else if (GameBundleManager::HasDownloadableBundleInfo()) {
        const std::vector<GameBundleInfo> bundles = *GameBundleManager::GetDownloadableBundleInfo();
        const std::string format = LocalizationManager::Localize(promptDownloadUpdateMessageFormat);
        const auto panel = AssetBundleDownloadPanelController::instance();
        panel->ShowWithPrompt(Format(format, GameBundleUtility::TotalSizeOf(bundles)), bundles);
        // Without this wait, StartGame would change the scene while the panel is still open.
        co_await panel->WaitForClosed();
    }
    StartGame();
}

Routine PreloadingPanelController::OfferRetry() {
    co_await Ask(promptConnectionRetryMessage);
    // Declining starts the game without a dataset.
    if (!isAnswerYes_) co_return StartGame();

    const Ref<GameBundleManager> manager = GameBundleManager::instance();
    manager->Start(manager->DownloadGameBundleDataset());
}

Routine PreloadingPanelController::Ask(std::string question) {
    // Reset first, so that a box that closes without reporting a result counts as No and not as
    // the previous answer.
    isAnswerYes_ = false;
    const Ref<MessageBox> box = MessageBox::instance();
    box->Show(LocalizationManager::Localize(question), MessageBoxButtons::YesNo,
              [this](MessageBoxResult result) { isAnswerYes_ = result == MessageBoxResult::Yes; });
    co_await box->WaitForClosed();
}

}  // namespace kova
