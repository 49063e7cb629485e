/*
 * Runs the mission panel: a fixed set of rows is bound by index to the mission manager's trackers,
 * and each change to the missions is followed by a transition that rebinds them. Filling and
 * replacing go through a prompt and a rewarded video, and the kind of reward waits in
 * videoRewardType_ until the video completes. Claiming goes through the reward panel, and its
 * closing starts the transition. While a transition runs, isTransitioningListItems_ blocks
 * prompts, claims, the countdown and closing. Two small components show notification icons.
 */
#include "game/ui/missions/MissionPanelController.h"

#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/modes/MissionManager.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/hud/UIUtility.h"
#include "game/ui/menus/RewardPanelController.h"
#include "game/ui/missions/MissionListItem.h"

namespace kova {

namespace {

// Null when there is no save data, so callers check it.
GameData* Save() { return GameDataManager::gameData().get(); }

}  // namespace

KOVA_TYPE(MissionPanelController, UIViewController) {
    KOVA_FIELDS(missionListItemTemplate, missionListItemContainer, buttonNextMission, textNextMissionCountdown,
                messagePromptReplaceMission, messagePromptAddNewMission);
    KOVA_METHODS(PromptFillNewMission);
}

KOVA_TYPE(MissionUIManager, Component) {
    KOVA_FIELDS(missionPanelController);
    KOVA_METHODS(ShowMissionPanel);
}

KOVA_TYPE(IconNotificationGameUpdate, Component) { KOVA_FIELDS(icon); }
KOVA_TYPE(IconNotificationMission, Component) { KOVA_FIELDS(icon); }

void MissionPanelController::ActivateView() {
    UIViewSingleton::ActivateView();

    // The rows are made at the first opening and reused later, while the subscriptions below are
    // made at each opening and undone in DeactivateView.
    if (missionListItems_.empty()) {
        for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
            const Ref<MissionListItem> row =
                Instantiate(missionListItemTemplate, {.parent = missionListItemContainer})->Get<MissionListItem>();
            row->object().SetName(fmt::format("Mission{}", i + 1));
            missionListItems_.push_back(row);
        }
    }
    for (const Ref<MissionListItem>& row : missionListItems_) {
        row->ClaimRewardEvent.Subscribe(this, &MissionPanelController::ClaimReward);
        row->ReplaceMissionEvent.Subscribe(this, &MissionPanelController::PromptReplaceMission);
    }
    if (GameData* save = Save()) save->UpdateMissionTokenRefill();
    MissionManager::FillMissions();
    // Binds the rows after the missions were filled, as each row shows the tracker list as it
    // stands at this moment.
    InitializeMissionListItems();
    ToggleButtonNextMission();
    UpdateNextMissionCountdown();
    MobileAdsManager::RewardedVideoShownEvent->Subscribe(this, &MissionPanelController::OnRewardedVideoShown);
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(this, &MissionPanelController::OnRewardVideoCompleted);
}

void MissionPanelController::DeactivateView() {
    for (const Ref<MissionListItem>& row : missionListItems_) {
        row->ClaimRewardEvent.UnsubscribeAll(this);
        row->ReplaceMissionEvent.UnsubscribeAll(this);
    }
    MobileAdsManager::RewardedVideoShownEvent->UnsubscribeAll(this);
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
    // A reward still pending is dropped with the panel, so it can't be paid after a later opening.
    videoRewardType_.reset();
    UIViewSingleton::DeactivateView();
}

// Staying open during a transition lets it run to its end, where the rows are back in place and
// the flag is cleared.
bool MissionPanelController::CanCloseView() const {
    return !isTransitioningListItems_ && UIViewSingleton::CanCloseView();
}

void MissionPanelController::Tick() {
    GameData* save = Save();
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    if (!save || viewState() != ViewState::Ready || isTransitioningListItems_ || (ads && ads->isLoadingRewardedVideo()))
        return;

    // The end of the countdown is noticed by a rise in the token count across the refill, for
    // example from 0 to 1, not by the time left.
    const int tokensBefore = save->missionToken();
    save->UpdateMissionTokenRefill();
    UpdateNextMissionCountdown();
    if (save->missionToken() > tokensBefore) OnCountdownFinished();
}

void MissionPanelController::UpdateNextMissionCountdown() {
    const GameData* save = Save();
    const TimeSpan left = save ? save->GetTimeToNextMissionToken() : TimeSpan();
    // A refill that is overdue gives a negative time, which is shown as zero.
    textNextMissionCountdown->SetText(UIUtility::GetTimerString(left.totalSeconds() < 0 ? TimeSpan() : left));
}

