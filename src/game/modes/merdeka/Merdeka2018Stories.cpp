/*
 * Runs the mission's story as linked events. Apart from the intro, which works through its hooks,
 * each event is a coroutine that switches the control UI off, plays its dialogs, camera moves and
 * cutscenes in order, and then starts the next event or gives the controls back. The events share
 * the camera, the squad list and the characters' active state, so a later event has to undo what
 * an earlier one changed: Pirel leaves the squad in the prologue and returns for the control room,
 * and the camera lock on Vulk is lifted after his defeat. Larger changes to the scene are passed
 * as callbacks to transitions and cutscenes.
 */
#include "game/modes/merdeka/Merdeka2018Stories.h"

#include "engine/audio/AudioClip.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/enemies/soldier/EnemyCodeSoldier.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraModes.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/views/ViewController.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/merdeka/NPCDefenders.h"
#include "game/ui/ingame/GadgetMenuController.h"

namespace kova {

namespace MissionMerdeka2018 {

namespace {

MainCameraController& Camera() { return *MainCameraController::instance(); }
PlayerCharactersManager& Squad() { return *PlayerCharactersManager::instance(); }

void PlaceAt(PlayerEntity& who, const SceneObject& point) { who.object().SetPose(point.position(), point.rotation()); }

}  // namespace

KOVA_PLAIN_TYPE(Event_Intro, LevelIntroEvent);

void Event_Intro::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void Event_Intro::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    // The next event is named by its type here, so this class needs no field for it; the later
    // events hold a reference to their successor instead.
    ChainTo<Event_Prologue>();
}

KOVA_TYPE(Event_Prologue, GameEventObject) {
    KOVA_FIELDS(cameraShaker, playerSpawners, playerSpawner_Pirel, cameraFocusPoint, event_DefenseOfTheFlag, quakeSound,
                battleMusic);
}

Routine Event_Prologue::Play() {
    ToggleControlUI(false);
    co_await Cutscene(std::string(CutsceneIntro));
    co_await NextFrame();

    HoldCameraAt(cameraFocusPoint);
    co_await Say(std::string(DialogPrologue));

    cameraShaker->Shake();
    AudioManager::PlaySoundOneShot(quakeSound);
    AudioManager::StopMusic();
    co_await Seconds(1);

    for (const Ref<PlayerSpawner>& spawner : playerSpawners) {
        const Ref<PlayerEntity> player = spawner->playerEntity();
        // A spawner without a player, or with one that is switched off, gets no alert.
        if (player && player->object().isActive()) AlertOver(player);
    }
    co_await Seconds(1);
    co_await Say(std::string(DialogEnemyIntrusion));

    const Ref<PlayerEntity> pirel = playerSpawner_Pirel->playerEntity();
    // Pirel leaves the squad before the object is switched off, so the squad does not list an
    // inactive member. The object is kept, because HandOverToPirel() switches it on again.
    Squad().RemovePlayer(pirel);
    pirel->object().SetActive(false);
    ToggleControlUI(true);
    ChangeBackgroundMusic(battleMusic);
    Camera().SetEnabled(true);
    event_DefenseOfTheFlag->PlayEvent();
}

KOVA_TYPE(Event_EnemySiege, GameEventObject) {
    KOVA_FIELDS(flagPillar, npc_Dunmo, npc_Serrin, playerSpawner_Dunmo, playerSpawner_Serrin, playerStandbyPoint1,
                playerStandbyPoint2, siegeEventFocusPoint, siegeEventFocusPointOffset, siegeEventFocusDuration,
                playersInDangerFocusPoint, playersInDangerFocusDuration, kalderRevelationFocusPoint,
                kalderRevelationFocusDuration, kalderRevelationEffect, enemyGroup, codeSoldierInDisguise,
                enemyCodeSoldiers, playerKalder, dangerMusic, kalderTheme, event_KalderShowtime);
}

Routine Event_EnemySiege::Play() {
    ToggleControlUI(false);
    co_await Transition([this] { SurroundTheFlag(); });

    ChangeBackgroundMusic(dangerMusic);
    AudioManager::PlayMusic();
    co_await CameraFocusAt(siegeEventFocusPoint, siegeEventFocusDuration);
    co_await Say(std::string(DialogEnemySiege));

    co_await CameraFocusAt(playersInDangerFocusPoint, playersInDangerFocusDuration);
    co_await Seconds(1);
    ChangeBackgroundMusic(kalderTheme);
    co_await Say(std::string(DialogKalderRevealed));

    co_await CameraFocusAt(kalderRevelationFocusPoint, kalderRevelationFocusDuration);
    co_await Seconds(0.2);
    // The reveal waits until the camera has arrived and rested for 0.2 seconds, so the swap
    // happens in view. The dialog follows 1.5 seconds later, leaving time for the effect.
    RevealKalder();
    co_await Seconds(1.5);
    co_await Say(std::string(DialogKalderDebut));
    event_KalderShowtime->PlayEvent();
}

void Event_EnemySiege::SurroundTheFlag() {
    flagPillar->SetActive(false);
    // Kept in a local, because Player() need not give the same member once this one has left the
    // squad.
    const Ref<PlayerEntity> selected = Player();
    Squad().RemovePlayer(selected);
    selected->object().SetActive(false);

    ReleaseCamera();
    SceneObject& camera = Camera().object();
    // The pose has to come first: the move uses the camera's new forward, and a later SetPose
    // would overwrite it. With the offset at -5 and a point at z = 10 facing +z, the camera starts
    // at z = 5, and Play() then moves it up to the point over siegeEventFocusDuration.
    camera.SetPose(siegeEventFocusPoint->position(), siegeEventFocusPoint->rotation());
    camera.Move(camera.forward() * siegeEventFocusPointOffset);
    enemyGroup->SetActive(true);

    // The defenders' own steering goes off before they are placed; left on, it would send them
    // after enemies or back to their guard point.
    npc_Dunmo->SetEnabled(false);
    npc_Serrin->SetEnabled(false);
    PlaceAt(*playerSpawner_Dunmo->playerEntity(), *playerStandbyPoint1);
    PlaceAt(*playerSpawner_Serrin->playerEntity(), *playerStandbyPoint2);
}

void Event_EnemySiege::RevealKalder() {
    codeSoldierInDisguise->object().SetActive(false);
    kalderRevelationEffect->SetActive(true);
    playerKalder->object().SetActive(true);
    // Kalder is visible but cannot be played until Event_KalderShowtime gives him back his
    // controls.
    TogglePlayerControllability(*playerKalder, false);
    for (const GadgetId gadget : {GadgetId::DashSuit, GadgetId::Lollipop}) {
        GadgetMenuController::AddTemporaryUnlockedGadget(gadget);
    }
    LendGadget(*playerKalder, GadgetId::DashSuit, 2, 3);
    LendGadget(*playerKalder, GadgetId::Lollipop, 1, 3);

    for (const Ref<EnemyCodeSoldier>& soldier : enemyCodeSoldiers) {
        // The soldiers turn to the position Kalder has at this moment, while Face() below is
        // handed Kalder himself.
        soldier->LookAt(playerKalder->position(), true);
        soldier->ToggleAlertIcon(true);
    }
    for (const Ref<PlayerSpawner>& spawner : {playerSpawner_Dunmo, playerSpawner_Serrin}) {
        Face(*spawner->playerEntity(), playerKalder);
        AlertOver(spawner->playerEntity());
    }
}

KOVA_TYPE(Event_KalderShowtime, GameEventObject) {
    KOVA_FIELDS(playerKalder, playerSpawner_Dunmo, playerSpawner_Serrin, fightAreaBoundary, flagPillar,
                enemyCodeSoldiers, enemyBoss_Vulk, standbyPoint_Vulk, standbyPoint_Kalder, bossFightCameraDistance,
                bossFightCameraOffset, bossFightCameraTargetOffset, bossWarningViewController, battleMusic);
}

Routine Event_KalderShowtime::Play() {
    ToggleControlUI(false);
    ChangeBackgroundMusic(battleMusic);
    co_await Cutscene(std::string(CutsceneKalderVsVulk), [this] { SetTheStage(); });

    bossWarningViewController->Show();
    co_await Seconds(0.5);

    // The soldiers and Vulk are enabled after the cutscene and half a second of the warning. The
    // controls come on last, when Kalder is selected and the camera is set.
    for (const Ref<EnemyCodeSoldier>& soldier : enemyCodeSoldiers) soldier->SetEnabled(true);
    enemyBoss_Vulk->SetEnabled(true);
    // He stood still for his entrance; the fight is his to play.
    TogglePlayerControllability(*playerKalder, true);
    // SurroundTheFlag() took the selected player out of the squad, so Kalder has to join before he
    // can be selected. The camera comes after the switch because LockTheCameraOnVulk() targets the
    // selected player.
    Squad().AddPlayer(playerKalder);
    Squad().SwitchPlayer(playerKalder);
    LockTheCameraOnVulk();
    ToggleControlUI(true);
}

// Runs as the cutscene's callback: it closes the ring, takes Dunmo and Serrin out of the scene and
// puts the two fighters on their marks.
void Event_KalderShowtime::SetTheStage() {
    fightAreaBoundary->SetActive(true);
    playerSpawner_Dunmo->playerEntity()->object().SetActive(false);
    playerSpawner_Serrin->playerEntity()->object().SetActive(false);
    PlaceAt(*playerKalder, *standbyPoint_Kalder);
    enemyBoss_Vulk->object().SetPose(standbyPoint_Vulk->position(), standbyPoint_Vulk->rotation());
}

void Event_KalderShowtime::LockTheCameraOnVulk() {
    CameraTargetSelectedPlayer();
    MainCameraController& camera = Camera();
    camera.AddLockedOnTarget(enemyBoss_Vulk->object());
    const auto lockOn = Ref(camera).As<MainCameraController_TargetLockOnMode>();
    // In another camera mode Vulk stays on the list of locked targets, but the boss fight's
    // distance and offsets are not applied.
    if (!lockOn) return;

    lockOn->primaryLockedOnTarget = enemyBoss_Vulk->object();
    lockOn->distance = bossFightCameraDistance;
    lockOn->offset = bossFightCameraOffset;
    lockOn->targetOffset = bossFightCameraTargetOffset;
    lockOn->enableLockOnMode = true;
}

KOVA_TYPE(Event_VulkDefeated, GameEventObject) {
    KOVA_FIELDS(playerKalder, enemyBoss_Vulk, enemyGroup, enemyCodeSoldiers, event_StadiumSystemActivation);
}

Routine Event_VulkDefeated::Play() {
    ToggleControlUI(false);
    TogglePlayerControllability(*Player(), false);
    // Keeps the player from dying of a late hit while the closing scene runs.
    Player()->infiniteHp = true;
    for (const Ref<EnemyCodeSoldier>& soldier : enemyCodeSoldiers) {
        // Soldiers may have fallen during the fight, so empty references and destroyed soldiers
        // are passed over.
        if (soldier && !soldier->isDestroyed()) soldier->SetEnabled(false);
    }
    AudioManager::CrossFadeMusic({}, 1);
    co_await Seconds(2);

    MainCameraController& camera = Camera();
    // Undoes LockTheCameraOnVulk(): the framing returns to its defaults, the target list is
    // emptied and the lock-on mode goes off. This comes before CameraFollows(), so the follow does
    // not start with the boss fight's framing.
    camera.distance = camera.defaultDistance;
    camera.offset = camera.defaultOffset;
    camera.targetOffset = camera.defaultTargetOffset;
    camera.ClearAllLockedOnTargets();
    if (const auto lockOn = Ref(camera).As<MainCameraController_TargetLockOnMode>()) lockOn->enableLockOnMode = false;
    CameraFollows(enemyBoss_Vulk);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogVulkDefeated1));

    co_await Transition([this] {
        CameraFollows(playerKalder);
        // The column disappears during the transition, after the camera has been turned to Kalder,
        // and not in the middle of a shot.
        enemyGroup->SetActive(false);
    });
    co_await Say(std::string(DialogVulkDefeated2));
    event_StadiumSystemActivation->PlayEvent();
}

