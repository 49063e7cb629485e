/*
 * Fills the update list with rows and shows each bundle's title, size and state. Each row keeps
 * its own copy of the bundle info and asks it for its state again whenever UpdateContent runs.
 */
#include "game/ui/updates/GameUpdateItemListController.h"

#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

KOVA_TYPE(GameUpdateListItem, SelectableRow) {
    KOVA_FIELDS(textName, textSize, iconDownload, iconDownloadUnavailable, iconIncompatible, iconInstalled);
}

void GameUpdateListItem::Initialize(GameBundleInfo gameBundleInfo) {
    gameBundleInfo_ = std::move(gameBundleInfo);
    UpdateContent();
}

void GameUpdateListItem::UpdateContent() {
    const Ref<SceneObject> shown = StateIcon();
    for (const auto& icon : {iconDownload, iconDownloadUnavailable, iconIncompatible, iconInstalled}) {
        icon->SetActive(icon == shown);
    }
    textName->SetText(LocalizationManager::Localize(gameBundleInfo_.title));
    textSize->SetText(gameBundleInfo_.formattedSize());
    // An installed bundle has nothing left to fetch, so its size is hidden.
    textSize->object().SetActive(shown != iconInstalled);
}

Ref<SceneObject> GameUpdateListItem::StateIcon() const {
    const GameBundleInfo& bundle = gameBundleInfo_;
    // The wish to download is tested first, so iconIncompatible appears only on a bundle that
    // needs no download.
    if (bundle.shouldDownload()) return bundle.hasCompatibleDownload() ? iconDownload : iconDownloadUnavailable;
    return bundle.isCompatibleWithCurrentApp() ? iconInstalled : iconIncompatible;
}

KOVA_PLAIN_TYPE(GameUpdateItemListController, RowColumn);

void GameUpdateItemListController::Initialize(const std::vector<GameBundleInfo>& gameBundleInfoList) {
    // Clearing first lets a reload call this again without doubling the rows.
    ClearListItems();
    for (const GameBundleInfo& bundle : gameBundleInfoList) AddRow(bundle);
    TransitionListItems();
    SelectListItem(0);
    Start(ResetScrollerAfterStep());
}

}  // namespace kova
