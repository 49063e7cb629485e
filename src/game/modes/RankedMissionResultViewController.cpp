/*
 * Presents the outcome of a ranked run and leads on to the next mission. ActivateView stores the
 * result and the crons before anything is animated, so the tweens that OnViewReady chains together
 * merely display what is already in the save. Rewards are handed out by a routine that runs beside
 * that chain, and the closing offers wait for both. Replay, Quit, Share and Continue are held back
 * while the chain plays. Continue remembers the wanted mission in nextLevel_, and
 * OnNextMissionReady takes it up when the level loader reports that the scene can be loaded.
 */
#include "game/modes/RankedMissionResultViewController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/RewardManager.h"
#include "game/data/run/LevelSceneLoadController.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/modes/RankedMissionMissionManager.h"
#include "game/services/ads/DoubleReward.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "game/services/social/FacebookShareScore.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/hud/UIUtility.h"
#include "game/ui/menus/RateAppPanelController.h"
#include "game/ui/menus/RewardPanelController.h"

namespace kova {

namespace {

Ref<PlayerCronPanelController> Wallet() { return GameUIManager::instance()->playerCronPanel; }

}  // namespace

KOVA_TYPE(RankedMissionResultViewController, UIViewController) {
    KOVA_FIELDS(textObjective, textClearTime, textScore, textCollectedCronCount, missionStatusBackground, completeColor,
                failColor, missionStatusPanel, objectivePanel, timePanel, cronPanel, labelNewHighscore, labelComplete,
                labelFail, missionCompleteView, missionFailView, objectivePanelTweenScale, objectivePanelTweenDuration,
                timePanelTweenScale, timePanelTweenDuration, cronPanelTweenScale, cronPanelTweenDuration,
                cronTweenDuration, closeViewOnContinue, scoreCountAudio, facebookShareScore, messagePromptDoubleReward);
    KOVA_METHODS(Replay, Quit, Continue, Share);
}

void RankedMissionResultViewController::SetScore(int score) {
    score_ = score;
    if (textScore) textScore->SetText(std::to_string(score_));
}

void RankedMissionResultViewController::SetCollectedCronCount(int count) {
    // The count tween calls this with its running value, so the label follows the animation. The
    // field is the displayed number; the amount earned is kept in levelCollectedCronCount_.
    collectedCronCount_ = std::clamp(count, 0, GameData::MaxCurrency);
    textCollectedCronCount->SetText(std::to_string(collectedCronCount_));
}

void RankedMissionResultViewController::ActivateView() {
    UIViewController::ActivateView();
    gameManager_ = GameManager::instance().As<RankedMissionModeGameManager>();

    if (const auto loader = LevelSceneLoadController::instance()) {
        // Dropping earlier subscriptions first keeps it at one per event when the view is
        // activated again. A doubled video handler would pay the crons twice.
        loader->LevelSceneReadyToLoadEvent.UnsubscribeAll(this);
        loader->LevelSceneReadyToLoadEvent.Subscribe(this, &RankedMissionResultViewController::OnNextMissionReady);
    }
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(
        this, &RankedMissionResultViewController::OnRewardVideoCompleted);

    if (const auto manager = RankedMissionMissionManager::instance())
        textObjective->SetText(LocalizationManager::Localize(manager->objectiveText));
    textClearTime->SetText(UIUtility::GetTimerString(gameManager_->levelClearTime()));
    // The wallet reads the save as it opens, and so starts from the sum before this mission's crons.
    Wallet()->Show();
    // Has to come before the sequence is built: OnViewReady picks the verdict, the rewards step
    // and the cron count from the fields filled in here.
    RecordResult();
    SetCollectedCronCount(0);
    // The verdict waits for its turn in the sequence too: while the view fades in, neither label may show.
    for (const Ref<SceneObject>& piece :
         {objectivePanel, timePanel, labelNewHighscore, cronPanel, missionStatusPanel, labelComplete, labelFail}) {
        if (piece) piece->SetActive(false);
    }

    // Saved before the animation starts, so leaving during it loses neither the crons nor the
    // mission's result.
    GameDataManager::Save();
    FacebookGameServicesManager::PostScore(GameDataManager::gameData()->GetCompletedGameLevelScoreTotal(),
                                           LeaderboardType::AllLevels);
}

void RankedMissionResultViewController::RecordResult() {
    GameData& save = *GameDataManager::gameData();
    missionResult_ = gameManager_->CalculateLevelResult();
    missionInfo_ = gameManager_->missionInfo;
    levelCollectedCronCount_ = gameManager_->collectedCronCount();
    // Paid before the mission check, so a run without a mission still keeps its crons. The
    // wallet's display catches up later, in TweenCron.
    save.AddCurrency(levelCollectedCronCount_);
    // A run without a mission is played for its crons alone.
    if (!missionInfo_) return;

    const int rank = RankedMissionInfoManager::currentRank();
    const int level = RankedMissionInfoManager::currentLevel();
    const auto previous = save.GetRankedMissionRecord(missionInfo_->id);
    // A clone, so that the earlier values stay readable whatever the next call does to the stored
    // record.
    previousMissionRecord_ = previous ? std::optional(previous->Clone()) : std::nullopt;
    save.SetRankedMissionRecord(missionInfo_->id, rank, level, missionResult_.isCompleted, missionResult_.score);
    save.SetHighestRankAchieved(rank);
}

void RankedMissionResultViewController::OnViewReady() {
    UIViewController::OnViewReady();

    Tween sequence = Tween::Sequence(this)
                         .Then(PopIn(objectivePanel, objectivePanelTweenScale, objectivePanelTweenDuration))
                         .Then(PopIn(timePanel, timePanelTweenScale, timePanelTweenDuration))
                         .Then(TweenVerdict());
    // This step starts the rewards routine and then waits one second; it does not wait for the
    // reward panels to be closed. The cron count can therefore run while a panel is open, which is
    // why isGivingRewards_ exists.
    if (missionResult_.isCompleted)
        sequence = sequence.Then(Tween::Sequence(this).Call([this] { Start(GiveRewards()); }).Wait(1));
    resultTweenSequence_ = sequence.Then(TweenCron(levelCollectedCronCount_))
                               .OnComplete(this, &RankedMissionResultViewController::OnTweenSequenceCompleted);
}

Tween RankedMissionResultViewController::PopIn(Ref<SceneObject> piece, float fromScale, float duration,
                                               std::function<void()> onShown) {
    // The end scale is read when the tween is built, while the piece is still hidden. Activation
    // happens in OnStart, so in a sequence each piece stays invisible until its turn.
    return Tween::Scale(piece, piece->localScale(), duration).From(Vec3(fromScale)).OnStart(this, [piece, onShown] {
        piece->SetActive(true);
        if (onShown) onShown();
    });
}

Tween RankedMissionResultViewController::TweenVerdict() {
    const bool isCompleted = missionResult_.isCompleted;
    missionStatusBackground->SetColor(isCompleted ? completeColor : failColor);
    // The hiding below happens at once, while the sequence is being built; the lambda runs when
    // the label's turn comes. At that moment the status panel takes the place of the objective
    // panel.
    const Ref<SceneObject> label = isCompleted ? labelComplete : labelFail;
    (isCompleted ? labelFail : labelComplete)->SetActive(false);
    missionStatusPanel->SetActive(false);
    label->SetActive(false);

    return PopIn(label, objectivePanelTweenScale, objectivePanelTweenDuration, [this, isCompleted] {
        objectivePanel->SetActive(false);
        missionStatusPanel->SetActive(true);
        if (isCompleted && missionCompleteView) missionCompleteView->Show();
        if (!isCompleted && missionFailView) missionFailView->Show();
    });
}

Tween RankedMissionResultViewController::TweenCron(int increment) {
    const Tween part = Tween::Sequence(this).Then(PopIn(cronPanel, cronPanelTweenScale, cronPanelTweenDuration));
    // With no crons the panel still pops in, but there is no counting and no sound.
    if (increment <= 0) return part;

    using Self = RankedMissionResultViewController;
    using Panel = PlayerCronPanelController;
    // The target is worked out at the call, from the number then shown. With 12 crons found, the
    // first count goes from 0 to 12, and one after a rewarded video goes from 12 to 24.
    const Tween count = Tween::Property(this, &Self::collectedCronCount, &Self::SetCollectedCronCount,
                                        collectedCronCount_ + increment, cronTweenDuration);
    return part.Then(count.OnStart(scoreCountAudio, &AudioSource::Play).OnComplete(scoreCountAudio, &AudioSource::Stop))
        .With(Tween::Property(Wallet(), &Panel::cronCount, &Panel::SetCronCount, Wallet()->cronCount() + increment,
                              cronTweenDuration));
}

Routine RankedMissionResultViewController::GiveRewards() {
    if (!missionInfo_) co_return;

    // Stays set until the last panel is closed, and holds back the offers in
    // OfferOnceTheRewardsAreTaken.
    isGivingRewards_ = true;
    for (std::size_t i = 0; i < missionInfo_->rewardsList.size(); ++i) {
        // One reward at a time: each is given before its panel is shown, so it does not depend on
        // the player closing the panel.
        const Reward reward = missionInfo_->rewardsList[i];
        RewardManager::GiveReward(reward);
        const Ref<RewardPanelController> panel = RewardPanelController::instance();
        panel->Show(reward);
        // The frame gives the panel time to leave its Closed state; tested too early, the wait
        // below could end before the panel had opened. A panel that has been destroyed also ends
        // the wait.
        co_await NextFrame();
        co_await Until([panel] { return !panel || panel->viewState() == ViewState::Closed; });
    }
    isGivingRewards_ = false;
}

void RankedMissionResultViewController::OnTweenSequenceCompleted() { Start(OfferOnceTheRewardsAreTaken()); }

// The rewards' panels may still be coming one after another; an offer on top of them would hide what was won.
Routine RankedMissionResultViewController::OfferOnceTheRewardsAreTaken() {
    co_await Until([this] { return !isGivingRewards_; });
    // The wait can be long, and the view may have been closed meanwhile; then no offer is made.
    if (viewState() != ViewState::Ready) co_return;
    // The rating prompt takes precedence and ends the routine, so the two offers never appear
    // together.
    if (RateAppPanelController::ShouldPromptRateApp()) co_return RateAppPanelController::instance()->Show();

    if (levelCollectedCronCount_ > 0)
        OfferDoubleReward(*nextDoubleRewardDateTime_, messagePromptDoubleReward, DoubleRewardInterval);
}

void RankedMissionResultViewController::OnRewardVideoCompleted() {
    // Adds the run's crons a second time: 12 found become 24 in all. The tween below only updates
    // the display, and as it is not kept in resultTweenSequence_, the buttons stay usable while it
    // counts.
    GameDataManager::gameData()->AddCurrency(levelCollectedCronCount_);
    TweenCron(levelCollectedCronCount_);
}

void RankedMissionResultViewController::Replay() {
    if (!IsTweeningResult()) gameManager_->Replay(true);
}

void RankedMissionResultViewController::Quit() {
    if (!IsTweeningResult()) gameManager_->Quit(true);
}

void RankedMissionResultViewController::Share() {
    if (IsTweeningResult() || !facebookShareScore) return;

    facebookShareScore->ShareScoreOnFB(missionResult_.score, RankedMissionInfoManager::GetCurrentLevel());
}

void RankedMissionResultViewController::Continue() {
    if (IsTweeningResult() || GameSceneManager::IsTransitioning()) return;
    if (closeViewOnContinue) return Close();

    // Compares the mission after this one with the size of the rank: if a rank had 10 missions,
    // number 9 would lead on to 10, and number 10 would fall through to the level selection below.
    if (RankedMissionInfoManager::currentLevel() + 1 <= RankedMissionInfoManager::kMissionsPerRank)
        return ProcessLevelSceneLoad();

    RankedMissionInfoManager::SetLevelInfo(1, 1);
    gameManager_->ProceedToScene(ProjectConstants::Scenes::LEVEL_SELECTION, true);
}

void RankedMissionResultViewController::ProcessLevelSceneLoad() {
    // Set before the loader is asked, because OnNextMissionReady reads it when the loader's event
    // arrives. Without a loader there is no event to wait for, and the handler is called directly.
    nextLevel_ = RankedMissionInfoManager::currentLevel() + 1;
    const int rankedLevel =
        RankedMissionInfoManager::GetActualSelectedLevel(RankedMissionInfoManager::currentRank(), nextLevel_);
    if (const auto loader = LevelSceneLoadController::instance()) {
        loader->ProcessLevelSceneLoad(rankedLevel, LevelSceneType::RankMission);
    } else {
        OnNextMissionReady();
    }
}

// The next mission becomes the current one only as its scene is really on its way: a declined download, or a second
// tap during the change, leaves this run's mission in place for Replay.
void RankedMissionResultViewController::OnNextMissionReady() {
    // Zero means that Continue has no request pending, so an event that this view did not ask for
    // changes nothing.
    if (nextLevel_ == 0 || GameSceneManager::IsTransitioning()) return;

    // The exchange hands over the mission number and clears the request in one step, so a repeated
    // event stops at the check above.
    RankedMissionInfoManager::SetLevelInfo(RankedMissionInfoManager::currentRank(), std::exchange(nextLevel_, 0));
    gameManager_->ProceedToNextLevel();
}

void RankedMissionResultViewController::Close() {
    // The wallet was opened by ActivateView and goes away with this view, but it stays if the view
    // may not close yet. The question is asked before the base class starts closing.
    if (CanCloseView()) Wallet()->Close();
    UIViewController::Close();
}

void RankedMissionResultViewController::OnTornDown() {
    if (const auto loader = LevelSceneLoadController::instance())
        loader->LevelSceneReadyToLoadEvent.UnsubscribeAll(this);
    // The event belongs to MobileAdsManager and not to this view, so a subscription left behind
    // could call into a view that has been torn down.
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
    UIViewController::OnTornDown();
}

}  // namespace kova
