/*
 * Runs five level scripts as coroutines, each of which locks the controls first and ends either in
 * Win or by unlocking them. Walkers are steered by setting their target and then waiting, with
 * Arrive or WalkerProgress, until they are there. Start runs a routine alongside the script, while
 * co_await holds the script until the routine is done. The two shutdown scripts share one body,
 * and the lift arena alternates between watching its mover and calling Halt.
 */
#include "game/events/story/world2/Reactors.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/core/Waypoints.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/WalkerProgress.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/switching/Door.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_19_AgentsReunion, GameEventObject) {
    KOVA_FIELDS(standbyPoint_Serrin, standbyPoint_Dunmo, standbyPoint_Pirel, playerTavro, tavroNPC, tavroDestination,
                tavroReachedDestinationDistance);
}

KOVA_TYPE(Event_World_2_Level_20_AgentsDepature, GameEventObject) {
    KOVA_FIELDS(npc_Serrin, npc_Tavro, npc_Dunmo, npc_Pirel, destination_Serrin, destination_Tavro, destination_Dunmo,
                destination_Pirel, nextDestination_Serrin, nextDestination_Tavro, nextDestination_Dunmo,
                nextDestination_Pirel, platform_TavroAndSerrin, platform_Dunmo, platform_Pirel);
}

KOVA_TYPE(Event_World_2_Level_20_EnterBlueprintRoom, GameEventObject) {
    KOVA_FIELDS(spawner_Tavro, spawner_Serrin, spawner_Dunmo, spawner_Pirel, npc_Serrin, npc_Tavro, npc_Dunmo,
                npc_Pirel, standby_Serrin, standby_Tavro, standby_Dunmo, standby_Pirel, crossroad_Destination_Serrin,
                crossroad_Destination_Tavro, crossroad_Destination_Dunmo, crossroad_Destination_Pirel,
                room_Destination_Serrin, room_Destination_Tavro, room_Destination_Dunmo, room_Destination_Pirel,
                guardDoor, crossroadFocusPoint, blueprintHologramFocusPoint, blueprintHologramFocusDuration);
}

KOVA_PLAIN_TYPE(Event_World_2_Level_21_Reactor01Shutdown, GameEventObject);
KOVA_PLAIN_TYPE(Event_World_2_Level_22_Reactor02Shutdown, GameEventObject);

KOVA_TYPE(Event_World_2_Level_22_ElevatorArena, GameEventObject) {
    KOVA_FIELDS(elevator, elevatorWalls, elevatorEntrance, enemyWavesSpawners, cameraShaker, backgroundMusicController,
                dangerMusic);
}

namespace {

void PlaceAt(const Ref<PlayerEntity>& character, const Ref<SceneObject>& point) {
    character->object().SetPose(point->position(), point->rotation());
    character->characterController->Stop();
}

}  // namespace

Routine Event_World_2_Level_19_AgentsReunion::Play() {
    LockControls();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    const Ref<PlayerEntity> serrin = squad->GetPlayer(CharacterId::Serrin);
    const Ref<PlayerEntity> dunmo = squad->GetPlayer(CharacterId::Dunmo);
    const Ref<PlayerEntity> pirel = squad->GetPlayer(CharacterId::Pirel);
    for (const Ref<PlayerEntity>& agent : {serrin, dunmo, pirel}) agent->infiniteHp = true;
    AlertOver(Player());
    co_await Seconds(1);

    // A level can't name the character its spawner makes, so when none is given it is the walker's own.
    if (!playerTavro) {
        tavroNPC->Activate();
        playerTavro = tavroNPC->agent->Get<PlayerEntity>();
    }
    playerTavro->object().SetActive(true);
    tavroNPC->object().SetActive(true);
    tavroNPC->target = tavroDestination;
    CameraFollows(playerTavro);
    co_await Seconds(1);

    // Started, not awaited, so the talk goes on while the three are placed and Tavro walks. The
    // walk may end before the talk does, which is why the script waits for the panel to close
    // before it opens the second dialogue.
    Start(Say(std::string(DialogMeet)));
    PlaceAt(serrin, standbyPoint_Serrin);
    PlaceAt(dunmo, standbyPoint_Dunmo);
    PlaceAt(pirel, standbyPoint_Pirel);

    // Lives in the coroutine's frame, so the reference held by the predicate stays good while
    // Until is suspended.
    WalkerProgress walk(tavroNPC);
    co_await Until([&] { return walk.HasArrived(tavroReachedDestinationDistance); });
    co_await GameUIManager::instance()->dialogPanelController->WaitForClosed();
    co_await Say(std::string(DialogTogether));
    Win();
}

