#pragma once

#include "game/events/framework/GameScript.h"
#include "game/modes/SpecialMissionEnding.h"

namespace kova {

class AudioClip;
class BackgroundMusicController;
class Door;
class EnemyCodeAssaultWalker;
class EnemyWavesSpawner;
class NPCPlayerBehaviour_Seek;
class PlayerEntity;
class ViewController;

namespace MissionMerdeka {

class NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker;
class NPCPlayerBehaviour_TavroTrapped;

/// Tavro walks into the simulation's trap: it shuts on him, Serrin drops into the hall, and she takes the lead.
class MissionMerdekaEvent_Trap : public GameScript {
public:
    static void Describe(TypeBuilder<MissionMerdekaEvent_Trap>& type);

    static constexpr std::string_view DialogTavroTrapped = "Dialog_MissionMerdeka_TavroTrapped";
    static constexpr std::string_view DialogSerrinDebut = "Dialog_MissionMerdeka_SerrinDebut";
    static constexpr float SerrinJumpHeight = 5;
    static constexpr float SerrinLeapForce = 10;
    static constexpr float SerrinLandedHeight = 2;  ///< She takes over once she is this low.

    Ref<Door> trapDoor;
    Ref<Door> hallDoor_Left;
    Ref<Door> hallDoor_Right;
    Ref<SceneObject> enemyArea;
    Ref<Door> switchAreaDoorA;
    Ref<Door> switchAreaDoorB;
    Ref<PlayerEntity> playerSerrin;  ///< Starts inactive.

    Routine Play() override;
    void InitializePlayerSerrin();  ///< Lends her the simulation's gadgets.
};

/// The switch leaves the trap shut: waves come for Tavro, who fights from inside while the player leads Serrin.
class MissionMerdekaEvent_Ambush : public GameScript {
public:
    static void Describe(TypeBuilder<MissionMerdekaEvent_Ambush>& type);

    static constexpr std::string_view DialogSwitch = "Dialog_MissionMerdeka_SerrinTriggeredSwitch";
    static constexpr std::string_view DialogTrapNotOpen = "Dialog_MissionMerdeka_TrapNotOpenAfterSwitchTriggered";
    static constexpr std::string_view DialogEnemiesAppear = "Dialog_MissionMerdeka_EnemiesAppear";
    static constexpr std::string_view DialogEnemiesCleared = "Dialog_MissionMerdeka_EnemiesCleared";

    Ref<NPCPlayerBehaviour_TavroTrapped> npcBehavior_TavroTrapped;
    Ref<NPCPlayerBehaviour_Seek> npcPlayerBehaviour_SerrinFollow;
    Ref<EnemyWavesSpawner> enemyWavesSpawner;  ///< Starts inactive.
    Ref<SceneObject> enemyViewBlocker;
    Ref<Door> trapDoor;
    Ref<Door> hallDoor_Left;
    Ref<Door> hallDoor_Right;
    Ref<Door> colosseumBridgeEntranceDoor;
    Ref<Door> colosseumEntranceDoor;

    Routine Play() override;
};

/// The colosseum's trial: the assault walker, fought by Tavro with Serrin at his side.
class MissionMerdekaEvent_FinalTrial : public GameScript {
public:
    static void Describe(TypeBuilder<MissionMerdekaEvent_FinalTrial>& type);

    static constexpr std::string_view DialogEncounter = "Dialog_MissionMerdeka_EncounterEnemyBoss";
    static constexpr std::string_view DialogBossDestroyed = "Dialog_MissionMerdeka_EnemyBossDestroyed";

    Ref<GameEventObject> endingEventObject;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> bossBattleMusic;
    Ref<EnemyCodeAssaultWalker> targetEnemy;  ///< Starts inactive.
    Ref<SceneObject> serrinStandbyPoint;
    Ref<SceneObject> cameraStandbyPoint;
    float cameraDistance = 22;  ///< Along the view: the scene gives a negative one, behind the target.
    float cameraDistanceTweenDuration = 3;
    float cameraTransformTweenDuration = 3;
    Vec3 cameraAnglesInBattle;
    Ref<NPCPlayerBehaviour_Seek> npcPlayerBehaviour_SerrinFollow;
    Ref<NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker> npcPlayerBehaviour_SerrinAgainstBoss;
    Ref<Door> colosseumEntranceDoor;
    Ref<ViewController> bossWarningViewController;

    Routine Play() override;
};

/// The simulation's close: the win view without the level's result, the ending panel, and the reward that the badges
/// earned. The run itself is never won.
class MissionMerdekaEvent_Ending : public SpecialMissionEnding {
public:
    static void Describe(TypeBuilder<MissionMerdekaEvent_Ending>& type);

    Ref<ViewController> endingOverlay;

    Routine Play() override;
};

}  // namespace MissionMerdeka

}  // namespace kova
