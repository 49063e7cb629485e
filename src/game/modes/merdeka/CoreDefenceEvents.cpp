/*
 * Runs the mission's cutscenes, talks and fights as coroutines, most of which end by playing the
 * event that follows. Each waits in turn for a cutscene, a delay or a fight's goal, and the bigger
 * changes of place are made in an action that runs while a transition covers the screen. The
 * scripts share the squad, the camera and the global shake multipliers, so one starts from what
 * another left: the stronger shake set for the control room lasts until the mines' event has
 * finished its last talk.
 */
#include "game/modes/merdeka/CoreDefenceEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/merdeka/CoreDefence.h"
#include "game/modes/merdeka/FlagDefenceEvents.h"
#include "game/modes/merdeka/NPCDefenders.h"
#include "game/ui/ingame/GadgetMenuController.h"

namespace kova {

namespace MissionMerdeka2019 {

using MissionMerdeka2018::EnemyHordeManager;

namespace {

// This and Camera dereference the instance untested, so they may be called only while the scene
// has its squad manager and its main camera.
PlayerCharactersManager& Squad() { return *PlayerCharactersManager::instance(); }
MainCameraController& Camera() { return *MainCameraController::instance(); }

// These multipliers are global and outlive the event that sets them, so whoever changes them
// relies on a later call with 1 to bring the normal shake back.
void SetShakeMultipliers(float multiplier) {
    *MainCameraController::GlobalShakeStrengthMultiplier = *MainCameraController::GlobalShakeVibratoMultiplier =
        multiplier;
}

// Turns both the controller and the camera object itself, with no turning time, so the two agree
// when the cover lifts.
void ResetCameraRotation() {
    MainCameraController& camera = Camera();
    camera.ChangeRotation(EulerAngles(camera.defaultRotation), 0);
    camera.object().SetRotation(camera.defaultRotation);
}

/// Puts a character at a point, in play, at the head of the controls.
void TakeTheLead(PlayerEntity& player, const SceneObject& point) {
    // The character is made active and placed before being handed the controls, so a camera snap
    // made after this call finds the new leader already at the point.
    player.object().SetActive(true);
    player.object().SetPose(point.position(), point.rotation());
    Squad().AddPlayer(player);
    Squad().SwitchPlayer(Ref<PlayerEntity>(player));
}

// Accepts null, so a squad lookup can be passed straight in. The object is put away, not
// destroyed, which lets a later event bring the same character back; a bare RemovePlayer, by
// contrast, leaves the character standing in the scene.
void LeaveTheSquad(const Ref<PlayerEntity>& player) {
    if (!player) return;
    Squad().RemovePlayer(player);
    player->object().SetActive(false);
}

}  // namespace

KOVA_TYPE(Merdeka2019Script, GameEventObject) { KOVA_FIELDS(cutsceneManager2019); }

// Without a cutscene player the action still runs, at once, so stage changes tied to a cutscene
// are not lost with it. Both arguments are taken by value because the coroutine keeps its own
// copies while suspended, whatever happens to the caller's.
Routine Merdeka2019Script::Cutscene2019(std::string name, std::function<void()> actionOnReady) {
    if (!cutsceneManager2019) {
        if (actionOnReady) actionOnReady();
        co_return;
    }
    co_await cutsceneManager2019->PlayToEnd(std::move(name), std::move(actionOnReady));
}

// The action must hold something callable, as it is called here without a test. With no view
// manager it runs uncovered and the caller goes on directly. The actions passed in capture their
// event, which therefore has to live until the transition is done.
Routine Merdeka2019Script::Transition2019(std::function<void()> actionWhileCovered) {
    if (!cutsceneManager2019 || !cutsceneManager2019->viewManager) {
        actionWhileCovered();
        co_return;
    }
    co_await cutsceneManager2019->viewManager->ShowTransition(std::move(actionWhileCovered), false);
}

KOVA_TYPE(Event_ControllerDefense, Merdeka2019Script) {
    KOVA_FIELDS(targetToProtectLeft, targetToProtectRight, flagStatsPanelControllerLeft, flagStatsPanelControllerRight,
                Stadium, StadiumGroundCollider, ControlRoom, ControlRoomMap, playerSpawner_Tavro, guardPoint_Tavro,
                enemySpawnerLeft, enemySpawnerRight, objectiveDestroyedEnemyCount, NPC_PlayerSpawners, NPCS,
                cameraDistance, UICanvasExtra, controllerStatsPanelParent, event_next);
}

// The goal is shared by both sides, so an uneven fight still counts in full: 25 on the left and 15
// on the right make 40.
int Event_ControllerDefense::spawnedEnemyCount() const {
    return enemySpawnerLeft->spawnedEnemyCount + enemySpawnerRight->spawnedEnemyCount;
}

int Event_ControllerDefense::destroyedEnemyCount() const {
    return enemySpawnerLeft->destroyedEnemyCount + enemySpawnerRight->destroyedEnemyCount;
}

// Covers the heroes and both protected targets together, so that nothing can be lost while a talk
// holds the player still. A call with true needs its partner with false before the fight resumes.
void Event_ControllerDefense::SetControllersInfiniteHp(bool infiniteHp) {
    TogglePlayersInfiniteHp(infiniteHp);
    targetToProtectLeft->infiniteHp = targetToProtectRight->infiniteHp = infiniteHp;
}

// Plays the two-sided defence: the goal is fought out, the defenders arrive, and the hordes are
// started again in greater numbers. They are still running when this event hands over to the next.
Routine Event_ControllerDefense::Play() {
    co_await Transition2019([this] {
        Stadium->SetActive(true);
        if (StadiumGroundCollider) StadiumGroundCollider->SetActive(false);
        if (ControlRoom) ControlRoom->SetActive(false);
        if (ControlRoomMap) ControlRoomMap->SetActive(false);
        ResetCameraRotation();
        TakeTheLead(*playerSpawner_Tavro->playerEntity(), *guardPoint_Tavro);
        Camera().distance = cameraDistance;
        Camera().SnapToTarget();
        // Joren goes last, once Tavro leads, so the controls are not left on a character who has
        // been put away.
        LeaveTheSquad(Squad().GetPlayer(CharacterId::Joren));
    });

    AudioManager::PlayMusic();
    ToggleControlUI(true);
    controllerStatsPanelParent->SetParent(UICanvasExtra);
    flagStatsPanelControllerLeft->Show();
    flagStatsPanelControllerRight->Show();
    for (const auto& horde : {enemySpawnerLeft, enemySpawnerRight}) {
        horde->object().SetActive(true);
        horde->StartSpawnEnemies();
    }

    // Spawning stops on the number sent, and the story goes on at the number destroyed. With a
    // goal of 30, the supply ends at 30 sent, perhaps with 22 down, and the other 8 must still be
    // fought. Should a burst carry the count to 33, 30 deaths are enough and 3 enemies may be left
    // standing.
    co_await Until([this] { return spawnedEnemyCount() >= objectiveDestroyedEnemyCount; });
    enemySpawnerLeft->StopSpawnEnemies();
    enemySpawnerRight->StopSpawnEnemies();
    co_await Until([this] { return destroyedEnemyCount() >= objectiveDestroyedEnemyCount; });

    for (const Ref<PlayerSpawner>& spawner : NPC_PlayerSpawners) {
        spawner->object().SetActive(true);
        spawner->SpawnPlayer();
        // Out of the squad but still active, the newcomers stay on the field without being heroes
        // the player can switch to.
        Squad().RemovePlayer(spawner->playerEntity());
    }
    for (const Ref<MissionMerdeka2018::NPCDefenderBehaviour>& defender : NPCS) {
        defender->object().SetActive(true);
        defender->Activate();
    }

    co_await UntilPlayIsOn();
    ToggleControlUI(false);
    SetControllersInfiniteHp(true);
    co_await Seconds(1);

    co_await Say(std::string(DialogVorekSuffer));
    co_await Cutscene2019(std::string(CutsceneAgentReinforce));
    co_await Seconds(1);
    co_await Say(std::string(DialogVorekReinforce));

    // Damage counts again before the hordes restart, so the second fight can be lost like the
    // first.
    SetControllersInfiniteHp(false);
    for (const auto& horde : {enemySpawnerLeft, enemySpawnerRight}) {
        // The higher limit is set before spawning starts, so it holds from the first enemy of the
        // new wave.
        horde->maxAliveEnemyCount = ReinforcedMaxAliveEnemyCount;
        horde->StartSpawnEnemies();
    }
    if (event_next) event_next->PlayEvent();
}

KOVA_TYPE(Event_ControlRoom2019, Merdeka2019Script) {
    KOVA_FIELDS(JorenPlayerSpawner, coreStatsPanel, coreStatsPanelParent, turretCollider, battleMusic,
                cameraShakeBehaviour, enemySpawner, UICanvasExtra, seconds, Event_MinesHandler);
}

// Unlike the defence at the pitch, this fight is timed: enemies come for a set number of seconds,
// and then those left must be cleared.
Routine Event_ControlRoom2019::Play() {
    ToggleControlUI(false);
    // The controller is off through the cutscene and the first talk, so that it doesn't pull the
    // view back to the player. It has to be on again before the shake and the fight.
    Camera().SetEnabled(false);
    co_await Cutscene2019(std::string(CutsceneCoreActivation));

    co_await Say(std::string(DialogCoreActivation));
    co_await Seconds(1);

    Camera().SetEnabled(true);
    if (cameraShakeBehaviour) cameraShakeBehaviour->Shake();
    if (const Ref<PlayerEntity> joren = JorenPlayerSpawner->playerEntity()) DisplayExclamationIcon(*joren);
    co_await Seconds(1);

    co_await Say(std::string(DialogWaveStart));
    co_await Seconds(0.5);

    ToggleControlUI(true);
    SetShakeMultipliers(GlobalShakeMultiplier);
    coreStatsPanel->SetActive(true);
    coreStatsPanelParent->SetActive(true);
    coreStatsPanel->SetParent(UICanvasExtra);
    for (const Ref<BoxCollider>& turret : turretCollider) turret->SetEnabled(true);
    ChangeBackgroundMusic(battleMusic);
    AudioManager::PlayMusic();
    enemySpawner->object().SetActive(true);
    enemySpawner->StartSpawnEnemies();
    co_await Seconds(seconds);

    enemySpawner->StopSpawnEnemies();
    // Looks at whether the spawned objects are active, not at how many there are, because dead
    // enemies may stay in the container for reuse. An empty container counts as cleared at once.
    co_await Until([this] {
        const auto& spawned = enemySpawner->spawnedEnemiesContainer->children();
        return std::ranges::none_of(spawned, [](const Ref<SceneObject>& each) { return each->isActive(); });
    });

    // Told here, after the last enemy is gone, not when spawning stops, so listeners to the
    // spawner's end event can take the room as cleared.
    enemySpawner->OnWaveClear();
    co_await Seconds(1);

    AudioManager::StopMusic();
    ToggleControlUI(false);
    coreStatsPanel->SetActive(false);
    coreStatsPanelParent->SetActive(false);
    co_await Say(std::string(DialogWaveEnd));
    if (Event_MinesHandler) Event_MinesHandler->PlayEvent();
}

KOVA_TYPE(Event_MinesHandler, Merdeka2019Script) {
    KOVA_FIELDS(mineEnemyPanel, mineEnemyGroup, othersEnemyGroup, mineNumber, UICanvasExtra,
                playerSpawnPoint_audienceArea, playerSpawnPoint_backToStadium, enemySpawnerLeft, enemySpawnerRight,
                controllerStatsPanelLeft, controllerStatsPanelRight, playerSpawner_Brom, playerSpawnersObject,
                NPCDefender_Tavro, NPCPlayerBehaviours, playerSpawners, playerStandingPoint, soldiers, event_next);
}

// Brom searches the stands for mines while Tavro holds the pitch as a defender. Finding the last
// mine ends both fights and gathers everyone for the talk.
Routine Event_MinesHandler::Play() {
    // The spawners' objects come on first because the covered action below dereferences Brom's
    // entity untested: it must exist by then.
    for (const Ref<SceneObject>& object : playerSpawnersObject) object->SetActive(true);
    SetShakeMultipliers(Event_ControlRoom2019::GlobalShakeMultiplier);
    co_await Transition2019([this] {
        ResetCameraRotation();
        const Ref<PlayerEntity> brom = playerSpawner_Brom->playerEntity();
        TakeTheLead(*brom, *playerSpawnPoint_audienceArea);
        Camera().SnapToTarget();
        // The control room put Tavro away: he comes back to the pitch to hold it.
        const Ref<PlayerSpawner> tavroSpawner = NPCDefender_Tavro->agentPlayerSpawner;
        const Ref<PlayerEntity> tavro = tavroSpawner ? tavroSpawner->playerEntity() : nullptr;
        if (tavro) tavro->object().SetActive(true);
        NPCDefender_Tavro->object().SetActive(true);
        NPCDefender_Tavro->Activate();
        // Tavro is active again but out of the squad, so he fights as a defender and the player
        // stays with Brom.
        Squad().RemovePlayer(tavro);
        // Counted from the group's children, which replaces whatever the field held: a mine added
        // to the group raises the goal by itself. A group with no children would end the search at
        // its first check.
        mineNumber = int(mineEnemyGroup->children().size());
        mineEnemyPanel->object().SetParent(UICanvasExtra);
        mineEnemyPanel->Show();
        mineEnemyGroup->SetActive(true);
        othersEnemyGroup->SetActive(true);
    });

    co_await Say(std::string(DialogStartSearch));
    ToggleControlUI(true);
    co_await Until([this] { return mineEnemyPanel->destroyedEnemyCount() >= mineNumber; });

    co_await UntilPlayIsOn();
    TogglePlayersInfiniteHp(true);
    AudioManager::StopMusic();
    ToggleControlUI(false);
    // The hordes have been running through the whole search; they are stopped and then switched
    // off before the talk, so no new enemies walk into it.
    for (const auto& horde : {enemySpawnerLeft, enemySpawnerRight}) {
        horde->StopSpawnEnemies();
        horde->object().SetActive(false);
    }
    co_await Seconds(1);

    co_await Say(std::string(DialogMinesClear));
    co_await Transition2019([this] {
        mineEnemyPanel->Close();
        mineEnemyGroup->SetActive(false);
        othersEnemyGroup->SetActive(false);
        controllerStatsPanelLeft->Close();
        controllerStatsPanelRight->Close();
        // The behaviours are turned off before anyone is placed, or they could walk the characters
        // away from their standing points.
        for (const Ref<NPCPlayerBehaviour>& behaviour : NPCPlayerBehaviours) behaviour->SetEnabled(false);
        // Players and points are paired by their place in the lists, and the shorter list decides:
        // with 4 spawners and 3 points, the fourth player stays where he is. A spawner without a
        // player uses up its point.
        for (std::size_t i = 0; i < playerSpawners.size() && i < playerStandingPoint.size(); ++i) {
            if (const Ref<PlayerEntity> player = playerSpawners[i]->playerEntity())
                player->object().SetPose(playerStandingPoint[i]->position(), playerStandingPoint[i]->rotation());
        }
        soldiers->SetActive(true);
        ResetCameraRotation();
        const Ref<PlayerEntity> brom = playerSpawner_Brom->playerEntity();
        brom->object().SetActive(true);
        brom->object().SetPose(playerSpawnPoint_backToStadium->position(), playerSpawnPoint_backToStadium->rotation());
        Camera().SnapToTarget();
        GadgetMenuController::AddTemporaryUnlockedGadget(GadgetId::Shackles);
        LendGadget(*brom, GadgetId::Shackles, LentGadgetSlot, LentGadgetLevel);
    });

    co_await Say(std::string(DialogGather));
    // Ends the stronger shake that the control room began and this event kept up.
    SetShakeMultipliers(1);
    if (event_next) event_next->PlayEvent();
}

KOVA_TYPE(Event_Ending2019, GameEventObject) { KOVA_FIELDS(playerReward, endingOverlay, endingPanelController); }

Routine Event_Ending2019::Play() {
    bool isWon = false;
    // The result comes back through isWon, so it means something only once this wait is over. A
    // lost night stops here, with no reward and no change of scene.
    co_await MissionMerdeka2018::CloseTheNight(endingOverlay, endingPanelController, isWon);
    if (!isWon) co_return;
    // Awaited before the scene changes, since leaving the scene at once would cut the reward's
    // display short.
    co_await GiveAndShowReward(playerReward);
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION, false);
}

KOVA_TYPE(Event_Prologue2019, Merdeka2019Script) {
    KOVA_FIELDS(HUDblocker, playerSpawnerParent, cameraShaker, playerSpawners, cameraFocusPoint, quakeSound,
                GRAXFadeEffect, GRAXModel, cameraFocusPointGRAX, soldiers, bromFadeEffect, event_next);
}

// Alternates full cutscenes with talks played in the scene itself. The camera is held at its point
// anew after a cutscene where the next step needs that view.
Routine Event_Prologue2019::Play() {
    co_await Seconds(OpeningDelay);

    ToggleControlUI(false);
    if (HUDblocker) HUDblocker->SetActive(false);
    co_await Cutscene2019("Cutscene_Intro2019");

    playerSpawnerParent->SetActive(true);
    HoldCameraAt(cameraFocusPoint);
    co_await Say("Dialog_MissionMerdeka2019_Prologue");

    // The controller takes the camera back from the held point before the shake is asked for.
    Camera().SetEnabled(true);
    if (cameraShaker) cameraShaker->Shake();
    AudioManager::PlaySound(quakeSound);
    AudioManager::StopMusic();
    co_await Seconds(1);

    for (const Ref<PlayerSpawner>& spawner : playerSpawners) {
        const Ref<PlayerEntity> player = spawner->playerEntity();
        // Some of the listed heroes may not be there yet or may be switched off; they get no icon.
        if (player && player->object().isActive()) DisplayExclamationIcon(*player);
    }
    co_await Seconds(1);

    GRAXModel->SetActive(true);
    co_await Cutscene2019("Cutscene_GRAXInvasion");

    HoldCameraAt(cameraFocusPointGRAX);
    soldiers->SetActive(true);
    co_await Seconds(0.5);

    co_await Say("Dialog_MissionMerdeka2019_GRAXInvasion");
    co_await Seconds(0.5);

    co_await Cutscene2019("Cutscene_SoldiersInvasion");

    HoldCameraAt(cameraFocusPointGRAX);
    co_await Seconds(0.5);

    // The effect starts in the same frame as the model goes, so it hides the moment of vanishing.
    // Brom's departure below is done in the same way.
    GRAXFadeEffect->SetActive(true);
    GRAXModel->SetActive(false);
    co_await Seconds(1);

    co_await Cutscene2019("Cutscene_AgentsSplitUp");
    co_await Seconds(0.5);

    co_await Say("Dialog_MissionMerdeka2019_SplitToTeam1");

    bromFadeEffect->SetActive(true);
    // He is only hidden and keeps his place in the squad; Event_FadeToControlRoom is where he is
    // taken out of it.
    if (const Ref<PlayerEntity> brom = Squad().GetPlayer(CharacterId::Brom)) brom->object().SetActive(false);
    co_await Seconds(1.2);

    co_await Say("Dialog_MissionMerdeka2019_SplitToTeam2");

    bromFadeEffect->SetActive(false);
    GRAXFadeEffect->SetActive(false);
    if (event_next) event_next->PlayEvent();
}

KOVA_TYPE(Event_FadeToControlRoom, Merdeka2019Script) {
    KOVA_FIELDS(controlRoom, controlRoomMap, stadium, soldiers, playerSpawner_Joren, playerSpawnPoint,
                targetCameraRotation, NPC_Serrin);
}

Routine Event_FadeToControlRoom::Play() {
    // The scene's own player, even when the field was left empty.
    if (const auto found = Scenes::Find<CutsceneManager2019>()) cutsceneManager2019 = found;
    AudioManager::StopMusic();
    co_await Transition2019([this] {
        NPC_Serrin->object().SetActive(true);
        controlRoom->SetActive(true);
        controlRoomMap->SetActive(true);
        stadium->SetActive(false);
        soldiers->SetActive(false);
        const Ref<PlayerEntity> joren = playerSpawner_Joren->playerEntity();
        // Joren takes the lead before the others are removed, because one of them may be the hero
        // in control until now.
        TakeTheLead(*joren, *playerSpawnPoint);
        // Serrin leaves the squad without being switched off, unlike Tavro and Brom, and so can
        // remain in the control room.
        Squad().RemovePlayer(Squad().GetPlayer(CharacterId::Serrin));
        LeaveTheSquad(Squad().GetPlayer(CharacterId::Tavro));
        LeaveTheSquad(Squad().GetPlayer(CharacterId::Brom));
        Camera().SnapToTarget();
        // The gadget menu is given the shackles, while the decoy is what goes into his slot.
        GadgetMenuController::AddTemporaryUnlockedGadget(GadgetId::Shackles);
        LendGadget(*joren, GadgetId::ZKDecoy, LentGadgetSlot, LentGadgetLevel);
    });

    ToggleControlUI(true);
    Camera().SetEnabled(true);
    // The room's own view angle is set directly on the camera object, after the snap made under
    // cover and once the controller is back on.
    Camera().object().SetRotation(targetCameraRotation->rotation());
}

KOVA_TYPE(Event_SuperVorekArrived, Merdeka2019Script) {
    KOVA_FIELDS(playerSpawners, kalderDash, playerSpawners_Kalder, kalder_default, kalderThemeMusic, event_next);
}

// Kalder arrives in a dash, speaks with the others and leaves in another dash.
Routine Event_SuperVorekArrived::Play() {
    co_await Seconds(0.5);
    co_await Cutscene2019("Cutscene_SuperAgentArrived");

    Camera().SetEnabled(false);
    kalderDash->SetActive(true);
    playerSpawners_Kalder->object().SetActive(true);
    AudioManager::PlaySoundOneShot(kalderThemeMusic);
    co_await Seconds(0.3);

    // Comes 0.3 seconds into the dash, so the effect is already showing when he appears.
    playerSpawners_Kalder->SpawnPlayer();
    co_await Seconds(0.2);

    for (const Ref<PlayerSpawner>& spawner : playerSpawners) {
        const Ref<PlayerEntity> player = spawner->playerEntity();
        if (!player) continue;
        Face(*player, kalder_default);
        DisplayExclamationIcon(*player);
    }
    co_await Seconds(0.5);

    co_await Say("Dialog_MissionMerdeka2019_SuperAgentArrived");
    // Set again in case the talk has turned the controller back on: the view must stay still for
    // his exit.
    Camera().SetEnabled(false);
    co_await Seconds(0.5);

    // The object is still active from his arrival, so it is turned off first: turning it on alone
    // would not start the dash afresh.
    kalderDash->SetActive(false);
    kalderDash->SetActive(true);
    LeaveTheSquad(playerSpawners_Kalder->playerEntity());
    co_await Seconds(1);

    co_await Say("Dialog_MissionMerdeka2019_AgentChating");
    if (event_next) event_next->PlayEvent();
}

KOVA_TYPE(Event_CeremonyOpening2019, Merdeka2019Script) {
    KOVA_FIELDS(stadium, blackPlane, playerSpawners, objectsToActivate, objectsToDeactivate, projectorLights,
                ceremonyMusic, event_next);
}

Routine Event_CeremonyOpening2019::Play() {
    Camera().SetEnabled(false);
    ChangeBackgroundMusic(ceremonyMusic);
    AudioManager::PlayMusic();
    ToggleControlUI(false);
    // Kept as one action because two paths may need it: the cutscene's ready callback, or the
    // fallback below when no cutscene runs. It only sets objects on or off, so a second run would
    // change nothing.
    const auto setTheStage = [this] {
        for (const Ref<PlayerSpawner>& spawner : playerSpawners) {
            if (const Ref<PlayerEntity> player = spawner->playerEntity()) player->object().SetActive(false);
        }
        for (const Ref<SceneObject>& object : objectsToActivate) object->SetActive(true);
        for (const Ref<SceneObject>& object : objectsToDeactivate) object->SetActive(false);
    };
    // Started without waiting, so that the projector lights come on as the cutscene begins and not
    // after it.
    if (cutsceneManager2019) cutsceneManager2019->Play(std::string(CutsceneCeremonyOpening), setTheStage);
    for (const Ref<SwitchableObject>& light : projectorLights) light->SetIsOn(true);
    // Asks whether the cutscene really started. If it did, the stage is left to its callback and
    // the event waits for the end; otherwise the stage is set here and the event goes straight on.
    if (cutsceneManager2019 && cutsceneManager2019->isPlaying()) {
        co_await cutsceneManager2019->WaitForCompleted();
    } else {
        setTheStage();
    }

    blackPlane->SetActive(true);
    stadium->SetActive(false);
    blackPlane->SetActive(false);
    if (event_next) event_next->PlayEvent();
}

}  // namespace MissionMerdeka2019

}  // namespace kova
