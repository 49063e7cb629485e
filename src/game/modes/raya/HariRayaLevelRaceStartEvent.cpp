/*
 * Runs a race against the clock: an opening line plays with the runner held, then a countdown
 * starts, and each frame the time left sets the music's pitch. The countdown's finish leads to a
 * failure line and a game over. `timer` doubles as the sign that the race is on, since ticking and
 * resuming do nothing while it is empty. The pitch belongs to the shared audio manager, so it is
 * put back both when the run ends and at teardown.
 */
#include "game/modes/raya/HariRayaLevelRaceStartEvent.h"

#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/helpers/MathHelper.h"
#include "game/ui/hud/CountdownTimer.h"

namespace kova::MissionHariRaya2018 {

namespace {

bool IsRunOver(GameState state) { return state == GameState::Completed || state == GameState::GameOver; }

}  // namespace

KOVA_TYPE(HariRayaLevelRaceStartEvent, GameEventObject) {
    KOVA_FIELDS(timerDuration, musicPitchMin, musicPitchMax, timer, currentMusicPitch);
    KOVA_METHODS(ResetMusicPitch);
}

void HariRayaLevelRaceStartEvent::OnEventStarted() {
    GameScript::OnEventStarted();
    GameManager& game = *GameManager::instance();
    game.GameStateChangedEvent.Subscribe(this, &HariRayaLevelRaceStartEvent::OnGameStateChanged);
    game.GameReContinuedEvent.Subscribe(this, &HariRayaLevelRaceStartEvent::OnGameReContinued);
}

Routine HariRayaLevelRaceStartEvent::Play() {
    const Ref<PlayerEntity> runner = Player();
    ToggleControlUI(false);
    TogglePlayerControllability(*runner, false);
    AlertOver(runner);
    co_await Seconds(1);
    co_await Say(std::string(DialogRaceStart));

    timer = StartCountdownTimer(float(timerDuration), {}, false);
    timer->CountdownFinishedEvent.Subscribe(this, &HariRayaLevelRaceStartEvent::OnTimerCountdownFinished);
    ToggleControlUI(true);
    TogglePlayerControllability(*runner, true);
}

void HariRayaLevelRaceStartEvent::Tick() {
    // Stopping once the run is over matters as much as waiting for the timer: another pass would
    // overwrite the pitch that OnGameStateChanged has just reset.
    if (!timer || IsRunOver(GameManager::instance()->gameState())) return;

    const float remaining = LevelCountdownTimerController::timer()->countdown();
    // The range runs backwards, from full time to 0. With the defaults, 360 seconds left gives
    // 1.2, 180 gives 1.4 and 0 gives 1.6.
    currentMusicPitch = MathHelper::Map(remaining, float(timerDuration), 0, musicPitchMin, musicPitchMax);
    AudioManager::SetMusicPitch(currentMusicPitch);
}

void HariRayaLevelRaceStartEvent::ResetMusicPitch() { AudioManager::ResetMusicPitch(); }

void HariRayaLevelRaceStartEvent::OnTornDown() { ResetMusicPitch(); }

void HariRayaLevelRaceStartEvent::OnGameStateChanged(GameState state) {
    if (IsRunOver(state)) ResetMusicPitch();
}

void HariRayaLevelRaceStartEvent::OnGameReContinued() { Start(ResumeWhenStarted()); }

Routine HariRayaLevelRaceStartEvent::ResumeWhenStarted() {
    // A continue is announced before play is necessarily back, so the clock waits for the Started
    // state and costs the runner no time.
    co_await Until([] { return GameManager::instance()->gameState() == GameState::Started; });
    if (timer) timer->ResumeCountdown();
}

// The controller stays, and would report the finish again every frame while it reads 0.
void HariRayaLevelRaceStartEvent::OnTimerCountdownFinished() {
    timer->CountdownFinishedEvent.Unsubscribe(this, &HariRayaLevelRaceStartEvent::OnTimerCountdownFinished);
    Start(TimeOut());
}

Routine HariRayaLevelRaceStartEvent::TimeOut() {
    ToggleControlUI(false);
    TogglePlayerControllability(*Player(), false);
    co_await Seconds(1);
    // Has to be set before GameOver() below, so that the loss is already final when it is
    // declared.
    GameManager::instance()->canReviveWhenGameOver = false;
    co_await Say(std::string(DialogMissionFailed));
    GameManager::instance()->GameOver();
}

}  // namespace kova::MissionHariRaya2018
