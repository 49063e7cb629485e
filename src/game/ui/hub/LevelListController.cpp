/*
 * Builds the paged list of a world's levels and keeps the lock, star and download marks of its
 * buttons. GenerateLevelList replaces pages, items and bullets, lets each item read its state from
 * the save and the bundles, and turns to the page of the level that LevelToOpenOn picks. A click
 * comes out as LevelSelectedEvent, and what follows is up to the listeners.
 */
#include "game/ui/hub/LevelListController.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/bundles/GameBundleManager.h"

namespace kova {

namespace {

int LevelToOpenOn(const WorldLevelInfo& world) {
    GameData& save = *GameDataManager::gameData();
    if (const std::optional<int> last = *LevelListController::lastSelectedLevel) {
        // If level 5 was started last, the list opens on 6 as long as 6 has not been completed.
        // Once it has, 5 counts as a replay and stays the target. The world's last level stays
        // too, as it has no successor in this list.
        const bool wasReplayOrFinale = *last == world.lastLevel() || save.IsLevelCompleted(*last + 1);
        return wasReplayOrFinale ? *last : *last + 1;
    }
    const auto furthest = save.GetLastCompletedLevelRecord(world.world);
    // With no last start, the save decides. In a world of levels 13 to 24, a record for 16 gives
    // 17, while no record or one for 24 gives 13.
    return furthest && furthest->level != world.lastLevel() ? furthest->level + 1 : world.startLevel;
}

void Replace(std::vector<Ref<SceneObject>>& objects, int count, Ref<SceneObject> original, Ref<SceneObject> parent) {
    for (const Ref<SceneObject>& old : std::exchange(objects, {})) {
        // Switched off first, so that an old object no longer counts as active even if its removal
        // comes later.
        old->SetActive(false);
        old->Destroy();
    }
    for (int i = 0; i < count; ++i) objects.push_back(Instantiate(original, {parent}));
}

}  // namespace

KOVA_TYPE(LevelListItem, Button) {
    KOVA_FIELDS(textLevel, selectionIndicator, lockIndicator, soonIndicator, iconDownload, stars, starSprite_Filled,
                starSprite_Empty);
}

KOVA_TYPE(LevelListController, Component) {
    KOVA_FIELDS(listItemTemplate, listItemPageTemplate, listItemPageContainer, pageBulletTemplate, pageBulletContainer,
                itemsPerPage, scroller);
}

void LevelListItem::Initialize(int level) {
    level_ = level;
    worldLevel_ = LevelInfoManager::GetWorldLevel(level);
    textLevel->SetText(std::to_string(worldLevel_.subLevel));

    GameData& save = *GameDataManager::gameData();
    const auto record = save.GetLevelRecord(level);
    const bool isReached = worldLevel_.subLevel == 1 || save.IsLevelCompleted(level - 1);
    const bool isShipped = LevelInfoManager::IsLevelEnabledInBuild(level) ||
                           GameBundleManager::IsSceneInAnyBundle(LevelInfoManager::GetLevelSceneName(level));
    // A level not yet reached shows the plain lock, whether shipped or not; "soon" is kept for one
    // that is reached but not shipped.
    SetIsLocked(!isReached || !isShipped, isReached && !isShipped);
    // isLocked() reads back what SetIsLocked has just set, so both this and the download state
    // must come after it.
    if (!isLocked()) UpdateStars(record ? record->stars : 0);
    UpdateDownloadState();
}

void LevelListItem::SetIsLocked(bool isLocked, bool isComingSoon) {
    // The button's interactable flag is the only record of the lock: isLocked() is its opposite.
    SetInteractable(!isLocked);
    lockIndicator->SetActive(isLocked && !isComingSoon);
    soonIndicator->SetActive(isComingSoon);
    textLevel->object().SetActive(!isLocked);
    for (const Ref<Image>& star : stars) star->object().SetActive(!isLocked);
}

void LevelListItem::UpdateStars(int starCount) {
    // With three stars and a count of 2, indices 0 and 1 are filled and 2 is empty.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetSprite(i < starCount ? starSprite_Filled : starSprite_Empty);
}

void LevelListItem::UpdateDownloadState() {
    // A level that no bundle on offer holds is not there to download yet, so it shows no download mark; nor does one
    // that cannot be played yet, which would look as if it could be had.
    const LevelSceneLoadInfo info = GameBundleManager::GetLevelSceneLoadInfo(level_, LevelSceneType::StoryMission);
    SetShouldDownload(!isLocked() && info.shouldDownloadSceneBundle() && info.downloadedBundleInfo.has_value());
}

void LevelListController::GenerateLevelList(const WorldLevelInfo& worldLevelInfo) {
    // The scroller has to let go of its pages before Replace destroys them.
    if (scroller->object().isActive()) scroller->RemoveAllPages();
    // Rounds up: 25 levels at 12 a page give (25 + 11) / 12 = 3 pages. itemsPerPage must be above
    // 0. The loop below puts item 11 on page 0 and item 12 on page 1.
    const int pageCount = (worldLevelInfo.levelCount + itemsPerPage - 1) / itemsPerPage;
    Replace(pages_, pageCount, listItemPageTemplate, listItemPageContainer);

    listItems_.clear();
    for (int i = 0; i < worldLevelInfo.levelCount; ++i) {
        const Ref<LevelListItem> item =
            listItems_.emplace_back(Instantiate(listItemTemplate, {pages_[i / itemsPerPage]}));
        item->Initialize(worldLevelInfo.startLevel + i);
        item->object().SetName(fmt::format("Level{}", item->level()));
        // The item is captured by value, since the loop variable is gone when the click comes.
        item->onClick.Subscribe(this, [this, item] { OnListItemClick(*item); });
    }

    GeneratePageBullets(pageCount);
    scroller->object().SetActive(true);
    scroller->UpdatePages();

    const int subLevel = LevelInfoManager::GetWorldLevel(LevelToOpenOn(worldLevelInfo)).subLevel;
    // Sub-levels count from 1 and pages from 0: sub-level 12 gives page 0 and sub-level 13 gives
    // page 1.
    Start(TurnToPage((subLevel - 1) / itemsPerPage));
}

void LevelListController::GeneratePageBullets(int pageCount) {
    Replace(pageBullets_, pageCount, pageBulletTemplate, pageBulletContainer);
}

void LevelListController::RefreshListItemsDownloadState() {
    // Only the download marks are renewed; locks and stars stay as Initialize set them.
    for (const Ref<LevelListItem>& item : listItems_) item->UpdateDownloadState();
}

Routine LevelListController::TurnToPage(int page) {
    co_await NextPhysicsStep();
    scroller->JumpToPage(page);
}

}  // namespace kova
