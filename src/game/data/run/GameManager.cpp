/*
 * Leads a run from the ready view to a win or a loss, and back again after a revival. WaitForReady
 * sets Ready and goes on to StartGame; WinGame and GameOver then end the run. A revival passes
 * through WaitForReady again and leaves the score's counters standing. State changes go through
 * SetGameState, which notifies listeners, while kills and revivals are also counted in the save's
 * statistics.
 */
#include "game/data/run/GameManager.h"

#include "engine/scene/Broadcaster.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/data/save/GameDataManager.h"
#include "game/data/save/RecordLists.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/services/ads/AdvertisementSceneController.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

namespace {

constexpr float kRevivalMusicFade = 1;

}  // namespace

KOVA_ENUM(GameState, Ready, Started, Completed, GameOver);

KOVA_TYPE(GameManager, Component) {
    KOVA_FIELDS(onGameWin, onGameLose, canReviveWhenGameOver, maxRevivalCount, revivalCostUpgradeInfo, cronScore,
                enemyScore, revivalPenalty, playerDamagePenalty);
    KOVA_METHODS(StartGame, WinGame, GameOver, PauseGame, ResumeGame, ResetTimeScale, Replay, Quit, ProceedToNextLevel);
}

void GameManager::OnFirstFrame() {
    // Taken before the ready view opens, so clear time and play time include any scaled time that
    // passes while it is up.
    levelStartTime = Time::now();
    SetCollectedCronCount(0);
    backgroundMusicController = Scenes::Find<BackgroundMusicController>();
    Start(WaitForReady(true, false));
}

// The time scale is not this object's own, so a pause or slow motion would otherwise outlast it.
void GameManager::OnDeactivated() { Time::SetScale(1); }

void GameManager::SetGameState(GameState state) {
    // The new state is stored before the event goes out, so listeners that ask gameState() see it.
    // Setting the same state again is silent: the first WaitForReady sends nothing, because a run
    // begins as Ready.
    if (std::exchange(gameState_, state) != state) OnGameStateChanged(state);
}

Routine GameManager::WaitForReady(bool shouldPlayLevelIntroEvent, bool isRecontinue) {
    SetGameState(GameState::Ready);
    const Ref<UIViewController> readyView = GameUIManager::instance()->gameReadyView;
    readyView->Show();
    co_await readyView->WaitForClosed();

    // The run starts before the intro or the continued event, so those already find it in the
    // Started state.
    StartGame();
    if (shouldPlayLevelIntroEvent) GenericGameEventPlayer::PlayLevelIntroEvent(SkipIntroDialog, Scenes::current());
    if (isRecontinue) GameReContinuedAndStartedEvent();
}

void GameManager::StartGame() {
    SetGameState(GameState::Started);
    GameStartedEvent();
}

void GameManager::WinGame(bool showGameWinView) {
    // The first ending wins: a victory after a defeat, or a second victory, has no effect.
    if (gameState_ != GameState::Started) return;

    // The time is stored before the state changes, so that listeners can already read
    // levelClearTime().
    levelCompletedTime = Time::now();
    SetGameState(GameState::Completed);
    if (showGameWinView) GameUIManager::instance()->gameWinView->Show();
    onGameWin();
}

void GameManager::GameOver() {
    if (gameState_ != GameState::Started) return;

    levelCompletedTime = Time::now();
    // The flag covers a game over that a countdown queued earlier, isRunningOut() one called while
    // the countdown's listeners run. The exchange stands first so that the flag is cleared in
    // either case.
    isLostToTheClock = std::exchange(isClockEndingTheRun_, false) || LevelCountdownTimerController::isRunningOut();
    SetGameState(GameState::GameOver);
    const Ref<DialogPanelController> dialog = GameUIManager::instance()->dialogPanelController;
    // The state is already GameOver during this wait, so another call to GameOver is turned away
    // above and cannot open the view twice.
    if (dialog && dialog->viewState() != ViewState::Closed) return void(Start(ShowLoseViewAfter(dialog)));
    ShowLoseView();
}