Routine Event_World_2_Level_20_AgentsDepature::Play() {
    LockControls();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    entity_Serrin = squad->GetPlayer(CharacterId::Serrin);
    entity_Dunmo = squad->GetPlayer(CharacterId::Dunmo);
    entity_Pirel = squad->GetPlayer(CharacterId::Pirel);
    co_await Seconds(0.5);

    Walk(npc_Serrin, destination_Serrin);
    Walk(npc_Tavro, destination_Tavro);
    Walk(npc_Dunmo, destination_Dunmo);
    Walk(npc_Pirel, destination_Pirel);
    CameraFollows(entity_Serrin);
    // Three routines run side by side, one for each platform, so a platform doesn't wait for
    // another's riders: Dunmo's can leave while Tavro and Serrin are still walking.
    Start(EnableMovingPlatformOnPlayerReached(platform_TavroAndSerrin, {npc_Tavro, npc_Serrin}));
    Start(EnableMovingPlatformOnPlayerReached(platform_Dunmo, {npc_Dunmo}));
    Start(EnableMovingPlatformOnPlayerReached(platform_Pirel, {npc_Pirel}));
    co_await Seconds(2);
    co_await Seconds(0.5);

    // Only this platform's arrival is waited for, and both conditions must hold in the same look.
    // Dunmo and Pirel are later set straight at their marks, wherever their platforms have got to.
    co_await Until([this] {
        return platform_TavroAndSerrin->waypointMover->reachedEnd && platform_TavroAndSerrin->reachedWaypoint();
    });
    npc_Serrin->target = nextDestination_Serrin;
    npc_Tavro->target = nextDestination_Tavro;
    co_await NextFrame();
    co_await Arrive({npc_Tavro, npc_Serrin});
    co_await Seconds(0.5);

    entity_Dunmo->object().SetPosition(nextDestination_Dunmo->position());
    entity_Pirel->object().SetPosition(nextDestination_Pirel->position());
    npc_Tavro->Deactivate();
    npc_Serrin->Deactivate();
    squad->SwitchPlayer(CharacterId::Serrin);
    UnlockControls();
}

// Parameters are taken by value because the routine outlives the call: a reference to the caller's
// braced list would dangle once the Start statement ended.
Routine Event_World_2_Level_20_AgentsDepature::EnableMovingPlatformOnPlayerReached(
    Ref<MovingPlatform> movingPlatform, std::vector<Ref<NPCPlayerBehaviour_Seek>> players) {
    co_await Arrive(players);
    for (const Ref<NPCPlayerBehaviour_Seek>& player : players) player->target = {};
    movingPlatform->ToggleCanMove(true);
}

Routine Event_World_2_Level_20_EnterBlueprintRoom::Play() {
    LockControls();
    co_await Seconds(0.5);
    ReleaseCamera();
    co_await CameraFocus(guardDoor, 0.5f, Clock::Real);
    guardDoor->SetIsOpened(true);
    co_await Seconds(1);
    co_await CameraFocus(crossroadFocusPoint, 0.5f, Clock::Real);

    // Puts the spawned characters at their standby points before the walk begins. Spelling out
    // std::pair in the first entry gives the list its element type; the braced entries are
    // converted to it.
    for (const auto& [spawner, standby] : {std::pair(spawner_Tavro, standby_Tavro),
                                           {spawner_Serrin, standby_Serrin},
                                           {spawner_Dunmo, standby_Dunmo},
                                           {spawner_Pirel, standby_Pirel}})
        spawner->playerEntity()->object().SetPosition(standby->position());
    Walk(npc_Serrin, crossroad_Destination_Serrin);
    Walk(npc_Tavro, crossroad_Destination_Tavro);
    Walk(npc_Dunmo, crossroad_Destination_Dunmo);
    Walk(npc_Pirel, crossroad_Destination_Pirel);
    ReleaseCamera();
    co_await Seconds(0.5);

    co_await Arrive({npc_Serrin, npc_Tavro, npc_Dunmo, npc_Pirel});
    // Not awaited, so the camera glides while the four go in. Serrin and Tavro get their targets
    // first, and Dunmo and Pirel follow a second later.
    CameraGlide(blueprintHologramFocusPoint, blueprintHologramFocusDuration, Clock::Scaled);
    npc_Serrin->target = room_Destination_Serrin;
    npc_Tavro->target = room_Destination_Tavro;
    co_await Seconds(1);
    npc_Dunmo->target = room_Destination_Dunmo;
    npc_Pirel->target = room_Destination_Pirel;
    co_await Seconds(1);

    co_await Arrive({npc_Serrin, npc_Tavro, npc_Dunmo, npc_Pirel});
    co_await Say(std::string(DialogFoundMainRoom));
    Win();
}

