/*
 * Plays the last stretch of world 2 as a set of coroutine scripts, from the alarm run through the
 * fight with Vulk to the escape and the ending. Each script up to the escape locks the controls
 * first and gives them back later, unless it wins the level, in which case they stay locked.
 * Vulk's defeat hands on to the escape, and the exit to the ending, by calling PlayEvent on an
 * event object held as a field. The warning overlay and the dialog panel are reached through the
 * one GameUIManager, so a change made there outlives the script that made it until something
 * undoes it.
 */
#include "game/events/story/world2/Finale.h"

#include "engine/audio/AudioClip.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/bodies/PlayerRunnerController.h"
#include "game/entities/camera/CameraModes.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/views/ViewController.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switch.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/EndingViewController.h"
#include "game/ui/menus/RewardPanelController.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_23_Escape, GameEventObject) { KOVA_FIELDS(powerTerminal, entranceDoor); }

KOVA_PLAIN_TYPE(Event_World_2_Level_23_ReachedEntrance, GameEventObject);

KOVA_TYPE(Event_World_2_Level_24_ReachedFinalElevator, GameEventObject) { KOVA_FIELDS(elevator); }

KOVA_TYPE(Event_World_2_Level_25_PowerTerminalShutdown, GameEventObject) {
    KOVA_FIELDS(controlRoomController, eventTrigger_VulkAppeared, shutdownSound);
}

KOVA_TYPE(Event_World_2_Level_25_VulkAppeared, GameEventObject) {
    KOVA_FIELDS(enemyBoss_Vulk, bossFocusPoint, boosFocusDuration, elevatorExit, bossFightCameraAngles,
                bossFightCameraDistance, bossFightCameraTransitionDuration, bossWarningViewController,
                backgroundMusicController, bossMusic, vulkDebutSound);
}

KOVA_TYPE(Event_World_2_Level_25_VulkDefeated, GameEventObject) {
    KOVA_FIELDS(enemyBoss_Vulk, elevatorEntrance, elevatorExit, lastEscapeEventObject);
}

// The two saved dialog timings are not listed among the fields: the script fills them itself
// before it reads them back.
KOVA_TYPE(Event_World_2_Level_25_LastEscape, GameEventObject) {
    KOVA_FIELDS(playerRunnerController, playerEscapeStartPoint, delayToSetPlayerEscapeStartPoint, cameraFocusPoint1,
                cameraFocusDuration1, cameraFocusPoint2, cameraFocusDuration2, runnerCameraDistance, runnerCameraOffset,
                runnerCameraTargetOffset, runnerCameraRotateSpeed, roomEntrance, invisbleWalls,
                dialogAutoProceedDuration, dialogTypewritingSpeed, backgroundMusicController, dangerMusic);
}

KOVA_TYPE(Event_World_2_Level_25_Exit, GameEventObject) {
    KOVA_FIELDS(endingFader, endingCutscene, endingEventObject, levelObject);
}

KOVA_TYPE(Event_World_2_Level_25_Ending, GameEventObject) { KOVA_FIELDS(endingViewController, completionReward); }

namespace {

// Looked up afresh on each call. The UI manager and its warning view must both exist by then,
// since neither is checked for null.
WarningViewController& WarningOverlay() { return *GameUIManager::instance()->warningViewController; }

}  // namespace

// The overlay is left showing when this ends, so that the alarm lasts for the whole run;
// ReachedEntrance closes it.
Routine Event_World_2_Level_23_Escape::Play() {
    LockControls();
    powerTerminal->doorSwitch->SetIsOn(false);
    co_await Seconds(0.5);
    WarningOverlay().Show();
    UnlockControls();
    entranceDoor->SetIsOpened(true);
}

Routine Event_World_2_Level_23_ReachedEntrance::Play() {
    LockControls();
    // The level goes on running for the half second before the win, and a hit in that time could
    // otherwise still kill the hero.
    Player()->infiniteHp = true;
    co_await Seconds(0.5);
    Win();
    WarningOverlay().Close();
}

Routine Event_World_2_Level_24_ReachedFinalElevator::Play() {
    LockControls();
    Player()->infiniteHp = true;
    co_await Seconds(0.5);
    elevator->StartElevator();
    elevator->shouldStopEffectOnReachedEnd = false;
    // The win is timed from the start of the lift and not from its arrival: 0.5 + 2 seconds after
    // the script begins, however long the ride is.
    co_await Seconds(2);
    Win();
}

Routine Event_World_2_Level_25_PowerTerminalShutdown::Play() {
    LockControls();
    co_await Seconds(2);
    controlRoomController->SetIsOpened(false);
    AudioManager::PlaySoundOneShot(shutdownSound);
    co_await Say(std::string(DialogAfterPressButton));
    UnlockControls();
    // Armed last, so that Vulk's entrance cannot be set off while the dialog is still being read.
    eventTrigger_VulkAppeared->SetActive(true);
}

