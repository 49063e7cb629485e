#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "game/services/bundles/GameBundleInfo.h"

namespace kova {

class CanvasGroup;
class Image;
class Label;
class ScrollView;

/// A bundle's row: its title, and one icon for its state.
class GameUpdateListItem : public Button {
public:
    static void Describe(TypeBuilder<GameUpdateListItem>& type);

    Ref<Label> textName;
    Ref<Label> textSize;
    Ref<Image> selectionHighlight;
    Ref<SceneObject> iconDownload;
    Ref<SceneObject> iconDownloadUnavailable;
    Ref<SceneObject> iconIncompatible;
    Ref<SceneObject> iconInstalled;
    Ref<CanvasGroup> canvasGroup;

    const GameBundleInfo& gameBundleInfo() const { return gameBundleInfo_; }
    bool isSelected() const { return isSelected_; }
    void SetIsSelected(bool isSelected);

    void Initialize(GameBundleInfo gameBundleInfo);
    void UpdateContent();

private:
    Ref<SceneObject> StateIcon() const;

    GameBundleInfo gameBundleInfo_;
    bool isSelected_ = false;
};

/// The server's bundles, of which one is selected.
class GameUpdateItemListController : public Component {
public:
    static void Describe(TypeBuilder<GameUpdateItemListController>& type);

    Ref<ScrollView> scroller;
    Ref<SceneObject> itemContainer;
    Ref<GameUpdateListItem> listItemTemplate;
    float listItemsTransitionInterval = 0.1f;
    float listItemsTransitionDuration = 0.2f;
    float listItemsTransitionSlideOffset = 100;

    Event<GameUpdateListItem&> ListItemSelectedEvent;

    const std::vector<Ref<GameUpdateListItem>>& listItems() const { return listItems_; }
    Ref<GameUpdateListItem> selectedListItem() const { return selectedListItem_; }

    void Initialize(const std::vector<GameBundleInfo>& gameBundleInfoList);
    void SelectListItem(int index);  ///< Ignores one that is not in the list.
    void UpdateList();

private:
    void GenerateListItems(const std::vector<GameBundleInfo>& gameBundleInfoList);
    void BringListItemsIn();
    Routine ScrollToTop();

    std::vector<Ref<GameUpdateListItem>> listItems_;
    Ref<GameUpdateListItem> selectedListItem_;
    Tween entrance_;
};

}  // namespace kova
