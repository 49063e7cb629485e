/*
 * Ends an arena run: the game-over view gives way to the result view, which records the run and
 * pays it out. Activation first writes the run's figures into the view, then saves and posts them
 * by reading them back from there. Once the view is ready it grants the experience and animates
 * the level bar. While that animation runs, a flag holds back Replay and Quit.
 */
#include "game/ui/arena/ArenaResultViewController.h"

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/modes/arena/ArenaInfoManager.h"
#include "game/modes/arena/ArenaLevelData.h"
#include "game/modes/arena/ArenaLevelManager.h"
#include "game/modes/arena/ArenaModeGameManager.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "game/ui/arena/ArenaEntranceDialogController.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

namespace {

constexpr float kLevelUpPause = 0.1f;

// Valid only while the running game manager is the arena's.
const ArenaModeGameManager& Arena() { return *GameManager::instance().As<ArenaModeGameManager>(); }

PlayerLevelStats& PlayerLevel() { return GameDataManager::gameData()->playerLevelStats(); }

}  // namespace

KOVA_TYPE(ArenaGameOverViewController, GameOverViewController) { KOVA_FIELDS(resultViewController); }

void ArenaGameOverViewController::OnViewReady() {
    GameOverViewController::OnViewReady();
    // If the revival view is closed at this point, no closing of it is left to wait for, so the
    // result follows at once.
    if (revivalViewController->viewState() == ViewState::Closed) ShowResult();
}

void ArenaGameOverViewController::OnRevivalViewClosed() {
    GameOverViewController::OnRevivalViewClosed();
    // A player who accepted the revival plays on, so only a refusal leads to the result.
    if (!revivalViewController->decision()) ShowResult();
}

void ArenaGameOverViewController::ShowResult() {
    resultViewController->Show();
    Close();
}

KOVA_TYPE(ArenaResultViewController, ArenaFiguresView) {
    KOVA_FIELDS(arenaEntranceDialogController, levelUpPanelController, playerPortrait, playerPortraitShadow, music,
                backgroundMusic, buttonReplay, expBarTweenDuration, cronTweenDuration);
    KOVA_METHODS(Replay, Quit);
}

void ArenaResultViewController::ActivateView() {
    ArenaFiguresView::ActivateView();
    Start(PlayMusic());
    if (const auto ads = MobileAdsManager::instance()) ads->LoadInterstitial();
    // Must come before the record is saved: clearedRound(), timeUsed() and score() below return
    // what this call writes.
    UpdateContent();

    const ArenaLevelDataManager& arena = *ArenaLevelDataManager::instance();
    GameData& save = *GameDataManager::gameData();
    // The returned record need not hold this run's score. If it says 900 and this run made 700,
    // its fighter is left alone; a run that equals 900 puts its own fighter there.
    const std::shared_ptr<ArenaRecord> record = save.SetArenaRecord(arena.arenaId, clearedRound(), timeUsed(), score());
    // The ranking posts the record's fighter beside its best score, so the fighter goes with the score.
    if (record->score == score()) record->characterId = arena.characterId;

    const Ref<PlayerCronPanelController> wallet = GameUIManager::instance()->playerCronPanel;
    wallet->Show();
    const int collected = GameManager::instance()->collectedCronCount();
    // The save gets the whole amount now. The tween after it only moves the number on the panel.
    save.AddCurrency(collected);
    TweenCron(collected);

    // Comes after the payout, so the entry check runs when the save already holds the collected
    // amount.
    buttonReplay->SetInteractable(CanReplay());
    if (FacebookGameServicesManager::instance()) {
        FacebookGameServicesManager::PostArenaScore(arena.characterId, arena.arenaId, save.playerLevelStats().level(),
                                                    score());
    }
}

