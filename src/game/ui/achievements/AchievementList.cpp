/*
 * Fills the achievement rows and builds the list that holds them. A row combines three sources:
 * the social network's record for completion, the achievement manager for what is revealed and for
 * progress, and the save for claimed rewards. The first two states are taken at Initialize(),
 * while the claimed state is read afresh at each update.
 */
#include "game/ui/achievements/AchievementList.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

KOVA_TYPE(AchievementListItem, SelectableRow) {
    KOVA_FIELDS(icon, textName, textDescription, textProgress, iconCompleted, iconClaimed, normalContent,
                hiddenContent);
}

bool AchievementListItem::isClaimed() const {
    return GameDataManager::gameData()->IsAchievementRewardClaimed(achievementData_->id);
}

void AchievementListItem::Initialize(std::shared_ptr<AchievementData> achievementData) {
    achievementData_ = std::move(achievementData);
    // Read once, so an achievement published later shows as completed only after the list is built
    // again.
    isCompleted_ = FacebookGameServicesManager::IsAchievementCompletedByCurrentUser(achievementData_->id);
    isRevealed_ = AchievementManager::IsAchievementRevealed(achievementData_->id);
    UpdateContent();
}

void AchievementListItem::UpdateContent() {
    normalContent->SetActive(isRevealed_);
    hiddenContent->SetActive(!isRevealed_);
    // A hidden row leaves its name and other labels unset, so they must not be read while it is
    // unrevealed.
    if (!isRevealed_) return;

    const AchievementId id = achievementData_->id;
    icon->SetSprite(AchievementManager::LoadAchievementIcon(id));
    textName->SetText(achievementData_->localizedName());
    textDescription->SetText(achievementData_->formattedDescription());
    iconClaimed->SetActive(isClaimed());
    // At most one of the three marks shows: claimed comes before completed, and progress is left
    // for the rest.
    iconCompleted->SetActive(isCompleted_ && !isClaimed());
    textProgress->object().SetActive(!isCompleted_ && !isClaimed());
    // The fraction is cut, not rounded, so 0.457 shows as "45%".
    textProgress->SetText(fmt::format("{}%", int(AchievementManager::GetAchievementProgressPercent(id) * 100)));
}

KOVA_PLAIN_TYPE(AchievementItemListController, RowColumn);

void AchievementItemListController::Initialize(std::vector<std::shared_ptr<AchievementData>> achievementDataList) {
    achievementDataList_ = std::move(achievementDataList);
    GenerateListItems();
    SelectListItem(0);
    Start(ResetScrollerAfterStep());
}

void AchievementItemListController::GenerateListItems() {
    // Old rows go first, so a repeated Initialize() replaces the list instead of adding to it.
    ClearListItems();
    for (const auto& achievement : achievementDataList_) AddRow(achievement);
    TransitionListItems();
}

}  // namespace kova
