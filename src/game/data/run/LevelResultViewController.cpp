/*
 * Presents a won level in two stages: activation records the result, pays the currency and saves,
 * and once the view is ready a single tween sequence counts out stars, time, score and currency.
 * The counting is display only, so the pay doesn't depend on it. When the sequence ends, a routine
 * waits and then makes at most one offer, a rating prompt or a doubled reward. The buttons hand
 * control back to the game manager, with Continue going through the scene loader if there is one.
 */
#include "game/data/run/LevelResultViewController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/run/LevelSceneLoadController.h"
#include "game/data/save/GameDataManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/DoubleReward.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "game/services/social/FacebookShareScore.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/UIUtility.h"
#include "game/ui/menus/RateAppPanelController.h"

namespace kova {

namespace {

Ref<PlayerCronPanelController> Wallet() { return GameUIManager::instance()->playerCronPanel; }

bool IsLastOfItsWorld(int level) {
    const auto [world, subLevel] = LevelInfoManager::GetWorldLevel(level);
    const WorldLevelInfo* info = LevelInfoManager::GetWorldLevelInfo(world);
    // A world without info counts as finished, so Continue quits instead of asking for a next
    // level.
    return !info || subLevel >= info->levelCount;
}

/// After the very first level, the main menu shows the player round the store.
bool IsStoreTourDue(int level) {
    return level == 1 && !GameEventManager::IsEventPlayedBefore(GenericGameEventPlayer::ProceedStoreEventName);
}

}  // namespace

KOVA_TYPE(LevelResultViewController, UIViewController) {
    KOVA_FIELDS(stars, textLevel, textClearTime, textScore, textCollectedCronCount, timePanel, scorePanel, cronPanel,
                labelNewHighscore, starAppearInterval, starTweenScale, starTweenDuration, starTweenCurve,
                timePanelTweenScale, timePanelTweenDuration, scorePanelTweenScale, scorePanelTweenDuration,
                scoreTweenDuration, cronPanelTweenScale, cronPanelTweenDuration, cronTweenDuration, offerDelay,
                offerDelayFrames, closeViewOnContinue, starSound, scoreCountAudio, facebookShareScore,
                messagePromptDoubleReward);
    KOVA_METHODS(Replay, Continue, Quit, Share);
}

void LevelResultViewController::SetScore(int score) {
    score_ = score;
    textScore->SetText(std::to_string(score_));
}

void LevelResultViewController::SetCollectedCronCount(int count) {
    collectedCronCount_ = std::clamp(count, 0, GameData::MaxCurrency);
    textCollectedCronCount->SetText(std::to_string(collectedCronCount_));
}

void LevelResultViewController::ActivateView() {
    UIViewController::ActivateView();

    const Ref<LevelModeGameManager> run = GameManager::instance().As<LevelModeGameManager>();
    // Continue only asks the loader for the next scene; this subscription is what moves the run on
    // once that scene is at hand. Without a loader, Continue calls the run directly.
    if (const auto loader = LevelSceneLoadController::instance()) {
        loader->LevelSceneReadyToLoadEvent.Subscribe(run, &GameManager::ProceedToNextLevel);
    }
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(this, &LevelResultViewController::OnRewardVideoCompleted);

    if (textLevel) textLevel->SetText(std::to_string(LevelInfoManager::GetCurrentWorldLevel().subLevel));
    textClearTime->SetText(UIUtility::GetTimerString(run->levelClearTime()));
    // The wallet reads the save as it opens, and so starts from the sum before this level's pay.
    Wallet()->Show();
    RecordResult(*run);
    // TweenCron aims at the shown count plus its increment, so the count must be 0 before the
    // sequence is built.
    SetCollectedCronCount(0);
    HidePieces();

    GameDataManager::Save();
    // The total already includes this level, because RecordResult has merged its score into the
    // save.
    FacebookGameServicesManager::PostScore(GameDataManager::gameData()->GetCompletedGameLevelScoreTotal(),
                                           LeaderboardType::AllLevels);
}

void LevelResultViewController::RecordResult(const LevelModeGameManager& run) {
    GameData& save = *GameDataManager::gameData();
    const int level = LevelInfoManager::GetCurrentLevel();

    levelResult_ = run.CalculateLevelResult();
    const auto previous = save.GetLevelRecord(level);
    // SetLevelRecord raises the shared record in place, so the old values have to be copied first.
    // With 500 saved and 800 scored, an uncopied record would read 800 here and the highscore
    // would go unnoticed.
    previousLevelRecord_ = previous ? std::optional(previous->Clone()) : std::nullopt;
    save.SetLevelRecord(level, levelResult_.stars, levelResult_.score);

    levelCollectedCronCount_ = run.collectedCronCount();
    save.AddCurrency(levelCollectedCronCount_);
}

void LevelResultViewController::HidePieces() {
    for (const Ref<Image>& star : stars) star->object().SetActive(false);
    for (const Ref<SceneObject>& piece : {timePanel, scorePanel, labelNewHighscore, cronPanel}) piece->SetActive(false);
}

void LevelResultViewController::OnViewReady() {
    UIViewController::OnViewReady();

    // A first clear counts as a highscore; equalling the old score doesn't.
    const bool isNewHighscore = !previousLevelRecord_ || previousLevelRecord_->score < levelResult_.score;
    resultTweenSequence_ = Tween::Sequence(this)
                               .Then(TweenStars(levelResult_.stars))
                               .Then(PopIn(timePanel, timePanelTweenScale, timePanelTweenDuration))
                               .Then(TweenScore(levelResult_.score, isNewHighscore))
                               .Then(TweenCron(levelCollectedCronCount_))
                               .OnComplete(this, &LevelResultViewController::OnTweenSequenceCompleted);
}

Tween LevelResultViewController::PopIn(Ref<SceneObject> piece, float fromScale, float duration,
                                       std::function<void()> onShown) {
    // The present scale is read as the target before From sets the starting one, so a piece must
    // have its normal scale when this is called. Activating it in OnStart keeps a hidden piece out
    // of sight until its turn in the sequence.
    return Tween::Scale(piece, piece->localScale(), duration).From(Vec3(fromScale)).OnStart(this, [piece, onShown] {
        piece->SetActive(true);
        if (onShown) onShown();
    });
}

Tween LevelResultViewController::WithCountingSound(const Tween& count) {
    return count.OnStart(scoreCountAudio, &AudioSource::Play).OnComplete(scoreCountAudio, &AudioSource::Stop);
}

Tween LevelResultViewController::TweenStars(int count) {
    const Tween part = Tween::Sequence(this);
    const auto chime = [this] { AudioManager::PlaySoundOneShot(starSound); };
    // Start times are fixed offsets, so the pops overlap: with the defaults, three stars start at
    // 0, 0.2 and 0.4 s and the last one settles at 0.7 s. Stars beyond the number of images are
    // left out.
    for (int i = 0; i < std::min(count, int(stars.size())); ++i) {
        const Tween pop = PopIn(stars[i]->object(), starTweenScale, starTweenDuration, chime);
        part.At(float(i) * starAppearInterval, pop.Eased(starTweenCurve));
    }
    return part;
}

Tween LevelResultViewController::TweenScore(int target, bool isNewHighscore) {
    const Tween part = Tween::Sequence(this);
    part.Then(PopIn(scorePanel, scorePanelTweenScale, scorePanelTweenDuration, [this] { SetScore(0); }));
    // A score of 0 needs no counting, and the highscore label then stays hidden even for a first
    // clear.
    if (target <= 0) return part;

    part.Then(
        WithCountingSound(Tween::Between(this, 0, target, scoreTweenDuration, [this](int shown) { SetScore(shown); })));
    if (isNewHighscore) part.Then(PopIn(labelNewHighscore, scorePanelTweenScale, scorePanelTweenDuration));
    return part;
}

Tween LevelResultViewController::TweenCron(int increment) {
    const Tween part = Tween::Sequence(this).Then(PopIn(cronPanel, cronPanelTweenScale, cronPanelTweenDuration));
    if (increment <= 0) return part;

    using Self = LevelResultViewController;
    using Panel = PlayerCronPanelController;
    // Both counts rise side by side: with 1000 in the wallet and 50 earned, the panel runs from 0
    // to 50 while the wallet runs from 1000 to 1050. The targets are fixed when the tween is
    // built, from the numbers shown at that moment.
    return part
        .Then(WithCountingSound(Tween::Property(this, &Self::collectedCronCount, &Self::SetCollectedCronCount,
                                                collectedCronCount_ + increment, cronTweenDuration)))
        .With(Tween::Property(Wallet(), &Panel::cronCount, &Panel::SetCronCount, Wallet()->cronCount() + increment,
                              cronTweenDuration));
}

void LevelResultViewController::OnTweenSequenceCompleted() { Start(OfferOnceTheResultIsSeen()); }

// A slow device draws few frames while the clock runs on, and the player has to have seen the stars first.
Routine LevelResultViewController::OfferOnceTheResultIsSeen() {
    const double countedAt = Time::unscaledNow();
    const std::int64_t countedInFrame = Time::frame();
    // Both limits must be met. At 60 frames a second the default 2 s decide, as 12 frames pass
    // long before; at 5 frames a second only 10 are drawn by then, and the wait lasts 2.4 s.
    co_await Until([this, countedAt, countedInFrame] {
        return Time::unscaledNow() - countedAt >= offerDelay && Time::frame() - countedInFrame >= offerDelayFrames;
    });
    // The view may have begun to close during the wait, and an offer would then open over whatever
    // comes next.
    if (viewState() != ViewState::Ready) co_return;

    // The rating prompt goes first and replaces the other offer; a level that paid nothing has
    // nothing to double.
    if (RateAppPanelController::ShouldPromptRateApp()) {
        RateAppPanelController::instance()->Show();
    } else if (levelCollectedCronCount_ > 0) {
        OfferDoubleReward();
    }
}

void LevelResultViewController::OfferDoubleReward() {
    // The qualified name reaches the namespace's function. A plain one would find this method,
    // which takes no arguments.
    kova::OfferDoubleReward(*nextDoubleRewardDateTime_, messagePromptDoubleReward, DoubleRewardInterval);
}

void LevelResultViewController::OnRewardVideoCompleted() {
    // Paying the same amount again makes the double. The tween isn't kept in resultTweenSequence_,
    // so the buttons go on working while it counts.
    GameDataManager::gameData()->AddCurrency(levelCollectedCronCount_);
    TweenCron(levelCollectedCronCount_);
}

void LevelResultViewController::Replay() {
    if (!IsTweeningResult()) GameManager::instance()->Replay(true);
}

void LevelResultViewController::Quit() {
    if (!IsTweeningResult()) GameManager::instance()->Quit(true);
}

void LevelResultViewController::Share() {
    if (IsTweeningResult() || !facebookShareScore) return;

    facebookShareScore->ShareScoreOnFB(levelResult_.score, LevelInfoManager::GetCurrentLevel());
}

void LevelResultViewController::Continue() {
    if (IsTweeningResult()) return;
    // Closing comes before the checks on what follows, because a level whose story goes on must
    // not be left, even if it is the last of its world.
    if (closeViewOnContinue) return Close();

    const int level = LevelInfoManager::GetCurrentLevel();
    if (IsLastOfItsWorld(level) || IsStoreTourDue(level)) return Quit();

    if (const auto loader = LevelSceneLoadController::instance()) {
        loader->ProcessLevelSceneLoad(level + 1, LevelSceneType::StoryMission);
    } else {
        GameManager::instance()->ProceedToNextLevel();
    }
}

void LevelResultViewController::Close() {
    if (CanCloseView()) Wallet()->Close();
    UIViewController::Close();
}

}  // namespace kova