Routine ArenaResultViewController::PlayMusic() {
    GameUIManager::CrossFadeMusic(music, false);
    // Without a jingle the wait is 0 and the background music follows directly.
    co_await WallSeconds(music ? music->length() : 0);
    // The player may have left during the jingle, and the music should not change once a scene
    // change is under way.
    if (!GameSceneManager::IsTransitioning()) GameUIManager::CrossFadeMusic(backgroundMusic, true);
}

void ArenaResultViewController::OnViewReady() {
    ArenaFiguresView::OnViewReady();
    AddExp();
}

void ArenaResultViewController::UpdateContent() {
    const GameManager& run = *GameManager::instance();
    SetScore(run.CalculateScore());
    SetTimeUsed(run.levelClearTime());
    SetClearedRound(ArenaLevelManager::instance()->currentRoundIndex());
    SetLevel(PlayerLevel().level());
    SetExpProgress(PlayerLevel().GetExpProgressToNextLevel());

    const auto portrait = ArenaInfoManager::LoadPlayerPortrait(ArenaLevelDataManager::instance()->characterId);
    playerPortrait->SetSprite(portrait);
    playerPortraitShadow->SetSprite(portrait);
}

void ArenaResultViewController::TweenCron(int increment) {
    if (increment <= 0) return;
    using Panel = PlayerCronPanelController;
    const Ref<Panel> wallet = GameUIManager::instance()->playerCronPanel;
    // The target builds on the number the panel shows: 120 with 30 collected runs to 150. The
    // panel must therefore still show the balance from before the payout, or the amount would be
    // counted twice.
    Tween::Property(wallet, &Panel::cronCount, &Panel::SetCronCount, wallet->cronCount() + increment,
                    cronTweenDuration);
}

bool ArenaResultViewController::CanReplay() const {
    const auto info = ArenaInfoManager::GetArenaInfo(ArenaLevelDataManager::instance()->arenaId);
    return info && info->CanEnter();
}

void ArenaResultViewController::AddExp() { AddExp(Arena().CalculateExpGained()); }

// The stats are raised before the animation starts, while the bar still shows the progress
// UpdateContent set. The routine moves it from there to the new state.
void ArenaResultViewController::AddExp(int exp) { Start(TweenLevelPanel(PlayerLevel().IncreaseExp(exp))); }

Routine ArenaResultViewController::TweenLevelPanel(bool levelRose) {
    isTweeningLevelPanel_ = true;
    using Self = ArenaResultViewController;
    // Without a new level the bar makes one move, say from 0.7 to 0.9. With one it fills from 0.7
    // to 1, is emptied, and then climbs to the progress within the new level, say 0.2.
    const float target = levelRose ? 1 : PlayerLevel().GetExpProgressToNextLevel();
    co_await Tween::Property(this, &Self::expProgress, &Self::SetExpProgress, target, expBarTweenDuration);

    if (levelRose) {
        levelUpPanelController->Show();
        co_await RealSeconds(kLevelUpPause);
        // Reads the level as it stands now, so the bar fills up once however many levels were
        // gained.
        SetLevel(PlayerLevel().level());
        SetExpProgress(0);
        co_await Tween::Property(this, &Self::expProgress, &Self::SetExpProgress,
                                 PlayerLevel().GetExpProgressToNextLevel(), expBarTweenDuration);
    }
    isTweeningLevelPanel_ = false;
}

void ArenaResultViewController::Replay() {
    // The button was set when the view opened, so whether the arena can be entered is asked again
    // here.
    if (isTweeningLevelPanel_ || !CanReplay()) return;
    const ArenaLevelDataManager& arena = *ArenaLevelDataManager::instance();
    arenaEntranceDialogController->Show(ArenaInfoManager::GetArenaInfo(arena.arenaId), arena.characterId);
}

void ArenaResultViewController::Quit() {
    if (isTweeningLevelPanel_) return;
    Proceed(ProjectConstants::Scenes::LEVEL_SELECTION, true);
}

void ArenaResultViewController::Proceed(const std::string& sceneName, bool showAds) {
    GameManager::instance()->ProceedToScene(sceneName, showAds);
}

}  // namespace kova