Routine Event_World_2_Level_25_VulkAppeared::Play() {
    LockControls();
    elevatorExit->SetIsOpened(false);
    Music(bossMusic);
    AlertOver(Player());
    PlayerFaces(enemyBoss_Vulk);
    co_await Seconds(1);

    Stage(enemyBoss_Vulk);
    // The camera has to let go of the hero before the glide, or following him would pull against
    // the move towards the focus point.
    ReleaseCamera();
    co_await CameraGlide(bossFocusPoint, boosFocusDuration, Clock::Real);
    AudioManager::PlaySoundOneShot(vulkDebutSound);
    co_await Say(std::string(DialogVulkAppeared));
    bossWarningViewController->Show();
    co_await Seconds(1);

    CameraFollows(Player());
    LockOn(enemyBoss_Vulk);
    Release(enemyBoss_Vulk);
    MainCameraController& camera = *MainCameraController::instance();
    camera.distance = bossFightCameraDistance;
    // Nothing waits for this turn, so the controls come back at once and the fight opens with the
    // camera still swinging, for 2 seconds by default.
    Tween::Rotate(camera.object(), Euler(bossFightCameraAngles), bossFightCameraTransitionDuration);
    UnlockControls();
}

Routine Event_World_2_Level_25_VulkDefeated::Play() {
    LockControls();
    // Covers the two dialogs and the waits between them. It is taken back just before the escape
    // starts, so the hero can be hurt again on the run.
    Player()->infiniteHp = true;
    MusicOff();
    co_await Seconds(2);
    CameraFollows(enemyBoss_Vulk);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogVulkDefeated));

    WarningOverlay().Show();
    elevatorEntrance->SetIsOpened(true);
    elevatorExit->SetIsOpened(true);
    co_await Seconds(1);
    CameraFollows(Player());
    co_await Say(std::string(DialogVulkActivatedBomb));

    UnlockControls();
    Player()->infiniteHp = false;
    // Comes last because the escape locks the controls as it starts; an UnlockControls after this
    // call could undo that lock.
    lastEscapeEventObject->PlayEvent();
}

Routine Event_World_2_Level_25_LastEscape::Play() {
    LockControls();
    Music(dangerMusic);
    DialogPanelController& dialog = *GameUIManager::instance()->dialogPanelController;
    // The panel serves other dialogs too, so its own timings are kept here and put back at the
    // end. They must be read before the next lines overwrite them, and the new ones set before the
    // dialog starts, so that its first line already runs at the escape's pace.
    originalDialogAutoProceedDuration = dialog.timeToProceedToNextSpeech;
    originalDialogTypewritingSpeed = dialog.typewritingSpeed;
    dialog.timeToProceedToNextSpeech = dialogAutoProceedDuration;
    dialog.typewritingSpeed = dialogTypewritingSpeed;
    dialog.autoProceed = true;
    // Started without being awaited, so the words run on while the camera moves and the hero sets
    // off.
    Start(Say(std::string(DialogVulkEscaped)));
    ReleaseCamera();
    co_await CameraGlide(cameraFocusPoint1, cameraFocusDuration1, Clock::Scaled);

    roomEntrance->SetIsOpened(true);
    invisbleWalls->SetActive(false);
    // Kept as a tween and awaited further down, so that the hero can be moved while the camera is
    // still looking elsewhere. With the defaults the second look begins after 2 seconds, the hero
    // is placed at 3 and the look ends at 4.
    const Tween secondLook = CameraGlide(cameraFocusPoint2, cameraFocusDuration2, Clock::Scaled);
    co_await Seconds(delayToSetPlayerEscapeStartPoint);

    const Ref<PlayerEntity> runner = Player();
    runner->object().SetPose(playerEscapeStartPoint->position(), playerEscapeStartPoint->rotation());
    playerRunnerController->object().SetActive(true);
    playerRunnerController->Initialize();
    TogglePlayerControllability(*runner, true);
    // Null when the main camera is not of the runner kind. The camera set-up is then skipped here
    // and below, and the run goes on without it.
    const auto camera = MainCameraController::instance().As<MainCameraController_RunnerMode>();
    if (camera) {
        camera->distance = runnerCameraDistance;
        camera->offset = runnerCameraOffset;
        camera->targetOffset = runnerCameraTargetOffset;
        camera->rotateSpeed = runnerCameraRotateSpeed;
    }
    // The camera takes the hero as its target only after this glide, as both would otherwise move
    // it at the same time.
    co_await secondLook;

    if (camera) {
        camera->SetTarget(&runner->object());
        camera->enableRunnerMode = true;
    }
    ToggleControlUI(true);
    // Waits for the panel and not for the run: the player already has the controls, while the
    // timings must hold until the last line has gone.
    co_await dialog.WaitForClosed();

    dialog.autoProceed = false;
    dialog.timeToProceedToNextSpeech = originalDialogAutoProceedDuration;
    dialog.typewritingSpeed = originalDialogTypewritingSpeed;
}

Routine Event_World_2_Level_25_Exit::Play() {
    co_await FadeOutTheLevel(endingFader, levelObject, endingCutscene);
    endingEventObject->PlayEvent();
}

Routine Event_World_2_Level_25_Ending::Play() {
    co_await WinAndReadTheResult();
    co_await ProvideReward();

    endingViewController->Show();
    co_await ThanksThenSplash(endingViewController);
}

// The item itself is the record that the reward was given. On a first win the inventory lacks the
// id, so it is given and shown; on a replay it is found, and co_return leaves only this routine,
// so Play still goes on to the thanks and the splash.
Routine Event_World_2_Level_25_Ending::ProvideReward() {
    if (GameDataManager::gameData()->playerInventory().ContainsItem(completionReward.id)) co_return;

    co_await GiveAndShowReward(completionReward);
}

}  // namespace kova