KOVA_TYPE(Event_StadiumSystemActivation, GameEventObject) {
    KOVA_FIELDS(controlRoom, playerSpawner_Pirel, playerSpawnPoint);
}

Routine Event_StadiumSystemActivation::Play() {
    AudioManager::StopMusic();
    ToggleControlUI(false);
    co_await Transition([this] { HandOverToPirel(); });
    ToggleControlUI(true);
}

// Brings back Pirel, whom the prologue switched off, and makes Pirel the squad's one member, since
// Pirel is added after the others have been taken out.
void Event_StadiumSystemActivation::HandOverToPirel() {
    MainCameraController& camera = Camera();
    camera.object().SetRotation(camera.defaultRotation);
    controlRoom->SetActive(true);
    const Ref<PlayerEntity> pirel = playerSpawner_Pirel->playerEntity();
    pirel->object().SetActive(true);
    PlaceAt(*pirel, *playerSpawnPoint);

    for (const Ref<PlayerEntity>& member : Squad().players()) {
        Squad().RemovePlayer(member);
        member->object().SetActive(false);
    }
    Squad().AddPlayer(pirel);
    Squad().SwitchPlayer(pirel);
    // Snapping comes last, when the switch has made Pirel the camera's target; otherwise the
    // camera would have to travel from its old place to the control room.
    camera.SnapToTarget();
}

