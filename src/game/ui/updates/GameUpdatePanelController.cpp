/*
 * Runs the update screen: it loads the bundle dataset, fills the list, shows the selected bundle's
 * details and hands chosen bundles to the download panel. Loading goes from OnFirstFrame through
 * ReloadUpdate to LoadUpdates, which fills the list once a dataset has arrived. A selection in the
 * list then drives the details and the download button. A cancelled or completed download leads to
 * Refresh, which redraws from what is already loaded.
 */
#include "game/ui/updates/GameUpdatePanelController.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/updates/GameUpdateItemListController.h"

namespace kova {

KOVA_TYPE(GameUpdateItemDetailsPanelController, Component) { KOVA_FIELDS(textTitle, textDescription, textWhatsNew); }

KOVA_TYPE(GameUpdatePanelController, Component) {
    KOVA_FIELDS(assetBundleDownloadPanelController, gameUpdateItemListController, detailsPanelController,
                updateLoadingPanel, updateLoadingProcessingPanel, updateLoadingFailedPanel, incompatibleInfoPanel,
                buttonDownload, buttonDownloadAll, promptDownloadMessageFormat, promptDownloadAllMessageFormat);
    KOVA_METHODS(ReloadUpdate, DownloadSelectedUpdate, DownloadAllUpdates);
}

void GameUpdateItemDetailsPanelController::OnCreate() {
    // Blank until a bundle is selected, so that no text left in the scene shows through.
    for (const auto& label : {textTitle, textDescription, textWhatsNew}) label->SetText("");
}

void GameUpdateItemDetailsPanelController::UpdateDetails(GameUpdateListItem& listItem) {
    selectedGameUpdateListItem_ = listItem;
    const GameBundleInfo& bundle = listItem.gameBundleInfo();
    textTitle->SetText(LocalizationManager::Localize(bundle.title));
    textDescription->SetText(LocalizationManager::Localize(bundle.description));
    textWhatsNew->SetText(LocalizationManager::Localize(bundle.whats_new));
}

void GameUpdatePanelController::OnFirstFrame() {
    // Subscribed before the load starts, so that the selection made while the list is filled
    // reaches OnListItemSelected.
    gameUpdateItemListController->ListItemSelectedEvent.Subscribe(this, &GameUpdatePanelController::OnListItemSelected);
    assetBundleDownloadPanelController->DownloadCancelledEvent.Subscribe(this, &GameUpdatePanelController::Refresh);
    assetBundleDownloadPanelController->AllDownloadCompletedEvent.Subscribe(this, &GameUpdatePanelController::Refresh);
    // DownloadSelectedUpdate needs a selected row, so its button stays off until a first selection
    // decides otherwise.
    buttonDownload->SetInteractable(false);
    buttonDownloadAll->SetInteractable(false);
    ReloadUpdate();
}

void GameUpdatePanelController::SetUpdateLoadingState(UpdateLoadingState state) {
    updateLoadingState_ = state;
    // The outer panel shows for both Loading and Failed, and the inner two tell them apart. On
    // Failed, the outer and the failed panel are active and the processing one is not.
    updateLoadingPanel->SetActive(state != UpdateLoadingState::Loaded);
    updateLoadingProcessingPanel->SetActive(state == UpdateLoadingState::Loading);
    updateLoadingFailedPanel->SetActive(state == UpdateLoadingState::Failed);
}

Routine GameUpdatePanelController::LoadUpdates() {
    SetUpdateLoadingState(UpdateLoadingState::Loading);
    const Ref<GameBundleManager> bundles = GameBundleManager::instance();
    // The manager may still be initializing when the screen opens, and the download must wait for
    // that.
    co_await While([bundles] { return bundles->isInitializing(); });
    co_await bundles->DownloadGameBundleDataset();

    const std::optional<GameBundleDataset>& dataset = *GameBundleManager::downloadedGameBundleDataset;
    SetUpdateLoadingState(dataset ? UpdateLoadingState::Loaded : UpdateLoadingState::Failed);
    // An empty dataset is the sign of failure. The rows and buttons are then left as they were.
    if (!dataset) co_return;

    gameUpdateItemListController->Initialize(dataset->bundleInfoList);
    UpdateDownloadAllButton();
}

void GameUpdatePanelController::DownloadSelectedUpdate() {
    const GameBundleInfo& bundle = gameUpdateItemListController->selectedListItem()->gameBundleInfo();
    // The format is localized before it is filled, so a translation may place the values in its
    // own order. "Get {0} ({1})" with the title Forest and the size 12 MB becomes "Get Forest (12
    // MB)".
    const std::string message = Format(LocalizationManager::Localize(promptDownloadMessageFormat),
                                       LocalizationManager::Localize(bundle.title), bundle.formattedSize());
    assetBundleDownloadPanelController->ShowWithPrompt(message, {bundle});
}

void GameUpdatePanelController::DownloadAllUpdates() {
    std::vector<GameBundleInfo> wanted;
    for (const auto& item : gameUpdateItemListController->listItems()) {
        const GameBundleInfo& bundle = item->gameBundleInfo();
        // Of three bundles, one installed, one without a compatible download and one ready to
        // fetch, only the last counts towards the total size and the request.
        if (bundle.shouldDownload() && bundle.hasCompatibleDownload()) wanted.push_back(bundle);
    }
    const std::string message =
        Format(LocalizationManager::Localize(promptDownloadAllMessageFormat), GameBundleUtility::TotalSizeOf(wanted));
    assetBundleDownloadPanelController->ShowWithPrompt(message, wanted);
}

void GameUpdatePanelController::Refresh() {
    gameUpdateItemListController->UpdateList();
    // Going through the selection handler again brings the details, the notice and the button in
    // line with the bundle's new state. With no selection there is nothing to redraw.
    if (const auto selected = gameUpdateItemListController->selectedListItem()) OnListItemSelected(*selected);
    UpdateDownloadAllButton();
}

void GameUpdatePanelController::OnListItemSelected(GameUpdateListItem& listItem) {
    detailsPanelController->UpdateDetails(listItem);
    incompatibleInfoPanel->SetActive(!listItem.gameBundleInfo().isCompatibleWithCurrentApp());
    buttonDownload->SetInteractable(listItem.gameBundleInfo().shouldDownload());
}

void GameUpdatePanelController::UpdateDownloadAllButton() {
    const std::optional<GameBundleDataset>& dataset = *GameBundleManager::downloadedGameBundleDataset;
    // Without a dataset the test stops before the list is read, and the button is off.
    buttonDownloadAll->SetInteractable(dataset &&
                                       std::ranges::any_of(dataset->bundleInfoList, &GameBundleInfo::shouldDownload));
}

}  // namespace kova
