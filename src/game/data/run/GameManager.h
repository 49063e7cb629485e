#pragma once

#include "game/data/design/UpgradeInfo.h"
#include "game/framework/Singleton.h"

namespace kova {

class BackgroundMusicController;
class DialogPanelController;

enum class GameState { Ready, Started, Completed, GameOver };

/// The referee of one run of a level: its state, the pause, what the score is made of, and the ways out.
class GameManager : public Singleton<GameManager> {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    static constexpr bool SkipIntroDialog = false;

    Event<> GameStartedEvent;  ///< Also after each revival.
    Event<bool> GamePausedEvent;
    Event<GameState> GameStateChangedEvent;
    Event<> GameReContinuedEvent;  ///< The squad is revived, and the ready view is showing.
    Event<> GameReContinuedAndStartedEvent;
    ReactionList<> onGameWin;
    ReactionList<> onGameLose;

    bool canReviveWhenGameOver = true;
    int maxRevivalCount = -1;  ///< 0 or less for no limit.
    UpgradeInfo revivalCostUpgradeInfo;
    int cronScore = 10;
    int enemyScore = 100;
    int revivalPenalty = 5000;
    int playerDamagePenalty = 1000;

    int totalCronBlockValue = 0;
    int collectedCronBlockValue = 0;
    int revivalCount = 0;
    double levelStartTime = 0;  ///< On the scaled clock, as is the next.
    double levelCompletedTime = 0;
    int enemyKillCount = 0;
    int playerDamageTotal = 0;
    /// The last loss came as a countdown ran out, so that a revival gives time back rather than health.
    bool isLostToTheClock = false;

    GameState gameState() const { return gameState_; }
    float levelClearTime() const { return float(levelCompletedTime - levelStartTime); }
    float levelPlayTime() const { return float(Time::now() - levelStartTime); }

    virtual void StartGame();
    /// Winning and losing count only while the run is `Started`.
    virtual void WinGame(bool showGameWinView);
    virtual void GameOver();  ///< Under an open dialog, the lose view waits until the dialog has closed.
    /// A countdown has queued the game over, which the event queue plays later: that loss is the clock's.
    void OnClockQueuedGameOver() { isClockEndingTheRun_ = true; }

    bool isPaused() const { return isPaused_; }
    void SetIsPaused(bool isPaused);  ///< Either way, it ends any slow motion.
    void PauseGame() { SetIsPaused(true); }
    void ResumeGame() { SetIsPaused(false); }
    void ResetTimeScale();  ///< Ends a slow motion, but not a pause.

    bool CanRevive() const;
    int revivalCountLeft() const { return std::max(0, maxRevivalCount - revivalCount); }
    virtual int currentRevivalCost() const { return 0; }
    void SubstractRevivalCost();
    virtual void RevivePlayersAndContinueGame();

    int collectedCronCount() const { return collectedCronCount_; }
    void SetCollectedCronCount(int count);  ///< Shows it on the HUD.
    void RegisterCronBlock(int value) { totalCronBlockValue += value; }
    void RecordCollectedCronBlock(int value) { collectedCronBlockValue += value; }
    void RecordPlayerDamageTotal(int damage) { playerDamageTotal += std::abs(damage); }
    void IncreaseEnemyKillCount();
    virtual int CalculateScore() const;

    /// With `showAds`, the way may lead through the advertisement scene.
    void ProceedToScene(const std::string& sceneName, bool showAds);
    void Replay(bool showAds);
    void Quit(bool showAds);
    virtual void ProceedToNextLevel();

    void OnFirstFrame() override;
    void OnDeactivated() override;

protected:
    void SetGameState(GameState state);
    virtual void OnGameStateChanged(GameState state) { GameStateChangedEvent(state); }
    Routine WaitForReady(bool shouldPlayLevelIntroEvent, bool isRecontinue);

    Ref<BackgroundMusicController> backgroundMusicController;

private:
    Routine ShowLoseViewAfter(Ref<DialogPanelController> dialog);
    void ShowLoseView();

    GameState gameState_ = GameState::Ready;
    int collectedCronCount_ = 0;
    bool isPaused_ = false;
    bool isClockEndingTheRun_ = false;
};

}  // namespace kova
