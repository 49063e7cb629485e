/*
 * Ends a lost run in two views that hand over to each other. The game-over view starts its music
 * and picks the advice, and once it is ready it opens the revival view if a rescue can be paid for
 * or earned with a video. The revival view stores the answer and closes; the game-over view,
 * subscribed to that closing since its first frame, reads the answer and either revives the squad
 * and closes too, or shows the verdict with its buttons.
 */
#include "game/ui/hud/GameOverViewController.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(RevivalViewController, UIViewController) {
    KOVA_FIELDS(decisionTimerDuration, textRevivalCost, textTitle, titleFormat_standard,
                titleFormat_hasRevivalCountLeft, timer, buttonYes, buttonShowVideoAd, textOffer, offerFormat_standard,
                offerFormat_outOfTime);
    KOVA_METHODS(MakeDecisionWithRevivalCost, ShowRewardedVideo);
}

void RevivalViewController::Show(bool hasEnoughCurrencyForRevival, bool hasRewardedVideo) {
    buttonYes->SetInteractable(hasEnoughCurrencyForRevival);
    buttonShowVideoAd->SetInteractable(hasRewardedVideo);
    Show();
}

void RevivalViewController::ActivateView() {
    UIViewController::ActivateView();
    SetElapsedDecisionTime(0);
    // Cleared at each showing, so that closing by the fuse, which stores no answer, reads as a no.
    decision_ = false;

    const GameManager& run = *GameManager::instance();
    const int left = run.revivalCountLeft();
    const std::string& title = left > 0 ? titleFormat_hasRevivalCountLeft : titleFormat_standard;
    textTitle->SetText(Format(LocalizationManager::Localize(title), left));
    textRevivalCost->SetText(GameData::GetFormattedCurrencyWithUnit(run.currentRevivalCost()));
    if (textOffer) {
        textOffer->SetText(
            LocalizationManager::Localize(run.isLostToTheClock ? offerFormat_outOfTime : offerFormat_standard));
    }

    GameUIManager::instance()->playerCronPanel->Show();
    mobileAdsManager_ = MobileAdsManager::instance();
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(this, &RevivalViewController::OnRewardVideoCompleted);
}

void RevivalViewController::Close() {
    // The wallet was shown by ActivateView, and is put away only when this view can close as well.
    if (CanCloseView()) GameUIManager::instance()->playerCronPanel->Close();
    MobileAdsManager::RewardedVideoCompletedEvent->Unsubscribe(this, &RevivalViewController::OnRewardVideoCompleted);
    UIViewController::Close();
}

// The fuse and MakeDecision both ask this: while a rewarded video loads, the time stands still and
// answers are ignored.
bool RevivalViewController::isWaitingForAnswer() const {
    return viewState() == ViewState::Ready && !(mobileAdsManager_ && mobileAdsManager_->isLoadingRewardedVideo());
}

// Without an ads manager there is no fuse: the player has to answer. A finger resting on an offer does not hold it
// either, since a tap counts only once the finger lifts.
void RevivalViewController::Tick() {
    if (!mobileAdsManager_ || !isWaitingForAnswer()) return;

    SetElapsedDecisionTime(elapsedDecisionTime_ + Time::unscaledDelta());
    if (elapsedDecisionTime_ >= decisionTimerDuration) Close();
}

void RevivalViewController::SetElapsedDecisionTime(float seconds) {
    elapsedDecisionTime_ = seconds;
    // The slider gets the share of the time used: 1.5 s out of 3 makes 0.5.
    timer->SetValue(seconds / decisionTimerDuration);
}

void RevivalViewController::MakeDecision(bool decision, bool substractRevivalCost) {
    if (!isWaitingForAnswer()) return;

    // Must be stored before Close, since the game-over view reads it once this view has closed.
    decision_ = decision;
    if (decision && substractRevivalCost) {
        GameManager::instance()->SubstractRevivalCost();
        // The wallet does not listen for currency changes by default, so it is redrawn here after
        // the payment.
        GameUIManager::instance()->playerCronPanel->UpdateCronCount();
    }
    Close();
}

void RevivalViewController::ShowRewardedVideo() {
    if (mobileAdsManager_) mobileAdsManager_->ShowRewardedVideo(RewardedAdsPurpose::RevivePlayer);
}

