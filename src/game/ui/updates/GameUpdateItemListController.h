#pragma once

#include "game/services/bundles/GameBundleInfo.h"
#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;

/// A bundle's row: its title, and one icon for its state.
class GameUpdateListItem : public SelectableRow {
public:
    static void Describe(TypeBuilder<GameUpdateListItem>& type);

    Ref<Label> textName;
    Ref<Label> textSize;
    Ref<SceneObject> iconDownload;
    Ref<SceneObject> iconDownloadUnavailable;
    Ref<SceneObject> iconIncompatible;
    Ref<SceneObject> iconInstalled;

    const GameBundleInfo& gameBundleInfo() const { return gameBundleInfo_; }

    void Initialize(GameBundleInfo gameBundleInfo);
    void UpdateContent() override;

private:
    Ref<SceneObject> StateIcon() const;

    GameBundleInfo gameBundleInfo_;
};

/// The server's bundles, of which one is selected.
class GameUpdateItemListController : public SelectableList<GameUpdateListItem> {
public:
    void Initialize(const std::vector<GameBundleInfo>& gameBundleInfoList);
    void UpdateList() { UpdateListItemsContent(); }
};

}  // namespace kova
