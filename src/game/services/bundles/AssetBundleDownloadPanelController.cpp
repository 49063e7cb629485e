/*
 * Leads the player through downloading a list of bundles, one after another. ShowWithPrompt
 * filters the list and picks the first state; accepting starts the bundle at the current index
 * through GameBundleManager. Its completed event moves the index on, and its failed event leaves
 * it where it is, so that a retry fetches the same bundle. The manager's events are heard only
 * between ActivateView and DeactivateView.
 */
#include "game/services/bundles/AssetBundleDownloadPanelController.h"

#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/localization/UITextLocalizer.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/hud/ProgressMeter.h"

namespace kova {

using Panel = AssetBundleDownloadPanelController;

KOVA_ENUM(AssetBundleDownloadPanelController::State, DownloadPrompt, DownloadUnavailable, Downloading, DownloadFailed,
          DownloadCompleted, DownloadCancelled);

KOVA_TYPE(AssetBundleDownloadPanelController, UIViewController) {
    KOVA_FIELDS(downloadPromptPanel, downloadUnavailablePanel, downloadingPanel, downloadFailedPanel,
                downloadCompletedPanel, downloadCancelledPanel, downloadProgressMeter, textPromptMessage,
                textCurrentDownloadBundle, textFailedMessage);
    KOVA_METHODS(AcceptDownload, DeclineDownload, CancelDownload, RetryDownload, CompleteDownload, OnDownloadCancelled);
}

const GameBundleInfo* Panel::currentDownloadBundleInfo() const {
    // The index is 0 for an empty list too, so this check covers that case. The pointer leads into
    // the panel's own list and is good until the next ShowWithPrompt.
    const bool exists = currentDownloadBundleInfoIndex_ < downloadBundleInfoList_.size();
    return exists ? &downloadBundleInfoList_[currentDownloadBundleInfoIndex_] : nullptr;
}

void Panel::ShowWithPrompt(std::string_view message, const std::vector<GameBundleInfo>& bundleInfoList) {
    downloadBundleInfoList_ = bundleInfoList;
    // Only what can be downloaded stays in the queue: of three bundles with one incompatible, two
    // are left.
    std::erase_if(downloadBundleInfoList_, std::not_fn(&GameBundleInfo::hasCompatibleDownload));
    currentDownloadBundleInfoIndex_ = 0;

    if (downloadBundleInfoList_.empty()) {
        ChangeState(State::DownloadUnavailable);
    } else {
        textPromptMessage->SetText(message);
        ChangeState(State::DownloadPrompt);
    }
    Show();
}

void Panel::ChangeState(State state) {
    currentState_ = state;
    // In the order of State, whose number is the index: Downloading is 2 and picks
    // downloadingPanel. A new state needs its panel at the same place.
    const std::array panels{downloadPromptPanel, downloadUnavailablePanel, downloadingPanel,
                            downloadFailedPanel, downloadCompletedPanel,   downloadCancelledPanel};
    for (const Ref<SceneObject>& panel : panels) panel->SetActive(false);
    panels.at(int(state))->SetActive(true);
}

void Panel::StartDownload() {
    const GameBundleInfo* bundle = currentDownloadBundleInfo();
    if (!bundle) return;

    ChangeState(State::Downloading);
    // Otherwise the meter would show the last bundle's progress until the next Tick.
    downloadProgressMeter->SetProgress(0);
    textCurrentDownloadBundle->SetText(LocalizationManager::Localize(bundle->title));
    GameBundleManager::instance()->StartDownloadBundle(*bundle);
}

void Panel::AcceptDownload() {
    DownloadAcceptedEvent();
    StartDownload();
}

void Panel::CancelDownload() {
    // Comes before the stop, because both bundle handlers return early once the state is no longer
    // Downloading.
    ChangeState(State::DownloadCancelled);
    GameBundleManager::instance()->StopBundleDownload();
    Close();
    DownloadCancelledEvent();
}

void Panel::ActivateView() {
    UIViewSingleton::ActivateView();
    if (const Ref<GameBundleManager> manager = GameBundleManager::instance()) {
        manager->BundleDownloadCompletedEvent.Subscribe(this, &Panel::OnBundleDownloadCompleted);
        manager->BundleDownloadFailedEvent.Subscribe(this, &Panel::OnBundleDownloadFailed);
    }
}

void Panel::DeactivateView() {
    UIViewSingleton::DeactivateView();
    if (const Ref<GameBundleManager> manager = GameBundleManager::instance()) {
        manager->BundleDownloadCompletedEvent.UnsubscribeAll(this);
        manager->BundleDownloadFailedEvent.UnsubscribeAll(this);
    }
}

void Panel::Tick() {
    if (currentState_ == State::Downloading)
        downloadProgressMeter->SetProgress(GameBundleManager::instance()->currentDownloadProgress());
}

void Panel::OnBundleDownloadCompleted() {
    // The manager raises the same event for bundles it loads by itself, as in LoadCachedBundles,
    // and those must not move the queue on.
    if (currentState_ != State::Downloading) return;

    // With two bundles, the first completion finds 0 + 1 < 2 and starts the second; the next finds
    // 1 + 1 < 2 false and ends the queue.
    if (currentDownloadBundleInfoIndex_ + 1 < downloadBundleInfoList_.size()) {
        ++currentDownloadBundleInfoIndex_;
        return StartDownload();
    }
    ChangeState(State::DownloadCompleted);
    AllDownloadCompletedEvent();
}

void Panel::OnBundleDownloadFailed() {
    if (currentState_ != State::Downloading) return;

    // A bundle that arrived broken is no fault of the connection, and trying again fetches it anew.
    const bool isDamaged = GameBundleManager::instance()->lastBundleFailure() == BundleFailure::Damaged;
    if (textFailedMessage) {
        // The key comes first, since UpdateText is what puts it on screen.
        textFailedMessage->key = isDamaged ? kDamagedMessage : kUnreachableMessage;
        textFailedMessage->UpdateText();
    }
    ChangeState(State::DownloadFailed);
}

}  // namespace kova
