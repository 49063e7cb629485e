/*
 * Plays an ambush, a plain win and two runs against a clock as coroutines that lock the controls
 * and wait between steps. CountdownRun is the shared part of the two runs: it keeps the clock and
 * the ended flag, and both the destination trigger and the clock lead through StopListening to
 * ProcessEnding. The derived classes decide when the clock and the listening start and what an
 * ending does. The station run passes on to another event, while the tunnel run plays its ending
 * in a coroutine of its own.
 */
#include "game/events/story/world3/Chases.h"

#include "engine/audio/AudioClip.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/enemies/core/Alerts.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/views/ViewController.h"
#include "game/level/switching/Switchable.h"
#include "game/level/triggers/EntityTrigger.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(Event_World_3_Level_8_Trap, GameEventObject) { KOVA_FIELDS(alertEnemiesTrigger); }

KOVA_PLAIN_TYPE(Event_World_3_Level_8_Win, GameEventObject);

KOVA_TYPE(Event_World_3_Level_9_ToTheTrainStation, GameEventObject) {
    KOVA_FIELDS(timerDuration, destinationTrigger, eventFailed, eventSuccess);
}

KOVA_TYPE(Event_World_3_Level_9_GetOnTrain, LevelIntroEvent) {
    KOVA_FIELDS(trainSwitch, trainStationColliders, trainFocusPoint, trainFocusDuration, trainFocusIdleDuration);
}

KOVA_TYPE(Event_World_3_Level_9_MissedTheTrain, LevelIntroEvent) {
    KOVA_FIELDS(trainSwitch, trainFocusPoint, trainFocusDuration, trainFocusIdleDuration);
}

KOVA_TYPE(Event_World_3_Level_10_Explosion, GameEventObject) {
    KOVA_FIELDS(explosionFocusPoint, explosionFocusDuration, explosion, countdownDuration, countdownTimerSpeed,
                destinationTrigger, endingCameraShaker, endingScreenFadeView, endingCameraZoomOutDistance, dangerMusic);
}

Routine Event_World_3_Level_8_Trap::Play() {
    LockControls();
    co_await Seconds(1);
    co_await Say(std::string(DialogTrap));
    UnlockControls();
    co_await Seconds(0.2);
    alertEnemiesTrigger->object().SetActive(true);
}

Routine Event_World_3_Level_8_Win::Play() {
    LockControls();
    co_await Seconds(1);
    co_await Say(std::string(DialogWin));
    co_await Seconds(1);
    UnlockControls();
    Win();
}

// An override has to call this, as the station run does, or a revival would leave the clock
// stopped.
void CountdownRun::OnEventStarted() {
    GameScript::OnEventStarted();
    GameManager::instance()->GameReContinuedEvent.Subscribe(this, &CountdownRun::OnGameReContinued);
}

// Call once per run: a second call would overwrite timer_ with the first clock neither disposed
// nor unsubscribed.
void CountdownRun::StartTimer(float duration) {
    timer_ = StartCountdownTimer(duration, {}, false);
    timer_->CountdownFinishedEvent.Subscribe(this, &CountdownRun::OnTimerCountdownFinished);
}

void CountdownRun::ListenForTheDestination() {
    destinationTrigger->onTriggerEnter.Subscribe(this, &CountdownRun::OnDestinationReached);
}

// Squad members who are not selected pass through without effect; the selection is read at the
// moment of entry.
void CountdownRun::OnDestinationReached(Entity& entity) {
    if (&entity != PlayerCharactersManager::instance()->selectedPlayer().get()) return;
    StopListening();
    ProcessEnding(true);
}

// The game over that the ending brings later is the clock's, and the lose view says so.
void CountdownRun::OnTimerCountdownFinished() {
    StopListening();
    GameManager::instance()->OnClockQueuedGameOver();
    ProcessEnding(false);
}

// Reaching the destination just as the clock runs out must end the run once: the first of the two to fire silences
// the other, and a second report in the same step finds nobody listening.
void CountdownRun::StopListening() {
    // The station run's Play polls this flag, so setting it is what lets that script finish.
    hasEnded_ = true;
    if (destinationTrigger) destinationTrigger->onTriggerEnter.Unsubscribe(this, &CountdownRun::OnDestinationReached);
    if (timer_) timer_->CountdownFinishedEvent.Unsubscribe(this, &CountdownRun::OnTimerCountdownFinished);
}

