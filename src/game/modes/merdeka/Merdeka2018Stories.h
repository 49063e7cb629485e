#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

class AudioClip;
class CameraShakeBehaviour;
class EnemyBoss_Vulk;
class EnemyCodeSoldier;
class PlayerSpawner;
class SwitchableObject;
class ViewController;

namespace MissionMerdeka2018 {

class NPCDefenderBehaviour;

/// The stadium's morning, before the robots come: the squad's briefing, and then the prologue.
class Event_Intro : public LevelIntroEvent {
public:
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The ground shakes under the stadium and the hordes break in. Pirel goes up to the control room, and the rest of
/// the squad stands by the flag.
class Event_Prologue : public GameScript {
public:
    static void Describe(TypeBuilder<Event_Prologue>& type);

    static constexpr std::string_view CutsceneIntro = "Cutscene_Intro";
    static constexpr std::string_view DialogPrologue = "Dialog_MissionMerdeka2018_Prologue";
    static constexpr std::string_view DialogEnemyIntrusion = "Dialog_MissionMerdeka2018_EnemyIntrusion";

    Ref<CameraShakeBehaviour> cameraShaker;
    std::vector<Ref<PlayerSpawner>> playerSpawners;
    Ref<PlayerSpawner> playerSpawner_Pirel;
    Ref<SceneObject> cameraFocusPoint;
    Ref<GameEventObject> event_DefenseOfTheFlag;
    Asset<AudioClip> quakeSound;
    Asset<AudioClip> battleMusic;

    Routine Play() override;
};

/// The guns are silent, but a column of soldiers marches in and corners Dunmo and Serrin by the flag's pillar. One
/// of the soldiers throws off his disguise: it is Kalder.
class Event_EnemySiege : public GameScript {
public:
    static void Describe(TypeBuilder<Event_EnemySiege>& type);

    static constexpr std::string_view DialogEnemySiege = "Dialog_MissionMerdeka2018_EnemySiege";
    static constexpr std::string_view DialogKalderRevealed = "Dialog_MissionMerdeka2018_KalderRevealed";
    static constexpr std::string_view DialogKalderDebut = "Dialog_MissionMerdeka2018_KalderDebut";

    Ref<SceneObject> flagPillar;
    Ref<NPCDefenderBehaviour> npc_Dunmo;
    Ref<NPCDefenderBehaviour> npc_Serrin;
    Ref<PlayerSpawner> playerSpawner_Dunmo;
    Ref<PlayerSpawner> playerSpawner_Serrin;
    Ref<SceneObject> playerStandbyPoint1;
    Ref<SceneObject> playerStandbyPoint2;
    Ref<SceneObject> siegeEventFocusPoint;
    float siegeEventFocusPointOffset = -5;  ///< Along the point's forward: negative starts the camera behind it.
    float siegeEventFocusDuration = 2;
    Ref<SceneObject> playersInDangerFocusPoint;
    float playersInDangerFocusDuration = 2;
    Ref<SceneObject> kalderRevelationFocusPoint;
    float kalderRevelationFocusDuration = 2;
    Ref<SceneObject> kalderRevelationEffect;
    Ref<SceneObject> enemyGroup;
    Ref<EnemyCodeSoldier> codeSoldierInDisguise;
    std::vector<Ref<EnemyCodeSoldier>> enemyCodeSoldiers;
    Ref<PlayerEntity> playerKalder;
    Asset<AudioClip> dangerMusic;
    Asset<AudioClip> kalderTheme;
    Ref<GameEventObject> event_KalderShowtime;

    Routine Play() override;

private:
    void SurroundTheFlag();
    void RevealKalder();
};

/// Vulk strides in to deal with Kalder himself, and the two fight in a ring of soldiers.
class Event_KalderShowtime : public GameScript {
public:
    static void Describe(TypeBuilder<Event_KalderShowtime>& type);

    static constexpr std::string_view CutsceneKalderVsVulk = "Cutscene_KalderVsVulk";

    Ref<PlayerEntity> playerKalder;
    Ref<PlayerSpawner> playerSpawner_Dunmo;
    Ref<PlayerSpawner> playerSpawner_Serrin;
    Ref<SceneObject> fightAreaBoundary;
    Ref<SceneObject> flagPillar;
    std::vector<Ref<EnemyCodeSoldier>> enemyCodeSoldiers;
    Ref<EnemyBoss_Vulk> enemyBoss_Vulk;
    Ref<SceneObject> standbyPoint_Vulk;
    Ref<SceneObject> standbyPoint_Kalder;
    float bossFightCameraDistance = -25;
    Vec3 bossFightCameraOffset;
    Vec3 bossFightCameraTargetOffset;
    Ref<ViewController> bossWarningViewController;
    Asset<AudioClip> battleMusic;

    Routine Play() override;

private:
    void SetTheStage();
    void LockTheCameraOnVulk();
};

/// Vulk is down: the soldiers give up, and the camera comes back to an ordinary follow.
class Event_VulkDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_VulkDefeated>& type);

    static constexpr std::string_view DialogVulkDefeated1 = "Dialog_MissionMerdeka2018_VulkDefeated_1";
    static constexpr std::string_view DialogVulkDefeated2 = "Dialog_MissionMerdeka2018_VulkDefeated_2";

    Ref<PlayerEntity> playerKalder;
    Ref<EnemyBoss_Vulk> enemyBoss_Vulk;
    Ref<SceneObject> enemyGroup;
    std::vector<Ref<EnemyCodeSoldier>> enemyCodeSoldiers;
    Ref<GameEventObject> event_StadiumSystemActivation;

    Routine Play() override;
};

/// Pirel alone, up in the control room, where the stadium's system waits to be started.
class Event_StadiumSystemActivation : public GameScript {
public:
    static void Describe(TypeBuilder<Event_StadiumSystemActivation>& type);

    Ref<SceneObject> controlRoom;
    Ref<PlayerSpawner> playerSpawner_Pirel;
    Ref<SceneObject> playerSpawnPoint;

    Routine Play() override;

private:
    void HandOverToPirel();
};

/// Pirel has started the system: the ceremony can go on.
class Event_StadiumSystemActivated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_StadiumSystemActivated>& type);

    static constexpr std::string_view DialogCeremonySystemActivated =
        "Dialog_MissionMerdeka2018_CeremonySystemActivated";

    Ref<GameEventObject> event_CeremonyOpening;

    Routine Play() override;
};

/// The lights of the stadium come on for the ceremony.
class Event_CeremonyOpening : public GameScript {
public:
    static void Describe(TypeBuilder<Event_CeremonyOpening>& type);

    static constexpr std::string_view CutsceneCeremonyOpening = "Cutscene_CeremonyOpening";

    Ref<SceneObject> stadium;
    Ref<SceneObject> controlRoom;
    std::vector<Ref<PlayerSpawner>> playerSpawners;
    std::vector<Ref<SceneObject>> objectsToActivate;
    std::vector<Ref<SceneObject>> objectsToDeactivate;
    std::vector<Ref<SwitchableObject>> projectorLights;
    Asset<AudioClip> ceremonyMusic;
    Ref<GameEventObject> event_Ending;

    Routine Play() override;

private:
    void DressTheStadium();
};

}  // namespace MissionMerdeka2018

}  // namespace kova