// The lose view would stand over the dialog's last words, and a tap meant for the dialog would land on its buttons.
Routine GameManager::ShowLoseViewAfter(Ref<DialogPanelController> dialog) {
    co_await dialog->WaitForClosed();
    ShowLoseView();
}

void GameManager::ShowLoseView() {
    GameUIManager::instance()->gameLoseView->Show();
    // Comes with the view, so under an open dialog it is later than the state change.
    onGameLose();
}

void GameManager::SetIsPaused(bool isPaused) {
    isPaused_ = isPaused;
    Time::SetScale(isPaused ? 0 : 1);
    // Goes out on every call, even when the pause has not changed.
    GamePausedEvent(isPaused);
}

void GameManager::ResetTimeScale() {
    if (!isPaused_) Time::SetScale(1);
}

bool GameManager::CanRevive() const {
    // With a maximum of 3, revival counts 0, 1 and 2 pass and 3 is refused.
    return canReviveWhenGameOver && (maxRevivalCount <= 0 || revivalCount < maxRevivalCount);
}

// Reviving does not charge this by itself, and the cost is 0 unless a subclass overrides
// currentRevivalCost().
void GameManager::SubstractRevivalCost() { GameDataManager::gameData()->SubstractCurrency(currentRevivalCost()); }

void GameManager::RevivePlayersAndContinueGame() {
    ++revivalCount;
    // A mark left by an earlier countdown would make the next loss look like the clock's.
    isClockEndingTheRun_ = false;
    PlayerCharactersManager::instance()->ReviveDeadPlayers();
    // Has to start before GameReContinuedEvent, whose listeners may count on the ready view
    // showing.
    Start(WaitForReady(false, true));
    if (backgroundMusicController)
        AudioManager::CrossFadeMusic(backgroundMusicController->musicClip, kRevivalMusicFade);
    GameReContinuedEvent();

    ++GameDataManager::gameData()->gameStatistics().playerRevivalCount;
    Broadcaster::Send("PlayerRevived");
}

void GameManager::SetCollectedCronCount(int count) {
    // Counts outside the range are cut to it: -5 becomes 0, so the HUD never shows a negative
    // count.
    collectedCronCount_ = std::clamp(count, 0, GameData::MaxCurrency);
    GameUIManager::instance()->cronPanelController->SetCronCount(collectedCronCount_);
}

void GameManager::IncreaseEnemyKillCount() {
    ++enemyKillCount;
    ++GameDataManager::gameData()->gameStatistics().destroyedEnemyCount;
}

int GameManager::CalculateScore() const {
    // Multiplies in 64 bits, because a damage total of 3,000,000 at weight 1000 makes 3 billion,
    // more than an int holds.
    const auto worth = [](std::int64_t count, int weight) { return count * weight; };
    const std::int64_t gains = worth(collectedCronCount_, cronScore) + worth(enemyKillCount, enemyScore);
    // At the default weights, 20 crons and 5 kills bring 700; one revival takes 5000, which leaves
    // -4300 before the clamp.
    const std::int64_t penalties = worth(revivalCount, revivalPenalty) + worth(playerDamageTotal, playerDamagePenalty);
    return ClampToRange(gains - penalties, 0);
}

void GameManager::ProceedToScene(const std::string& sceneName, bool showAds) {
    if (showAds && AdvertisementSceneController::ShouldShowAds()) {
        // The advertisement scene is given the target's name in place of a direct change of scene.
        AdvertisementSceneController::GoToAdvertisementScene(sceneName);
    } else {
        GameSceneManager::GoToScene(sceneName);
    }
}

void GameManager::Replay(bool showAds) { ProceedToScene(GameSceneManager::GetCurrentSceneName(), showAds); }

void GameManager::Quit(bool showAds) { ProceedToScene(ProjectConstants::Scenes::LEVEL_SELECTION, showAds); }

void GameManager::ProceedToNextLevel() {
    const std::string next = LevelInfoManager::GetLevelSceneName(LevelInfoManager::GetCurrentLevel() + 1);
    // An empty name means there is no next level; the player then stays in the current scene.
    if (next.empty()) return Log::Error("No level comes after {}.", Scenes::current());

    ProceedToScene(next, true);
}

}  // namespace kova