void RevivalViewController::OnRewardVideoCompleted() {
    hasCompletedVideoReward_ = true;
    buttonShowVideoAd->SetInteractable(false);
    // The video stands in for the price, so no crons are taken.
    MakeDecision(true, false);
}

KOVA_TYPE(GameOverViewController, UIViewController) {
    KOVA_FIELDS(revivalViewController, buttons, music, verdict, textAdvice, adviceFormat_standard,
                adviceFormat_squadMemberDown, adviceFormat_timeRanOut);
    KOVA_METHODS(Retry, Quit, ToggleButtons);
}

void GameOverViewController::OnFirstFrame() {
    revivalViewController->ViewClosedEvent.Subscribe(this, &GameOverViewController::OnRevivalViewClosed);
}

void GameOverViewController::ActivateView() {
    UIViewController::ActivateView();
    GameUIManager::CrossFadeMusic(music, false);
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    // Asked once per showing, so that holding back the verdict now and enabling the video button
    // later rest on the same answer.
    hasRewardedVideo_ = ads && ads->HasRewardedVideo();
    ShowAdvice();
    // A rescue offered over the view is the question of the moment, and the verdict waits for its answer. Retry and
    // Quit wait in any case until the view is in, since it takes no taps while it comes.
    if (verdict) verdict->SetActive(!isRescueOnOffer());
    ToggleButtons(false);
}

// The run must allow a revival and there must be a way to get it. With 50 crons, a price of 100
// and no video there is no offer, even if the run would allow one.
bool GameOverViewController::isRescueOnOffer() const {
    const GameManager& run = *GameManager::instance();
    return run.CanRevive() && (canPayForRescue() || hasRewardedVideo_);
}

bool GameOverViewController::canPayForRescue() const {
    return GameDataManager::gameData()->currency() >= GameManager::instance()->currentRevivalCost();
}

void GameOverViewController::ShowVerdict() {
    if (verdict) verdict->SetActive(true);
    ToggleButtons(true);
}

void GameOverViewController::ShowAdvice() {
    if (!textAdvice) return;

    // The clock comes first: if it ran out, the advice says so even when a squad member is down
    // too.
    if (GameManager::instance()->isLostToTheClock)
        return textAdvice->SetText(LocalizationManager::Localize(adviceFormat_timeRanOut));

    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    const auto fallen = [](const Ref<PlayerEntity>& player) { return player && player->hp() <= 0; };
    // Nobody is named for a lone player, nor where no one is at zero health; these cases get the
    // standard advice.
    if (!squad || squad->allPlayers().size() < 2 || std::ranges::none_of(squad->allPlayers(), fallen)) {
        return textAdvice->SetText(LocalizationManager::Localize(adviceFormat_standard));
    }
    // The none_of test above guarantees a match, so the result can be dereferenced. If several are
    // down, the first in the list is named.
    const Ref<PlayerEntity> down = *std::ranges::find_if(squad->allPlayers(), fallen);
    textAdvice->SetText(
        Format(LocalizationManager::Localize(adviceFormat_squadMemberDown), EnumName(down->characterId)));
}

void GameOverViewController::OnViewReady() {
    UIViewController::OnViewReady();
    if (isRescueOnOffer()) revivalViewController->Show(canPayForRescue(), hasRewardedVideo_);
    // Where no offer has opened, no closing event will come to bring up the verdict, so it is
    // shown here.
    if (revivalViewController->viewState() == ViewState::Closed) ShowVerdict();
}

void GameOverViewController::OnRevivalViewClosed() {
    // A refusal and a fuse that ran out arrive here alike, as a decision of false.
    if (!revivalViewController->decision()) return ShowVerdict();

    // The jingle switched looping off, and the level's music is about to come back.
    AudioManager::ToggleMusicLoop(true);
    GameManager::instance()->RevivePlayersAndContinueGame();
    Close();
}

void GameOverViewController::Retry() { GameManager::instance()->Replay(false); }

void GameOverViewController::Quit() { GameManager::instance()->Quit(false); }

void GameOverViewController::ToggleButtons(bool active) {
    if (buttons) buttons->SetActive(active);
}

}  // namespace kova
