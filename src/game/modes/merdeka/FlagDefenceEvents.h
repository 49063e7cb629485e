#pragma once

#include "game/events/framework/GameScript.h"
#include "game/modes/SpecialMissionEnding.h"

namespace kova {

class HookableObject;
class ViewController;

namespace MissionMerdeka2018 {

class ArtilleryWeapon;
class EnemyHordeManager;
class FlagEntity;
class FlagStatsPanelController;
class GoldEnemyPanelController;
class NPCDefenderBehaviour;

/// The hordes come for the flag, and the squad holds them off with its two defenders until enough have fallen for
/// the barrier to go up round the flag.
class Event_DefenseOfTheFlag : public GameScript {
public:
    static void Describe(TypeBuilder<Event_DefenseOfTheFlag>& type);

    static constexpr std::string_view CutsceneBarrierActivation = "Cutscene_BarrierActivation";

    Ref<FlagEntity> targetToProtect;
    Ref<NPCDefenderBehaviour> npc_Dunmo;
    Ref<NPCDefenderBehaviour> npc_Serrin;
    Ref<EnemyHordeManager> enemyHordeManager;
    int objectiveDestroyedEnemyCount = 100;
    float cameraDistance = -25;
    float globalShakeSettingsMultiplier = 0.3f;  ///< Shells and blows all round would shake the picture to pieces.
    Ref<FlagStatsPanelController> flagStatsPanelController;
    std::vector<Ref<HookableObject>> entranceHooks;  ///< Closed to the hook while the fight is on.
    Ref<GameEventObject> event_ArtilleryAttack;

    Routine Play() override;
};

/// The guns round the stadium open fire, faster the more of them are manned. The squad leaps out to silence them,
/// taking the gold robots on the way, while the barrier holds off the shells.
class Event_ArtilleryAttack : public GameScript {
public:
    static void Describe(TypeBuilder<Event_ArtilleryAttack>& type);

    static constexpr std::string_view CutsceneArtilleryAttack = "Cutscene_ArtilleryAttack";
    static constexpr std::string_view CutscenePlayerLeap = "Cutscene_PlayerLeap";
    static constexpr std::string_view DialogArtilleryAttack = "Dialog_MissionMerdeka2018_ArtilleryAttack";
    static constexpr std::string_view DialogCrisisOver = "Dialog_MissionMerdeka2018_CrisisOver";
    static constexpr float OpeningFireInterval = 0.5f;

    Ref<FlagEntity> targetToProtect;
    Ref<SceneObject> flagBarrier;
    Ref<SceneObject> playerDestination;
    Ref<SceneObject> artilleryWeaponsGroup;
    std::vector<Ref<ArtilleryWeapon>> artilleryWeapons;
    float artilleryWeaponFireIntervalMin = 2;  ///< With every gun manned.
    float artilleryWeaponFireIntervalMax = 5;  ///< Approached as the guns fall silent.
    Ref<ViewController> flagStatsPanel;
    Ref<ViewController> goldEnemyPanel;
    Ref<SceneObject> goldEnemyGroup;
    Ref<SceneObject> othersEnemyGroup;
    Ref<SceneObject> enemyGroup;
    Ref<GameEventObject> event_EnemySiege;

    bool isAllArtilleryWeaponsDisabled = false;
    float artilleryWeaponFireInterval = 3;  ///< Scaled seconds between two shells.

    void OnArtilleryWeaponOff();
    void UpdateFireInterval();

    Routine Play() override;

protected:
    void OnFirstFrame() override;

private:
    bool IsAnyGunOn() const;
    Routine FireGuns();
};

/// The ceremony's close: the ending panel, the last words, the win, and the reward that the gold robots earned.
class Event_Ending : public SpecialMissionEnding {
public:
    static void Describe(TypeBuilder<Event_Ending>& type);

    static constexpr std::string_view DialogEpilogue = "Dialog_MissionMerdeka2018_Epilogue";

    Ref<ViewController> endingOverlay;  ///< Optional.
    Ref<GoldEnemyPanelController> goldEnemyPanelController;

    /// Every gold robot destroyed, or none came.
    bool IsPerfect() const;

    Routine Play() override;
};

/// How the Merdeka missions end: the ending panel (over the overlay, when there is one) until it is closed, the
/// epilogue, and the win with its view. A run no longer being played is not won, and `isWon` says which it was.
Routine CloseTheNight(Ref<ViewController> endingOverlay, Ref<ViewController> endingPanel, bool& isWon);

}  // namespace MissionMerdeka2018

}  // namespace kova
