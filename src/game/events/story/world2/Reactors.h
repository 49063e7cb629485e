#pragma once

#include <vector>

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class BackgroundMusicController;
class CameraShakeBehaviour;
class Door;
class EnemyWavesSpawner;
class MovingPlatform;
class PlayerSpawner;

/// In the waste yard, Tavro climbs down from his walker and walks over to the other three, and the four are together
/// at last. A Tavro who gets nowhere on the way is put at his mark, so that the meeting always comes.
class Event_World_2_Level_19_AgentsReunion : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_19_AgentsReunion>& type);

    static constexpr std::string_view DialogMeet = "Dialog_World_2_Level_19_endMeet_part1";
    static constexpr std::string_view DialogTogether = "Dialog_World_2_Level_19_endMeet_part2";

    Ref<SceneObject> standbyPoint_Serrin;
    Ref<SceneObject> standbyPoint_Dunmo;
    Ref<SceneObject> standbyPoint_Pirel;
    Ref<PlayerEntity> playerTavro;  ///< When unset, the character `tavroNPC` drives.
    Ref<NPCPlayerBehaviour_Seek> tavroNPC;
    Ref<SceneObject> tavroDestination;
    float tavroReachedDestinationDistance = 3;

    Routine Play() override;
};

/// The four walk onto three shuttle platforms, each of which sets off once its riders are aboard. At the far side
/// Tavro and Serrin step off and the player goes on as Serrin; Dunmo and Pirel are set down at their own corridors.
class Event_World_2_Level_20_AgentsDepature : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_20_AgentsDepature>& type);

    Ref<NPCPlayerBehaviour_Seek> npc_Serrin;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Dunmo;
    Ref<NPCPlayerBehaviour_Seek> npc_Pirel;
    Ref<SceneObject> destination_Serrin;
    Ref<SceneObject> destination_Tavro;
    Ref<SceneObject> destination_Dunmo;
    Ref<SceneObject> destination_Pirel;
    Ref<SceneObject> nextDestination_Serrin;
    Ref<SceneObject> nextDestination_Tavro;
    Ref<SceneObject> nextDestination_Dunmo;
    Ref<SceneObject> nextDestination_Pirel;
    Ref<MovingPlatform> platform_TavroAndSerrin;
    Ref<MovingPlatform> platform_Dunmo;
    Ref<MovingPlatform> platform_Pirel;

    Routine Play() override;

    /// Sets the platform off once every one of its riders has reached his place aboard, where they then stand still.
    Routine EnableMovingPlatformOnPlayerReached(Ref<MovingPlatform> movingPlatform,
                                                std::vector<Ref<NPCPlayerBehaviour_Seek>> players);

private:
    Ref<PlayerEntity> entity_Serrin;
    Ref<PlayerEntity> entity_Dunmo;
    Ref<PlayerEntity> entity_Pirel;
};

/// The guard door opens, the four meet at the crossroads and walk into the blueprint room, where the hologram of the
/// works' plan stands, and the level is won.
class Event_World_2_Level_20_EnterBlueprintRoom : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_20_EnterBlueprintRoom>& type);

    static constexpr std::string_view DialogFoundMainRoom = "Dialog_World_2_Level_20_foundMainRoom";

    Ref<PlayerSpawner> spawner_Tavro;
    Ref<PlayerSpawner> spawner_Serrin;
    Ref<PlayerSpawner> spawner_Dunmo;
    Ref<PlayerSpawner> spawner_Pirel;
    Ref<NPCPlayerBehaviour_Seek> npc_Serrin;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Dunmo;
    Ref<NPCPlayerBehaviour_Seek> npc_Pirel;
    Ref<SceneObject> standby_Serrin;
    Ref<SceneObject> standby_Tavro;
    Ref<SceneObject> standby_Dunmo;
    Ref<SceneObject> standby_Pirel;
    Ref<SceneObject> crossroad_Destination_Serrin;
    Ref<SceneObject> crossroad_Destination_Tavro;
    Ref<SceneObject> crossroad_Destination_Dunmo;
    Ref<SceneObject> crossroad_Destination_Pirel;
    Ref<SceneObject> room_Destination_Serrin;
    Ref<SceneObject> room_Destination_Tavro;
    Ref<SceneObject> room_Destination_Dunmo;
    Ref<SceneObject> room_Destination_Pirel;
    Ref<Door> guardDoor;
    Ref<SceneObject> crossroadFocusPoint;
    Ref<SceneObject> blueprintHologramFocusPoint;
    float blueprintHologramFocusDuration = 3;

    Routine Play() override;
};

/// The first reactor is dark: a word, and the level is won.
class Event_World_2_Level_21_Reactor01Shutdown : public GameScript {
public:
    static constexpr std::string_view DialogTurnOff = "Dialog_World_2_Level_21_turnoff";

    Routine Play() override;
};

/// The second reactor dies as the first did.
class Event_World_2_Level_22_Reactor02Shutdown : public GameScript {
public:
    static constexpr std::string_view DialogTurnOff = "Dialog_World_2_Level_22_turnoff";

    Routine Play() override;
};

/// The cargo lift climbs the shaft and halts at every floor between, until that floor's waves are beaten; at the
/// top its walls drop and the door opens.
class Event_World_2_Level_22_ElevatorArena : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_22_ElevatorArena>& type);

    static constexpr std::string_view DialogEnterLift = "Dialog_World_2_Level_22_enterlift";
    static constexpr std::string_view DialogExitLift = "Dialog_World_2_Level_22_exitlift";

    Ref<MovingPlatform> elevator;
    Ref<SceneObject> elevatorWalls;
    Ref<Door> elevatorEntrance;
    std::vector<Ref<EnemyWavesSpawner>> enemyWavesSpawners;  ///< One for each stop; the first, at the start, is unused.
    Ref<CameraShakeBehaviour> cameraShaker;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> dangerMusic;

    Routine Play() override;

private:
    Routine Halt(int stop);

    Asset<AudioClip> defaultMusic_;
};

}  // namespace kova
