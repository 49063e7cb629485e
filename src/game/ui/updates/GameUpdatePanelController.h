#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AssetBundleDownloadPanelController;
class Button;
class GameUpdateItemListController;
class GameUpdateListItem;
class Label;

/// What the server says about the selected bundle.
class GameUpdateItemDetailsPanelController : public Component {
public:
    static void Describe(TypeBuilder<GameUpdateItemDetailsPanelController>& type);

    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<Label> textWhatsNew;

    Ref<GameUpdateListItem> selectedGameUpdateListItem() const { return selectedGameUpdateListItem_; }
    void UpdateDetails(GameUpdateListItem& listItem);

    void OnCreate() override;

private:
    Ref<GameUpdateListItem> selectedGameUpdateListItem_;
};

/// The screen on which the player sees every bundle, and downloads one or all.
class GameUpdatePanelController : public Component {
public:
    enum class UpdateLoadingState { Loading, Failed, Loaded };

    static void Describe(TypeBuilder<GameUpdatePanelController>& type);

    Ref<AssetBundleDownloadPanelController> assetBundleDownloadPanelController;
    Ref<GameUpdateItemListController> gameUpdateItemListController;
    Ref<GameUpdateItemDetailsPanelController> detailsPanelController;
    Ref<SceneObject> updateLoadingPanel;
    Ref<SceneObject> updateLoadingProcessingPanel;
    Ref<SceneObject> updateLoadingFailedPanel;
    Ref<SceneObject> incompatibleInfoPanel;
    Ref<Button> buttonDownload;
    Ref<Button> buttonDownloadAll;
    // Texts, or their keys in the localisation table.
    std::string promptDownloadMessageFormat;     ///< {0} is the bundle's title, {1} its size.
    std::string promptDownloadAllMessageFormat;  ///< {0} is the total size.

    UpdateLoadingState updateLoadingState() const { return updateLoadingState_; }
    void SetUpdateLoadingState(UpdateLoadingState state);

    void ReloadUpdate() { Start(LoadUpdates()); }
    void DownloadSelectedUpdate();
    void DownloadAllUpdates();
    void Refresh();

    void OnFirstFrame() override;

private:
    Routine LoadUpdates();
    void OnListItemSelected(GameUpdateListItem& listItem);
    void UpdateDownloadAllButton();

    UpdateLoadingState updateLoadingState_ = UpdateLoadingState::Loading;
};

}  // namespace kova
