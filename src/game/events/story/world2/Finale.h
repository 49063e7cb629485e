#pragma once

#include "game/data/design/Reward.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class BackgroundMusicController;
class Door;
class EndingViewController;
class EnemyBoss_Vulk;
class EnergyMovingElevator;
class PlayerRunnerController;
class ReactorPowerTerminal;
class ViewController;

/// The alarm is on: the power terminal's door shuts, the warning comes up and the way back to the entrance opens.
class Event_World_2_Level_23_Escape : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_23_Escape>& type);

    Ref<ReactorPowerTerminal> powerTerminal;
    Ref<Door> entranceDoor;

    Routine Play() override;
};

/// Out at the entrance, and the alarm falls silent as the level is won.
class Event_World_2_Level_23_ReachedEntrance : public GameScript {
public:
    Routine Play() override;
};

/// The last lift down to Vulk's control room sets off, and the level is won on the way.
class Event_World_2_Level_24_ReachedFinalElevator : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_24_ReachedFinalElevator>& type);

    Ref<EnergyMovingElevator> elevator;

    Routine Play() override;
};

/// The control room's power is cut: its door shuts behind the squad and the way to Vulk is armed.
class Event_World_2_Level_25_PowerTerminalShutdown : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_PowerTerminalShutdown>& type);

    static constexpr std::string_view DialogAfterPressButton = "Dialog_World_2_Level_25_1afterPressButton";

    Ref<Door> controlRoomController;
    Ref<SceneObject> eventTrigger_VulkAppeared;
    Asset<AudioClip> shutdownSound;

    Routine Play() override;
};

/// Vulk drops into the forge: a long look at him, his warning, and the fight, the camera swung round to take in the
/// floor of lava channels.
class Event_World_2_Level_25_VulkAppeared : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_VulkAppeared>& type);

    static constexpr std::string_view DialogVulkAppeared = "Dialog_World_2_Level_25_vulkAppeared";

    Ref<EnemyBoss_Vulk> enemyBoss_Vulk;
    Ref<SceneObject> bossFocusPoint;
    float boosFocusDuration = 2;
    Ref<Door> elevatorExit;
    Vec3 bossFightCameraAngles;
    float bossFightCameraDistance = -25;
    float bossFightCameraTransitionDuration = 2;
    Ref<ViewController> bossWarningViewController;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> bossMusic;
    Asset<AudioClip> vulkDebutSound;

    Routine Play() override;
};

/// Vulk is beaten and sets off his bomb: the doors open and the run out begins.
class Event_World_2_Level_25_VulkDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_VulkDefeated>& type);

    static constexpr std::string_view DialogVulkDefeated = "Dialog_World_2_Level_25_2vulkDefeated";
    static constexpr std::string_view DialogVulkActivatedBomb = "Dialog_World_2_Level_25_3vulkActivatedBomb";

    Ref<EnemyBoss_Vulk> enemyBoss_Vulk;
    Ref<Door> elevatorEntrance;
    Ref<Door> elevatorExit;
    Ref<GameEventObject> lastEscapeEventObject;

    Routine Play() override;
};

/// The run out of the collapsing works, behind the hero on the runner camera, with the dialog running on by itself
/// while nobody has a hand free to tap it.
class Event_World_2_Level_25_LastEscape : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_LastEscape>& type);

    static constexpr std::string_view DialogVulkEscaped = "Dialog_World_2_Level_25_4vulkEscaped";

    Ref<PlayerRunnerController> playerRunnerController;
    Ref<SceneObject> playerEscapeStartPoint;
    float delayToSetPlayerEscapeStartPoint = 1;
    Ref<SceneObject> cameraFocusPoint1;
    float cameraFocusDuration1 = 2;
    Ref<SceneObject> cameraFocusPoint2;
    float cameraFocusDuration2 = 2;
    float runnerCameraDistance = 0;
    Vec3 runnerCameraOffset;
    Vec3 runnerCameraTargetOffset;
    float runnerCameraRotateSpeed = 0;
    Ref<Door> roomEntrance;
    Ref<SceneObject> invisbleWalls;
    float dialogAutoProceedDuration = 2;
    float dialogTypewritingSpeed = 100;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> dangerMusic;

    Routine Play() override;

private:
    float originalDialogAutoProceedDuration = 0;
    float originalDialogTypewritingSpeed = 0;
};

/// Out of the works: slowed, faded, the level put away, the closing film, and then the ending.
class Event_World_2_Level_25_Exit : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_Exit>& type);

    Ref<ViewController> endingFader;
    Ref<ViewController> endingCutscene;
    Ref<GameEventObject> endingEventObject;
    Ref<SceneObject> levelObject;

    Routine Play() override;
};

/// The close of world 2: the level's result, the reward once per save, then the thanks and the splash picture.
class Event_World_2_Level_25_Ending : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_25_Ending>& type);

    Ref<EndingViewController> endingViewController;
    Reward completionReward;  ///< Must name an item: holding it marks the reward as given.

    Routine Play() override;
    Routine ProvideReward();
};

}  // namespace kova
