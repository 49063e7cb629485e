#pragma once

#include "game/framework/views/UIViewSingleton.h"
#include "game/services/bundles/GameBundleInfo.h"

namespace kova {

class Label;
class ProgressMeter;
class UITextLocalizer;

/// Offers bundles for download, and shows how that goes.
class AssetBundleDownloadPanelController : public UIViewSingleton<AssetBundleDownloadPanelController> {
public:
    enum class State {
        DownloadPrompt,
        DownloadUnavailable,
        Downloading,
        DownloadFailed,
        DownloadCompleted,
        DownloadCancelled
    };

    static void Describe(TypeBuilder<AssetBundleDownloadPanelController>& type);

    Ref<SceneObject> downloadPromptPanel;
    Ref<SceneObject> downloadUnavailablePanel;
    Ref<SceneObject> downloadingPanel;
    Ref<SceneObject> downloadFailedPanel;
    Ref<SceneObject> downloadCompletedPanel;
    Ref<SceneObject> downloadCancelledPanel;
    Ref<ProgressMeter> downloadProgressMeter;
    Ref<Label> textPromptMessage;
    Ref<Label> textCurrentDownloadBundle;
    Ref<UITextLocalizer> textFailedMessage;  ///< Says whether the connection failed or the bundle came damaged.

    static constexpr char kUnreachableMessage[] = "DownloadFailed";
    static constexpr char kDamagedMessage[] = "DownloadDamaged";

    Event<> DownloadAcceptedEvent;
    Event<> DownloadCancelledEvent;
    Event<> AllDownloadCompletedEvent;

    /// Closing leaves it as it was, so it tells how things ended: still `DownloadPrompt` means declined.
    State currentState() const { return currentState_; }
    void ChangeState(State state);
    const GameBundleInfo* currentDownloadBundleInfo() const;

    /// Without a bundle that this app can download, it says so in place of `message`.
    void ShowWithPrompt(std::string_view message, const std::vector<GameBundleInfo>& bundleInfoList);
    void StartDownload();

    void AcceptDownload();
    void DeclineDownload() { Close(); }
    void CancelDownload();
    void RetryDownload() { StartDownload(); }
    void CompleteDownload() { Close(); }
    void OnDownloadCancelled() { DownloadCancelledEvent(); }

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    void Tick() override;
    void OnBundleDownloadCompleted();
    void OnBundleDownloadFailed();

    State currentState_ = State::DownloadPrompt;
    std::vector<GameBundleInfo> downloadBundleInfoList_;
    std::size_t currentDownloadBundleInfoIndex_ = 0;
};

}  // namespace kova
