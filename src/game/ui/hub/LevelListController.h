#pragma once

#include <optional>

#include "engine/ui/Control.h"
#include "game/data/design/LevelInfoManager.h"

namespace kova {

class Image;
class Label;
class PageView;
class Sprite;

/// One level's button. A level is reached when it is its world's first, or the one before it has been won; its
/// button opens once it is reached and this app has it, in the app or in one of its bundles. A level reached that
/// no bundle holds yet says it is coming soon.
class LevelListItem : public Button {
public:
    static void Describe(TypeBuilder<LevelListItem>& type);

    Ref<Label> textLevel;
    Ref<SceneObject> selectionIndicator;
    Ref<SceneObject> lockIndicator;
    Ref<SceneObject> soonIndicator;
    Ref<SceneObject> iconDownload;
    std::vector<Ref<Image>> stars;
    Asset<Sprite> starSprite_Filled;
    Asset<Sprite> starSprite_Empty;

    int level() const { return level_; }
    WorldLevel worldLevel() const { return worldLevel_; }
    bool isLocked() const { return !interactable(); }
    bool isComingSoon() const { return soonIndicator->isActive(); }
    void SetIsLocked(bool isLocked, bool isComingSoon = false);
    bool isSelected() const { return selectionIndicator->isActive(); }
    void SetIsSelected(bool isSelected) { selectionIndicator->SetActive(isSelected); }
    bool shouldDownload() const { return iconDownload->isActive(); }
    void SetShouldDownload(bool shouldDownload) { iconDownload->SetActive(shouldDownload); }

    void Initialize(int level);
    void UpdateStars(int starCount);
    void UpdateDownloadState();

private:
    int level_ = 0;
    WorldLevel worldLevel_;
};

/// The levels of one world, on pages.
class LevelListController : public Component {
public:
    static void Describe(TypeBuilder<LevelListController>& type);

    /// The last level started from a list, of whichever world.
    static inline AppState<std::optional<int>> lastSelectedLevel;

    Ref<LevelListItem> listItemTemplate;
    Ref<SceneObject> listItemPageTemplate;
    Ref<SceneObject> listItemPageContainer;
    Ref<SceneObject> pageBulletTemplate;
    Ref<SceneObject> pageBulletContainer;
    int itemsPerPage = 12;
    Ref<PageView> scroller;

    Event<int> LevelSelectedEvent;

    const std::vector<Ref<LevelListItem>>& listItems() const { return listItems_; }

    /// Opens on the page of the level that the player is likely to want next.
    void GenerateLevelList(const WorldLevelInfo& worldLevelInfo);
    void GeneratePageBullets(int pageCount);
    void RefreshListItemsDownloadState();
    void OnListItemClick(LevelListItem& listItem) { LevelSelectedEvent(listItem.level()); }

private:
    Routine TurnToPage(int page);

    std::vector<Ref<SceneObject>> pages_;
    std::vector<Ref<LevelListItem>> listItems_;
    std::vector<Ref<SceneObject>> pageBullets_;
};

}  // namespace kova
