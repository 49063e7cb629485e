/*
 * Drives three choosers of the ranked view: the rank, the character and the rewards of a mission.
 * Each is filled by its Initialize and then changes its own selection or form when stepped or
 * switched. The rank chooser reports a choice through RankSelectedEvent, while the other two only
 * redraw themselves. Stepping goes through Wrap, so both ends of a list join up. Ranks count from
 * 1 and characters from 0, which is why the two step differently.
 */
#include "game/ui/ranked/RankedMissionChoosers.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameData.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

/// 0..count - 1, round and round; 0 with nothing to choose from.
int Wrap(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

}  // namespace

KOVA_TYPE(RankedMissionRankingController, Component) {
    KOVA_FIELDS(previousButton, nextButton, rankLabelText, rankLabelFormat, startingRank);
    KOVA_METHODS(SelectNextRank, SelectPreviousRank);
}

KOVA_TYPE(RankedMissionCharacterSelectionPanelController, Component) {
    KOVA_FIELDS(imageSelection, buttonPrevious, buttonNext);
    KOVA_METHODS(SelectNextCharacter, SelectPreviousCharacter);
}

KOVA_TYPE(RankedMissionRewardPanelController, Component) {
    KOVA_FIELDS(rewardIconsDisplay, rewardIconObject, rewardIcons, rewardAmountTexts, rewardsListDisplay,
                listIconObject, listIcons, listTexts, showIcons);
    KOVA_METHODS(ChangeDisplayType);
}

// Raises RankSelectedEvent through SelectRank, so a listener that needs the first rank must
// subscribe before this call. The ranks are stored first because SelectRank does nothing while the
// list is empty.
void RankedMissionRankingController::Initialize(RankedMissionLevelInfo& levelInfo) {
    rankedMissionsByRankingInfo_ = levelInfo.GetAllMissionsUnlocked();
    previousButton->SetActive(true);
    nextButton->SetActive(true);
    SelectRank(startingRank);
}

void RankedMissionRankingController::SelectRank(int rank) {
    if (rankedMissionsByRankingInfo_.empty()) return;

    // Holds the rank itself, counted from 1, not a position in the list.
    selectedIndex_ = rank;
    rankLabelText->SetText(Format(LocalizationManager::Localize(rankLabelFormat), rank));
    // Raised last, so a listener that reads selectedIndex() already finds the new rank.
    RankSelectedEvent(rank);
}

// The rank counted from 1 is also the next position counted from 0, so wrapping it and adding 1
// gives the next rank. Of 5 ranks, 2 gives 3, and 5 wraps to 0 and gives 1.
void RankedMissionRankingController::SelectNextRank() { SelectRank(Wrap(selectedIndex_, rankCount()) + 1); }

// Taking 2 off turns the rank into the position before it. Of 5 ranks, 1 gives -1, which wraps to
// 4 and so to rank 5.
void RankedMissionRankingController::SelectPreviousRank() { SelectRank(Wrap(selectedIndex_ - 2, rankCount()) + 1); }

void RankedMissionCharacterSelectionPanelController::Initialize(const std::shared_ptr<RankedMissionInfo>& missionInfo) {
    missionInfo_ = missionInfo;
    selectableCharacterIds_ =
        missionInfo ? missionInfo->GetSelectableAndAvailableCharacterIds() : std::vector<CharacterId>();
    // With a single character the arrows would only lead back to it.
    const bool canChoose = selectableCharacterIds_.size() >= 2;
    buttonPrevious->SetActive(canChoose);
    buttonNext->SetActive(canChoose);
    imageSelection->object().SetActive(!selectableCharacterIds_.empty());
    SelectCharacter(0);
}

// Tests for an empty list first, since SelectCharacter leaves selectedIndex_ untouched in that
// case and it may still hold a position from an earlier mission.
CharacterId RankedMissionCharacterSelectionPanelController::selectedCharacterId() const {
    return selectableCharacterIds_.empty() ? CharacterId::Undefined : selectableCharacterIds_[selectedIndex_];
}

