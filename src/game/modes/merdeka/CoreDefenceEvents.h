#pragma once

#include "game/data/design/Reward.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class BoxCollider;
class CameraShakeBehaviour;
class NPCPlayerBehaviour;
class PlayerSpawner;
class SwitchableObject;
class UIViewController;
class ViewController;

namespace MissionMerdeka2018 {
class EnemyHordeManager;
class FlagEntity;
class FlagStatsPanelController;
class NPCDefenderBehaviour;
}  // namespace MissionMerdeka2018

namespace MissionMerdeka2019 {

class CutsceneManager2019;
class EnemySpawner;
class MineEnemyPanelController;
class NPCDefender_Tavro;

/// The story's beats each stand on the scene's cutscene player: its curtain hides the changes of place, and its
/// cutscenes are played to their end.
class Merdeka2019Script : public GameScript {
public:
    static void Describe(TypeBuilder<Merdeka2019Script>& type);

    Ref<CutsceneManager2019> cutsceneManager2019;

protected:
    Routine Cutscene2019(std::string name, std::function<void()> actionOnReady = {});
    /// Without a letterbox; a scene without a curtain does it at once.
    Routine Transition2019(std::function<void()> actionWhileCovered);
};

/// Tavro holds the stadium's two controllers against a horde on each side, until a hundred have come and a hundred
/// have fallen; then the agents' reinforcements arrive, and the hordes go on, thinner, while the story moves on.
class Event_ControllerDefense : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_ControllerDefense>& type);

    static constexpr std::string_view DialogVorekSuffer = "Dialog_MissionMerdeka2019_StadiumVorekSuffer";
    static constexpr std::string_view CutsceneAgentReinforce = "Cutscene_StadiumAgentReinforce";
    static constexpr std::string_view DialogVorekReinforce = "Dialog_MissionMerdeka2019_StadiumVorekReinforce";
    static constexpr int ReinforcedMaxAliveEnemyCount = 15;

    Ref<MissionMerdeka2018::FlagEntity> targetToProtectLeft;
    Ref<MissionMerdeka2018::FlagEntity> targetToProtectRight;
    Ref<MissionMerdeka2018::FlagStatsPanelController> flagStatsPanelControllerLeft;
    Ref<MissionMerdeka2018::FlagStatsPanelController> flagStatsPanelControllerRight;
    Ref<SceneObject> Stadium;
    Ref<SceneObject> StadiumGroundCollider;
    Ref<SceneObject> ControlRoom;
    Ref<SceneObject> ControlRoomMap;
    Ref<PlayerSpawner> playerSpawner_Tavro;
    Ref<SceneObject> guardPoint_Tavro;
    Ref<MissionMerdeka2018::EnemyHordeManager> enemySpawnerLeft;
    Ref<MissionMerdeka2018::EnemyHordeManager> enemySpawnerRight;
    int objectiveDestroyedEnemyCount = 100;  ///< Over both sides, however they split it.
    std::vector<Ref<PlayerSpawner>> NPC_PlayerSpawners;
    std::vector<Ref<MissionMerdeka2018::NPCDefenderBehaviour>> NPCS;
    float cameraDistance = -25;
    Ref<SceneObject> UICanvasExtra;
    Ref<SceneObject> controllerStatsPanelParent;
    Ref<GameEventObject> event_next;

    int spawnedEnemyCount() const;
    int destroyedEnemyCount() const;

    Routine Play() override;

private:
    void SetControllersInfiniteHp(bool infiniteHp);
};

/// Joren wakes the control room's core and holds it for four minutes against a horde that grows, until the last of
/// it has fallen.
class Event_ControlRoom2019 : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_ControlRoom2019>& type);

    static constexpr std::string_view CutsceneCoreActivation = "Cutscene_ControlRoomCoreActivation";
    static constexpr std::string_view DialogCoreActivation = "Dialog_MissionMerdeka2019_CoreActivation";
    static constexpr std::string_view DialogWaveStart = "Dialog_MissionMerdeka2019_CoreEnemyWaveStart";
    static constexpr std::string_view DialogWaveEnd = "Dialog_MissionMerdeka2019_CoreEnemyWaveEnd";
    static constexpr float GlobalShakeMultiplier = 0.3f;

    Ref<PlayerSpawner> JorenPlayerSpawner;
    Ref<SceneObject> coreStatsPanel;
    Ref<SceneObject> coreStatsPanelParent;
    std::vector<Ref<BoxCollider>> turretCollider;
    Asset<AudioClip> battleMusic;
    Ref<CameraShakeBehaviour> cameraShakeBehaviour;
    Ref<EnemySpawner> enemySpawner;
    Ref<SceneObject> UICanvasExtra;
    float seconds = 240;  ///< Scaled, of spawning; the rest of the horde is fought after it.
    Ref<GameEventObject> Event_MinesHandler;

    Routine Play() override;
};

