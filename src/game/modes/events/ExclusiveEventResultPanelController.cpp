/*
 * Shows the result of an event level, pays out its crons and leads on to the next scene.
 * ActivateView adds the crons to the save and hides both panels; OnViewReady then plays the
 * sequence that reveals them and counts up to sums already paid. When it ends, the rating prompt
 * or the double reward offer may follow, and a completed reward video pays the same amount again.
 * Replay, Quit and Continue do nothing while the result is tweening. The selected level is shared
 * through ExclusiveEventInfoManager and moves on when the next level is loaded.
 */
#include "game/modes/events/ExclusiveEventResultPanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/modes/events/ExclusiveEvents.h"
#include "game/services/ads/DoubleReward.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "game/services/social/FacebookShareScore.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/RateAppPanelController.h"

namespace kova {

namespace {

Ref<PlayerCronPanelController> Wallet() { return GameUIManager::instance()->playerCronPanel; }

}  // namespace

KOVA_TYPE(ExclusiveEventResultPanelController, UIViewController) {
    KOVA_FIELDS(textEventTitle, textEventLevelName, textCollectedCronCount, eventDetailsPanel, cronPanel,
                eventDetailsPanelTweenScale, eventDetailsPanelTweenDuration, cronPanelTweenScale,
                cronPanelTweenDuration, cronTweenDuration, closeViewOnContinue, scoreCountAudio, facebookShareScore,
                messagePromptDoubleReward);
    KOVA_METHODS(Replay, Continue, Quit, Share);
}

// Puts a space before each capital after the first character, unless one is there already:
// "LunarRun" becomes "Lunar Run", and "ABC" becomes "A B C". Blank text gives an empty string.
std::string ExclusiveEventResultPanelController::AddSpacesToSentence(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "";

    std::string spaced;
    // Room for the worst case, in which nearly every character gains a space.
    spaced.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast is needed because isupper is undefined for negative char values.
        const bool upper = std::isupper(static_cast<unsigned char>(text[i]));
        if (i > 0 && upper && text[i - 1] != ' ') spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

void ExclusiveEventResultPanelController::SetCollectedCronCount(int count) {
    collectedCronCount_ = std::clamp(count, 0, GameData::MaxCurrency);
    textCollectedCronCount->SetText(std::to_string(collectedCronCount_));
}

void ExclusiveEventResultPanelController::ActivateView() {
    UIViewController::ActivateView();

    eventInfo_ = ExclusiveEventInfoManager::GetEventInfo(*ExclusiveEventInfoManager::selectedLevel, true);
    if (eventInfo_) {
        textEventTitle->SetText(AddSpacesToSentence(*ExclusiveEventInfoManager::currentEventName));
        textEventLevelName->SetText(ToUpper(eventInfo_->missionTitle));
    }
    // The wallet reads the save as it opens, and so starts from the sum before this level's crons.
    Wallet()->Show();
    levelCollectedCronCount_ = GameManager::instance()->collectedCronCount();
    // The payout comes before any animation. The number on the panel then restarts from 0 and
    // merely catches up with it.
    GameDataManager::gameData()->AddCurrency(levelCollectedCronCount_);
    SetCollectedCronCount(0);
    eventDetailsPanel->SetActive(false);
    cronPanel->SetActive(false);

    // Saved before the count is played, so leaving in the middle of it does not lose the crons.
    GameDataManager::Save();
    FacebookGameServicesManager::PostScore(GameDataManager::gameData()->GetCompletedGameLevelScoreTotal(),
                                           LeaderboardType::AllLevels);
    // Dropping earlier subscriptions keeps it to one when the view is opened again; two would pay
    // the video reward twice.
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(
        this, &ExclusiveEventResultPanelController::OnRewardVideoCompleted);
}

void ExclusiveEventResultPanelController::OnViewReady() {
    UIViewController::OnViewReady();
    resultTweenSequence_ = Tween::Sequence(this)
                               .Then(TweenEventDetails())
                               .Then(TweenCron(levelCollectedCronCount_))
                               .OnComplete(this, &ExclusiveEventResultPanelController::OnTweenSequenceCompleted);
}

Tween ExclusiveEventResultPanelController::TweenEventDetails() {
    const Ref<SceneObject> panel = eventDetailsPanel;
    // The panel's own scale is the target, read as the tween is built. The panel is shown only
    // when its tween starts, so it stays hidden until its turn in the sequence.
    return Tween::Scale(panel, panel->localScale(), eventDetailsPanelTweenDuration)
        .From(Vec3(eventDetailsPanelTweenScale))
        .OnStart(this, [panel] { panel->SetActive(true); });
}

// Both end values are worked out from the current counts when the tween is built, so a later call
// carries on from where the first ended. With 40 crons and a wallet at 500, the first run ends at
// 40 and 540, and the one after a video at 80 and 580.
Tween ExclusiveEventResultPanelController::TweenCron(int increment) {
    const Ref<SceneObject> panel = cronPanel;
    const Tween popIn = Tween::Scale(panel, panel->localScale(), cronPanelTweenDuration)
                            .From(Vec3(cronPanelTweenScale))
                            .OnStart(this, [panel] { panel->SetActive(true); });
    // With no crons to add the panel still pops in, but without counting or sound.
    if (increment <= 0) return Tween::Sequence(this).Then(popIn);

    using Self = ExclusiveEventResultPanelController;
    using Wallets = PlayerCronPanelController;
    const Tween count = Tween::Property(this, &Self::collectedCronCount, &Self::SetCollectedCronCount,
                                        collectedCronCount_ + increment, cronTweenDuration)
                            .OnStart(scoreCountAudio, &AudioSource::Play)
                            .OnComplete(scoreCountAudio, &AudioSource::Stop);
    const Tween wallet = Tween::Property(Wallet(), &Wallets::cronCount, &Wallets::SetCronCount,
                                         Wallet()->cronCount() + increment, cronTweenDuration);
    // Both counts start a fixed moment into the pop-in, however long the designer makes it.
    constexpr float kCountStart = 0.3f;
    return Tween::Sequence(this).Then(popIn).At(kCountStart, count).At(kCountStart, wallet);
}

void ExclusiveEventResultPanelController::OnTweenSequenceCompleted() {
    // The rating prompt takes precedence: when it is shown, no double reward is offered. A level
    // without crons has nothing to double.
    if (RateAppPanelController::ShouldPromptRateApp()) return RateAppPanelController::instance()->Show();
    if (levelCollectedCronCount_ <= 0) return;

    OfferDoubleReward(*nextDoubleRewardDateTime_, messagePromptDoubleReward, DoubleRewardInterval);
}

void ExclusiveEventResultPanelController::OnRewardVideoCompleted() {
    // The level's crons were already paid in ActivateView, so paying them once more doubles the
    // reward.
    GameDataManager::gameData()->AddCurrency(levelCollectedCronCount_);
    TweenCron(levelCollectedCronCount_);
}

void ExclusiveEventResultPanelController::Replay() {
    if (!IsTweeningResult()) GameManager::instance()->Replay(true);
}

void ExclusiveEventResultPanelController::Quit() {
    if (!IsTweeningResult()) GameManager::instance()->Quit(true);
}

void ExclusiveEventResultPanelController::Continue() {
    // A second press during the scene change would otherwise move the chosen level on once more.
    if (IsTweeningResult() || GameSceneManager::IsTransitioning()) return;
    if (closeViewOnContinue) return Close();

    // With 5 events, level 5 compares 5 < 6 and returns to level selection, while level 4 compares
    // 5 < 5 and goes on to the next level.
    if (ExclusiveEventInfoManager::GetEventCount() < *ExclusiveEventInfoManager::selectedLevel + 1) {
        GameManager::instance()->ProceedToScene(ProjectConstants::Scenes::LEVEL_SELECTION, true);
        return;
    }
    ProcessLevelSceneLoad();
}

void ExclusiveEventResultPanelController::ProcessLevelSceneLoad() {
    std::string scene = ProjectConstants::Scenes::LEVEL_SELECTION;
    if (eventInfo_) {
        // Taken by reference, so that the increment below changes the shared selection. Level 2
        // loads the scene whose name ends in _3 and leaves 3 selected. Without event info the
        // selection stays as it is and level selection opens.
        int& level = *ExclusiveEventInfoManager::selectedLevel;
        scene = fmt::format("{}_{}", *ExclusiveEventInfoManager::currentEventName, level + 1);
        ++level;
    }
    GameManager::instance()->ProceedToScene(scene, true);
}

void ExclusiveEventResultPanelController::Close() {
    // The wallet was opened along with this view, and is closed only if the view can close too.
    if (CanCloseView()) Wallet()->Close();
    UIViewController::Close();
}

void ExclusiveEventResultPanelController::OnTornDown() {
    // The event outlives this panel, so it must not keep a subscription to it.
    MobileAdsManager::RewardedVideoCompletedEvent->UnsubscribeAll(this);
    UIViewController::OnTornDown();
}

}  // namespace kova