namespace {

// Shared by both reactor scripts. The view is kept across the waits, so it must refer to text that
// outlives the routine, as the static dialogue names do; a view of a temporary string would
// dangle.
Routine ShutDown(std::string_view dialog) {
    GameEventUtil::LockControls();
    GameEventUtil::Player()->infiniteHp = true;
    co_await Seconds(1);
    co_await GameEventUtil::Say(std::string(dialog));
    GameEventUtil::Win();
}

}  // namespace

// Not a coroutine itself: it hands back the routine that ShutDown makes.
Routine Event_World_2_Level_21_Reactor01Shutdown::Play() { return ShutDown(DialogTurnOff); }

Routine Event_World_2_Level_22_Reactor02Shutdown::Play() { return ShutDown(DialogTurnOff); }

Routine Event_World_2_Level_22_ElevatorArena::Play() {
    LockControls();
    cameraShaker->Shake();
    co_await Seconds(1);

    elevatorWalls->SetActive(true);
    elevatorEntrance->SetIsOpened(false);
    // Remembered before the danger music goes on, so that the script can bring it back at the top.
    defaultMusic_ = backgroundMusicController->musicClip;
    Music(dangerMusic);
    co_await Say(std::string(DialogEnterLift));

    elevator->canMove = true;
    UnlockControls();
    const WaypointMover& mover = *elevator->waypointMover;
    // Highest waypoint index already dealt with. Starting at 1 means an index of 0 or 1 causes no
    // halt; when it becomes 2, the lift stops and Halt(1) runs, and at 3 it is Halt(2). Spawner 0
    // is therefore never asked for. A jump from 1 to 3 between two looks would run Halt(2) alone.
    int passed = 1;
    for (;;) {
        if (mover.currentWaypointIndex > passed) {
            passed = mover.currentWaypointIndex;
            elevator->canMove = false;
            cameraShaker->Shake();
            co_await Seconds(1);
            co_await Halt(passed - 1);
            if (!mover.reachedEnd) {
                co_await NextFrame();
                continue;
            }
        }
        // Tested after the index, so a last rise of the index still gets its halt before the loop
        // ends.
        if (mover.reachedEnd) break;
        co_await NextFrame();
    }
    cameraShaker->Shake();
    co_await Seconds(1);

    elevatorWalls->SetActive(false);
    elevatorEntrance->SetIsOpened(true);
    LockControls();
    Music(defaultMusic_);
    co_await Say(std::string(DialogExitLift));
    UnlockControls();
}

// The stop's waves come aboard at the lift's height; the lift goes on once they are beaten.
Routine Event_World_2_Level_22_ElevatorArena::Halt(int stop) {
    // A stop out of range or with an empty entry has no fight, but still gets the pauses and the
    // shake, and the lift goes on. std::ssize is signed, so the comparison with an int stays a
    // signed one.
    if (stop >= 0 && stop < std::ssize(enemyWavesSpawners) && enemyWavesSpawners[stop]) {
        const Ref<EnemyWavesSpawner> waves = enemyWavesSpawners[stop];
        waves->object().SetPosition(WithY(waves->position(), elevator->position().y));
        waves->Trigger();
        co_await Until([waves] { return waves->isAllWavesCleared(); });
    }
    co_await Seconds(1);
    cameraShaker->Shake();
    co_await Seconds(1);
    elevator->canMove = true;
    // Gives the lift a second of travel before Play looks at the index again.
    co_await Seconds(1);
}

}  // namespace kova