/// Brom searches the stands for the mines while Tavro holds the stadium; once every mine has gone up the squad
/// gathers on the pitch.
class Event_MinesHandler : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_MinesHandler>& type);

    static constexpr std::string_view DialogStartSearch = "Dialog_MissionMerdeka2019_StartSearchMines";
    static constexpr std::string_view DialogMinesClear = "Dialog_MissionMerdeka2019_MinesClear";
    static constexpr std::string_view DialogGather = "Dialog_MissionMerdeka2019_MinesClearGatherStadium";
    static constexpr int LentGadgetSlot = 2;
    static constexpr int LentGadgetLevel = 3;

    Ref<MineEnemyPanelController> mineEnemyPanel;
    Ref<SceneObject> mineEnemyGroup;  ///< Only mines, each of its children one.
    Ref<SceneObject> othersEnemyGroup;
    int mineNumber = 0;  ///< Counted as the search starts.
    Ref<SceneObject> UICanvasExtra;
    Ref<SceneObject> playerSpawnPoint_audienceArea;
    Ref<SceneObject> playerSpawnPoint_backToStadium;
    Ref<MissionMerdeka2018::EnemyHordeManager> enemySpawnerLeft;
    Ref<MissionMerdeka2018::EnemyHordeManager> enemySpawnerRight;
    Ref<ViewController> controllerStatsPanelLeft;
    Ref<ViewController> controllerStatsPanelRight;
    Ref<PlayerSpawner> playerSpawner_Brom;
    std::vector<Ref<SceneObject>> playerSpawnersObject;
    Ref<NPCDefender_Tavro> NPCDefender_Tavro;
    std::vector<Ref<NPCPlayerBehaviour>> NPCPlayerBehaviours;
    std::vector<Ref<PlayerSpawner>> playerSpawners;  ///< Each stands at the point of the same index at the end.
    std::vector<Ref<SceneObject>> playerStandingPoint;
    Ref<SceneObject> soldiers;
    Ref<GameEventObject> event_next;

    Routine Play() override;
};

/// The ceremony's close: the ending panel, the last words, the win, and the one reward.
class Event_Ending2019 : public GameScript {
public:
    static void Describe(TypeBuilder<Event_Ending2019>& type);

    Reward playerReward;                ///< Given even to a player who owns it.
    Ref<ViewController> endingOverlay;  ///< Optional.
    Ref<ViewController> endingPanelController;

    Routine Play() override;
};

/// The stadium shakes, GRAX's robots pour in, and the agents split into teams.
class Event_Prologue2019 : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_Prologue2019>& type);

    static constexpr float OpeningDelay = 2.7f;

    Ref<SceneObject> HUDblocker;
    Ref<SceneObject> playerSpawnerParent;
    Ref<CameraShakeBehaviour> cameraShaker;
    std::vector<Ref<PlayerSpawner>> playerSpawners;
    Ref<SceneObject> cameraFocusPoint;
    Asset<AudioClip> quakeSound;
    Ref<SceneObject> GRAXFadeEffect;
    Ref<SceneObject> GRAXModel;
    Ref<SceneObject> cameraFocusPointGRAX;
    Ref<SceneObject> soldiers;
    Ref<SceneObject> bromFadeEffect;
    Ref<GameEventObject> event_next;

    Routine Play() override;
};

/// From the stadium to the control room, where Joren takes the lead with Serrin guarding him.
class Event_FadeToControlRoom : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_FadeToControlRoom>& type);

    static constexpr int LentGadgetSlot = 2;
    static constexpr int LentGadgetLevel = 3;

    Ref<SceneObject> controlRoom;
    Ref<SceneObject> controlRoomMap;
    Ref<SceneObject> stadium;
    Ref<SceneObject> soldiers;
    Ref<PlayerSpawner> playerSpawner_Joren;
    Ref<SceneObject> playerSpawnPoint;
    Ref<SceneObject> targetCameraRotation;
    Ref<MissionMerdeka2018::NPCDefenderBehaviour> NPC_Serrin;

    Routine Play() override;
};

/// Kalder dashes into the stadium, greets the squad and is gone again.
class Event_SuperVorekArrived : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_SuperVorekArrived>& type);

    std::vector<Ref<PlayerSpawner>> playerSpawners;
    Ref<SceneObject> kalderDash;
    Ref<PlayerSpawner> playerSpawners_Kalder;
    Ref<SceneObject> kalder_default;  ///< Where he stands.
    Asset<AudioClip> kalderThemeMusic;
    Ref<GameEventObject> event_next;

    Routine Play() override;
};

/// The lights of the stadium come up for the ceremony, with nobody in control.
class Event_CeremonyOpening2019 : public Merdeka2019Script {
public:
    static void Describe(TypeBuilder<Event_CeremonyOpening2019>& type);

    static constexpr std::string_view CutsceneCeremonyOpening = "Cutscene_CeremonyOpening";

    Ref<SceneObject> stadium;
    Ref<SceneObject> blackPlane;
    std::vector<Ref<PlayerSpawner>> playerSpawners;
    std::vector<Ref<SceneObject>> objectsToActivate;
    std::vector<Ref<SceneObject>> objectsToDeactivate;
    std::vector<Ref<SwitchableObject>> projectorLights;
    Asset<AudioClip> ceremonyMusic;
    Ref<GameEventObject> event_next;

    Routine Play() override;
};

}  // namespace MissionMerdeka2019

}  // namespace kova