void MissionPanelController::OnCountdownFinished() {
    Log::Info("Countdown finished.");
    FillNewMission();
}

void MissionPanelController::InitializeMissionListItems() {
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    // One answer for all the rows: the waiting time since the last replacement is over, another
    // mission is available, and a video is ready to pay for it.
    const bool canReplace = Time::localDate() > *nextMissionReplacementTime_ && MissionManager::HasAvailableMission() &&
                            ads && ads->HasRewardedVideo();
    const auto& trackers = MissionManager::missionObjects();
    // Rows beyond the trackers get null and show their empty face: with two trackers, that is
    // every row from the third on.
    for (int i = 0; i < std::ssize(missionListItems_); ++i)
        missionListItems_[i]->Initialize(i < std::ssize(trackers) ? trackers[i] : nullptr, canReplace);
}

void MissionPanelController::ToggleButtonNextMission() { buttonNextMission->SetActive(CanFillNewMission()); }

bool MissionPanelController::CanFillNewMission() const {
    const GameData* save = Save();
    return save && MissionManager::HasAvailableMission() && !MissionManager::IsCurrentMissionListFull() &&
           save->missionToken() == 0;
}

void MissionPanelController::PromptFillNewMission() {
    // The button was shown or hidden at an earlier moment, so the condition is checked again at
    // the press.
    if (isTransitioningListItems_ || !CanFillNewMission()) return;

    MessageBox::instance()->Show(LocalizationManager::Localize(messagePromptAddNewMission), MessageBoxButtons::YesNo,
                                 [this](MessageBoxResult answer) {
                                     if (answer == MessageBoxResult::Yes)
                                         ShowRewardedVideo(VideoRewardType::FillNewMission);
                                 });
}

void MissionPanelController::PromptReplaceMission(MissionListItem& row) {
    if (isTransitioningListItems_) return;

    // Remembered until the video completes, when ReplaceMission needs to know which row was meant.
    listItemToRemove_ = &row;
    MessageBox::instance()->Show(LocalizationManager::Localize(messagePromptReplaceMission), MessageBoxButtons::YesNo,
                                 [this](MessageBoxResult answer) {
                                     if (answer == MessageBoxResult::Yes)
                                         ShowRewardedVideo(VideoRewardType::ReplaceMission);
                                 });
}

void MissionPanelController::ShowRewardedVideo(VideoRewardType type) {
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    if (!ads) return;

    // Both are set before the call, because a shown event raised within it would otherwise clear
    // the reward. The flag is up only during the call, so a shown event at any other time does
    // clear it.
    videoRewardType_ = type;
    isRequestingVideo_ = true;
    ads->ShowRewardedVideo(RewardedAdsPurpose::Undefined);
    isRequestingVideo_ = false;
}

// A video that another screen started while this one is open pays nothing here.
void MissionPanelController::OnRewardedVideoShown() {
    if (!isRequestingVideo_) videoRewardType_.reset();
}

void MissionPanelController::OnRewardVideoCompleted() {
    // Taken and cleared in one step, so a second completion event pays nothing.
    const std::optional<VideoRewardType> paidFor = std::exchange(videoRewardType_, std::nullopt);
    if (!paidFor) return;

    *paidFor == VideoRewardType::FillNewMission ? FillNewMission() : ReplaceMission();
}

void MissionPanelController::FillNewMission() {
    GameData* save = Save();
    if (!save) return;

    // The order matters: the token is there before the missions are filled, and the refill is
    // restarted before the countdown is redrawn. The transition comes last, as it compares the
    // rows on screen with the new tracker list.
    save->AddMissionToken();
    MissionManager::FillMissions();
    save->StartRefillMissionToken();
    UpdateNextMissionCountdown();
    ToggleButtonNextMission();
    Start(FillingTransition());
}

void MissionPanelController::ReplaceMission() {
    *nextMissionReplacementTime_ = Time::localDate().AddSeconds(MissionReplacementInterval);
    // The row may have been emptied or never set by the time the video ends; then there is nothing
    // to replace.
    if (!listItemToRemove_ || !listItemToRemove_->missionObject()) return;

    // The manager's list changes first, since the transition rebinds the rows from it.
    MissionManager::ReplaceMission(listItemToRemove_->missionObject()->missionRecord);
    Start(RemovingTransition());
}

