/*
 * Builds one item per day on the first activation, refills them from the save on each activation,
 * and pays out today's reward when its item is tapped. A tap leads straight to CollectReward or,
 * if a rewarded video is ready, to a prompt first; a refusal and a completed video both end in
 * CollectReward too. selectedListItem_ and doubleReward_ carry the choice across these delayed
 * steps. The claim is followed by the reward banner, and closing that closes this panel.
 */
#include "game/ui/menus/DailyRewardPanelController.h"

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/menus/RewardPanelController.h"

namespace kova {

namespace {

// Asked of the save at each call and not cached, so that a claim shows at once in every later
// check.
bool CanClaim() { return GameDataManager::gameData()->CanClaimDailyReward(); }

}  // namespace

KOVA_TYPE(DailyRewardListItem, Button) {
    KOVA_FIELDS(textReward, textDay, icon, hiddenRewardIcon, iconCollected, selectionHighlight, hiddenRewardText,
                stringDayFormat, canvasGroup, inactiveCanvasAlpha);
}

KOVA_TYPE(DailyRewardPanelController, UIViewController) {
    KOVA_FIELDS(cronPanelController, rewardListItemTemplate, rewardListItemContainer, messagePromptDoubleReward);
}

// Hiding changes only the text and the icon: reward_ keeps the real reward, even for a surprise
// day.
void DailyRewardListItem::Initialize(const Reward& reward, bool isSelected, bool isCollected, bool hidden,
                                     int dayNumber) {
    reward_ = reward;
    SetIsSelected(isSelected);
    SetIsCollected(isCollected);
    textReward->SetText(hidden ? hiddenRewardText : RewardManager::GetRewardName(reward));
    icon->SetSprite(hidden ? hiddenRewardIcon : LoadRewardIcon(reward));
    textDay->SetText(Format(LocalizationManager::Localize(stringDayFormat), dayNumber));
}

void DailyRewardListItem::SetIsSelected(bool isSelected) {
    isSelected_ = isSelected;
    selectionHighlight->SetActive(isSelected);
    canvasGroup->SetAlpha(isSelected ? 1 : inactiveCanvasAlpha);
    UpdateInteractable();
}

void DailyRewardListItem::SetIsCollected(bool isCollected) {
    isCollected_ = isCollected;
    iconCollected->SetActive(isCollected);
    UpdateInteractable();
}

// Both setters end here, so the result is right whichever of the two flags changes last.
void DailyRewardListItem::UpdateInteractable() { canvasGroup->SetInteractable(isSelected_ && !isCollected_); }

void DailyRewardPanelController::ActivateView() {
    UIViewController::ActivateView();
    doubleReward_ = false;
    // The items stay when the view closes, so a later activation only refills them.
    if (rewardListItems_.empty()) CreateListItems();
    UpdateListItems();
    // Paired with UnsubscribeAll in DeactivateView: the handler claims a reward, so it must listen
    // only while this view is active.
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(this, &DailyRewardPanelController::OnRewardVideoCompleted);
}

void DailyRewardPanelController::DeactivateView() {
    UIViewController::DeactivateView();
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
}

void DailyRewardPanelController::CreateListItems() {
    for (int day = 1; day <= GameData::MaxDailyRewardDays; ++day) {
        const auto item = rewardListItems_.emplace_back(Instantiate(rewardListItemTemplate, {rewardListItemContainer}));
        item->object().SetName(fmt::format("Day{}", day));
        item->onClick.Subscribe(this, [this, item] { OnRewardListItemClicked(*item); });
    }
}

void DailyRewardPanelController::UpdateListItems() {
    const GameData& save = *GameDataManager::gameData();
    const int today = save.GetTodayRewardIndex();
    for (int i = 0; i < GameData::MaxDailyRewardDays; ++i) {
        const Reward* reward = RewardManager::GetDailyReward(save.selectedDailyRewardSetIndex, i);
        const bool isToday = i == today;
        // With today at index 2, days 0 and 1 count as collected, day 2 only if it can no longer
        // be claimed, and later days do not.
        const bool isCollected = isToday ? !CanClaim() : i < today;
        // The last day stays a surprise until it is today: of five days, index 4 is hidden while
        // today is 0 to 3.
        const bool isSurprise = !isToday && i == GameData::MaxDailyRewardDays - 1;
        // A day without a reward in the set gets an empty one. Indices start at 0 and shown days
        // at 1.
        rewardListItems_[i]->Initialize(reward ? *reward : Reward(), isToday, isCollected, isSurprise, i + 1);
    }
}

void DailyRewardPanelController::OnRewardListItemClicked(DailyRewardListItem& item) {
    if (!CanClaim()) return;

    // Kept because the prompt's answer and the video's completion arrive later and do not say
    // which item was tapped.
    selectedListItem_ = item;
    if (!CanDoubleReward()) return CollectReward(item);

    MessageBox::instance()->Show(
        LocalizationManager::Localize(messagePromptDoubleReward), MessageBoxButtons::YesNo,
        [self = Ref(this)](MessageBoxResult answer) { self->OnDoubleRewardAnswered(answer == MessageBoxResult::Yes); });
}

bool DailyRewardPanelController::CanDoubleReward() const {
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    // The ads manager may be absent; the reward is then collected without an offer to double it.
    return CanClaim() && ads && ads->HasRewardedVideo();
}

void DailyRewardPanelController::OnDoubleRewardAnswered(bool wantsVideo) {
    // Nothing is claimed yet: that waits for OnRewardVideoCompleted.
    if (wantsVideo) return MobileAdsManager::instance()->ShowRewardedVideo(RewardedAdsPurpose::DoubleReward);

    doubleReward_ = false;
    CollectReward(*selectedListItem_);
}

void DailyRewardPanelController::OnRewardVideoCompleted() {
    doubleReward_ = true;
    if (selectedListItem_) CollectReward(*selectedListItem_);
}

void DailyRewardPanelController::CollectReward(DailyRewardListItem& item) {
    if (!CanClaim()) return;

    item.OnCollected();
    // A copy, so that doubling leaves the item's own reward alone: an amount of 50 is claimed and
    // announced as 100.
    Reward reward = item.reward();
    if (doubleReward_) reward.amount *= 2;
    GameDataManager::gameData()->ClaimDailyReward(reward);
    cronPanelController->UpdateCronCount();

    const Ref<RewardPanelController> banner = RewardPanelController::instance();
    // The banner is shared, so OnRewardPanelClosed drops this subscription again; otherwise a
    // banner shown later for something else would close this panel too.
    banner->ViewClosedEvent.Subscribe(this, &DailyRewardPanelController::OnRewardPanelClosed);
    banner->Show(reward);
}

void DailyRewardPanelController::OnRewardPanelClosed() {
    RewardPanelController::instance()->ViewClosedEvent.UnsubscribeAll(this);
    Close();
}

}  // namespace kova