void CountdownRun::DisposeTimer() {
    // timer_ is emptied before Dispose runs, so a repeated call, or a resume still waiting, finds
    // no clock to touch.
    if (timer_) std::exchange(timer_, {})->Dispose();
}

void CountdownRun::OnGameReContinued() { Start(ResumeTimerWhenGameStarted()); }

// The event may arrive before play is under way again, so the clock waits for the Started state;
// if the run has dropped its clock by then, nothing is resumed.
Routine CountdownRun::ResumeTimerWhenGameStarted() {
    co_await Until([] { return GameManager::instance()->gameState() == GameState::Started; });
    if (timer_) timer_->ResumeCountdown();
}

void Event_World_3_Level_9_ToTheTrainStation::OnEventStarted() {
    CountdownRun::OnEventStarted();
    ListenForTheDestination();
}

Routine Event_World_3_Level_9_ToTheTrainStation::Play() {
    LockControls();
    co_await Say(std::string(DialogChasingGrax));
    StartTimer(timerDuration);
    UnlockControls();
    co_await Until([this] { return isEndingConditionMet(); });
}

// Runs straight from the callback that ended the run. Infinite health keeps the hero from dying
// before the ending event brings its own result; with no event set, nothing more is played.
void Event_World_3_Level_9_ToTheTrainStation::ProcessEnding(bool success) {
    if (!success) ForbidRevival();
    Player()->infiniteHp = true;
    DisposeTimer();
    const Ref<GameEventObject> ending = success ? eventSuccess : eventFailed;
    if (ending) ending->PlayEvent();
}

Routine Event_World_3_Level_9_GetOnTrain::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogGetOnTrain));
    co_await CameraFocusAt(trainFocusPoint, trainFocusDuration);
    trainSwitch->SetIsOn(true);
    trainStationColliders->SetActive(false);
    co_await Seconds(trainFocusIdleDuration);
    Win();
}

Routine Event_World_3_Level_9_MissedTheTrain::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await CameraFocusAt(trainFocusPoint, trainFocusDuration);
    trainSwitch->SetIsOn(true);
    co_await Seconds(trainFocusIdleDuration);
    GameManager::instance()->GameOver();
}

Routine Event_World_3_Level_10_Explosion::Play() {
    LockControls();
    co_await Seconds(0.5);
    ChangeBackgroundMusic(dangerMusic);
    co_await CameraFocusAt(explosionFocusPoint, explosionFocusDuration);

    explosion->SetActive(true);
    co_await Seconds(3);
    CameraTargetSelectedPlayer();
    co_await Seconds(1.5);
    co_await Say(std::string(DialogExplosion));

    // With the defaults, 10 on the clock at a speed of 0.3 lasts 10 / 0.3, about 33 seconds of
    // game time.
    StartTimer(countdownDuration);
    // The change of pace stays with the HUD's clock for the rest of the level.
    GameUIManager::instance()->countdownTimer->speed = countdownTimerSpeed;
    destinationTrigger->object().SetActive(true);
    // Subscribed only now, so unlike the station run this one can't be ended by the destination
    // during its opening.
    ListenForTheDestination();
    ToggleWarningOverlay(true);
    UnlockControls();
}

// ProcessEnding is an ordinary call and can't wait, so the timed steps go to a coroutine started
// here.
void Event_World_3_Level_10_Explosion::ProcessEnding(bool success) { Start(EndTheRun(success)); }

Routine Event_World_3_Level_10_Explosion::EndTheRun(bool success) {
    if (!success) ForbidRevival();
    Player()->infiniteHp = true;
    endingCameraShaker->Shake();
    co_await Seconds(0.5);

    MainCameraController::instance()->distance = endingCameraZoomOutDistance;
    endingScreenFadeView->Show();
    // The overlay and the clock are taken down only once the fade view is ready, so they don't
    // vanish in plain sight.
    co_await endingScreenFadeView->WaitForReady();
    ToggleWarningOverlay(false);
    DisposeTimer();
    co_await Seconds(0.5);
    success ? Win() : GameManager::instance()->GameOver();
}

}  // namespace kova