void MissionPanelController::ClaimReward(MissionListItem& row) {
    // A row that was claimed already keeps its face until the panel closes, but its tracker has gone.
    const Ref<MissionObject> tracker = row.missionObject();
    if (isTransitioningListItems_ || !tracker ||
        std::ranges::find(MissionManager::missionObjects(), tracker) == MissionManager::missionObjects().end())
        return;

    // Kept for RemovingTransition, which starts only when the reward panel closes.
    listItemToRemove_ = &row;
    const Ref<RewardPanelController> rewardPanel = RewardPanelController::instance();
    rewardPanel->Show(tracker->missionInfo->reward);
    // Meant for this one closing; OnRewardClaimed unsubscribes, as the reward panel is shared and
    // other rewards close it too.
    rewardPanel->ViewClosedEvent.Subscribe(this, &MissionPanelController::OnRewardClaimed);
    MissionManager::ClaimAndRemoveMission(*tracker);
}

void MissionPanelController::OnRewardClaimed() {
    RewardPanelController::instance()->ViewClosedEvent.UnsubscribeAll(this);
    ToggleButtonNextMission();
    Start(RemovingTransition());
}

Routine MissionPanelController::FillingTransition() {
    isTransitioningListItems_ = true;
    const auto& trackers = MissionManager::missionObjects();
    std::vector<Ref<MissionListItem>> filled;
    for (int i = 0; i < std::ssize(missionListItems_); ++i) {
        // The rows still hold their old state here, which is what tells the new ones apart. With
        // rows Ready, NotAvailable, NotAvailable and two trackers, only the second row counts.
        // After the rebinding below, this could no longer be seen.
        const bool isNewlyFilled =
            missionListItems_[i]->currentState() == MissionListItem::State::NotAvailable && i < std::ssize(trackers);
        if (isNewlyFilled) filled.push_back(missionListItems_[i]);
    }

    for (const Ref<MissionListItem>& row : filled) Tween::Fade(row->canvasGroup, 0, ListItemsTransitionDuration);
    co_await Seconds(ListItemsTransitionDuration);
    // The contents are swapped while the new rows are faded out, so the change isn't seen.
    InitializeMissionListItems();
    for (const Ref<MissionListItem>& row : filled) Tween::Fade(row->canvasGroup, 1, ListItemsTransitionDuration);
    co_await Seconds(ListItemsTransitionDuration);
    isTransitioningListItems_ = false;
}

// Makes a row seem to leave the list though the row objects keep their order. With rows A, B and C
// and A removed, A fades while B and C slide up one place. Then all three jump back to their own
// places and are bound to the trackers again; if those are now B's and C's, the picture stays the
// same and the last row fades in.
Routine MissionPanelController::RemovingTransition() {
    isTransitioningListItems_ = true;
    std::vector<Vec3> places;
    // Recorded before anything moves, both as targets for the slide and to put the rows back
    // afterwards.
    for (const Ref<MissionListItem>& row : missionListItems_) places.push_back(row->object().localPosition());

    const auto removed = std::ranges::find(missionListItems_, listItemToRemove_);
    // If the remembered row isn't in the list, nothing slides and the rows are only rebound.
    if (removed != missionListItems_.end()) {
        Tween::Fade((*removed)->canvasGroup, 0, ListItemsTransitionDuration);
        for (auto below = removed + 1; below != missionListItems_.end(); ++below) {
            // The place one index up: removing row 0 sends row 1 to places[0] and row 2 to
            // places[1]. Only the height changes.
            const Vec3 above = places[below - missionListItems_.begin() - 1];
            const Vec3 own = (*below)->object().localPosition();
            Tween::MoveLocal((*below)->object(), {own.x, above.y, own.z}, ListItemsTransitionDuration);
        }
    }
    co_await Seconds(ListItemsTransitionDuration);

    InitializeMissionListItems();
    // Must come in the same step as the rebinding; a frame between the two would show missions in
    // the wrong places.
    for (int i = 0; i < std::ssize(missionListItems_); ++i) missionListItems_[i]->object().SetLocalPosition(places[i]);
    // The faded row now shows another mission and must be visible again. If it is also the last
    // row, the fade below starts it from 0 once more.
    if (listItemToRemove_) listItemToRemove_->canvasGroup->SetAlpha(1);
    Tween::Fade(missionListItems_.back()->canvasGroup, 1, ListItemsTransitionDuration).From(0);
    co_await Seconds(ListItemsTransitionDuration);
    isTransitioningListItems_ = false;
}

void MissionUIManager::ShowMissionPanel() { missionPanelController->Show(); }

void IconNotificationGameUpdate::OnFirstFrame() { icon->SetActive(GameBundleManager::HasDownloadableBundleInfo()); }

// Checked once, on the first frame; a mission completed later doesn't bring the icon up. Without a
// save it is hidden.
void IconNotificationMission::OnFirstFrame() {
    const GameData* save = Save();
    icon->SetActive(save && save->HasCompletedMission());
}

}  // namespace kova