KOVA_TYPE(Event_StadiumSystemActivated, GameEventObject) { KOVA_FIELDS(event_CeremonyOpening); }

Routine Event_StadiumSystemActivated::Play() {
    ToggleControlUI(false);
    co_await Say(std::string(DialogCeremonySystemActivated));
    event_CeremonyOpening->PlayEvent();
}

KOVA_TYPE(Event_CeremonyOpening, GameEventObject) {
    KOVA_FIELDS(stadium, controlRoom, playerSpawners, objectsToActivate, objectsToDeactivate, projectorLights,
                ceremonyMusic, event_Ending);
}

Routine Event_CeremonyOpening::Play() {
    ChangeBackgroundMusic(ceremonyMusic);
    ToggleControlUI(false);
    // Started without waiting, so the projector lights can go on while the cutscene is under way.
    // Awaiting the handle afterwards keeps the stadium in place until the cutscene has ended.
    RoutineHandle opening = Start(Cutscene(std::string(CutsceneCeremonyOpening), [this] { DressTheStadium(); }));
    for (const Ref<SwitchableObject>& light : projectorLights) light->SetIsOn(true);
    co_await opening;

    stadium->SetActive(false);
    event_Ending->PlayEvent();
}

void Event_CeremonyOpening::DressTheStadium() {
    for (const Ref<PlayerSpawner>& spawner : playerSpawners) {
        if (const Ref<PlayerEntity> player = spawner->playerEntity()) player->object().SetActive(false);
    }
    controlRoom->SetActive(false);
    // Activation runs before deactivation, so an object on both lists ends up switched off.
    for (const Ref<SceneObject>& object : objectsToActivate) object->SetActive(true);
    for (const Ref<SceneObject>& object : objectsToDeactivate) object->SetActive(false);
}

}  // namespace MissionMerdeka2018

}  // namespace kova