void RankedMissionCharacterSelectionPanelController::SelectCharacter(int index) {
    if (selectableCharacterIds_.empty()) return;

    // Takes positions just outside the list as well: of 3 characters, 3 becomes 0 and -1 becomes
    // 2.
    selectedIndex_ = Wrap(index, int(selectableCharacterIds_.size()));
    imageSelection->SetSprite(RankedMissionInfoManager::LoadCharacterSelectionImage(selectedCharacterId()));
}

void RankedMissionCharacterSelectionPanelController::SelectNextCharacter() { SelectCharacter(selectedIndex_ + 1); }

void RankedMissionCharacterSelectionPanelController::SelectPreviousCharacter() { SelectCharacter(selectedIndex_ - 1); }

void RankedMissionRewardPanelController::Initialize(const std::shared_ptr<RankedMissionInfo>& missionInfo) {
    if (!missionInfo) return ResetRewardsDisplay();

    missionInfo_ = missionInfo;
    rewardsList_ = missionInfo->rewardsList;
    ResetRewardsDisplay();
    ShowDisplay();
}

void RankedMissionRewardPanelController::ShowDisplay() {
    rewardIconsDisplay->SetActive(showIcons);
    rewardsListDisplay->SetActive(!showIcons);
    DisplayReward();
}

// Currency skips the item lookup and shows its own name. An item without a description falls back
// to its id, so an unknown "gem" with amount 3 reads "gem x 3".
std::string RankedMissionRewardPanelController::ListText(const Reward& reward) {
    const bool isCurrency = reward.id == GameData::CurrencyName;
    const auto item = isCurrency ? nullptr : ItemDataManager::LoadItemDescription(reward.id);
    const std::string name = isCurrency ? std::string(GameData::CurrencyName) : item ? item->name : reward.id;
    return fmt::format("{} x {}", name, reward.amount);
}

void RankedMissionRewardPanelController::DisplayReward() {
    const auto& slots = showIcons ? rewardIconObject : listIconObject;
    const auto& icons = showIcons ? rewardIcons : listIcons;
    const auto& texts = showIcons ? rewardAmountTexts : listTexts;
    // Slot, icon and text belong together by index, so the shortest list sets the limit. With 6
    // rewards and 4 complete slots, the first 4 are shown.
    const std::size_t shown = std::min({rewardsList_.size(), slots.size(), icons.size(), texts.size()});
    // Slots past this count are not touched, so whoever shows a new list has to call
    // ResetRewardsDisplay first.
    for (std::size_t i = 0; i < shown; ++i) {
        const Reward& reward = rewardsList_[i];
        slots[i]->SetActive(true);
        icons[i]->SetSprite(RankedMissionInfoManager::LoadRewardSelectionImage(reward.id));
        icons[i]->SetEnabled(true);
        texts[i]->SetText(showIcons ? fmt::format("x {}", reward.amount) : ListText(reward));
    }
}

// Both forms, so that a slot left over from a mission with more rewards never shows in the other.
void RankedMissionRewardPanelController::ResetRewardsDisplay() {
    for (const auto* icons : {&rewardIcons, &listIcons}) {
        for (const Ref<Image>& icon : *icons) icon->SetEnabled(false);
    }
    for (const auto* texts : {&rewardAmountTexts, &listTexts}) {
        for (const Ref<Label>& text : *texts) text->SetText("");
    }
    for (const auto* slots : {&rewardIconObject, &listIconObject}) {
        for (const Ref<SceneObject>& slot : *slots) slot->SetActive(false);
    }
}

void RankedMissionRewardPanelController::ChangeDisplayType() {
    ResetRewardsDisplay();
    // Flipped before ShowDisplay, which reads it to choose both the visible panel and the slots to
    // fill.
    showIcons = !showIcons;
    ShowDisplay();
}

}  // namespace kova
