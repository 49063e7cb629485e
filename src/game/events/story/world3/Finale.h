#pragma once

#include "game/data/design/Reward.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class EndingViewController;
class Enemy_Grax_BossMode;
class SwitchableObject;
class ViewController;

/// The harbour's opening film, and the camera set down where play begins.
class Event_World_3_Level_24_Beginning : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_24_Beginning>& type);

    static constexpr std::string_view CutsceneIntro = "Cutscene_Intro";

    Ref<SceneObject> cameraResetPoint;

    Routine Play() override;
};

/// Grax drops onto the container stacks: his film, the hero set on the standby mark, a look at him and a word
/// before the fight.
class Event_World_3_Level_24_GraxAppeared : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_24_GraxAppeared>& type);

    static constexpr std::string_view CutsceneGraxAppeared = "Cutscene_GraxAppeared";
    static constexpr std::string_view DialogFinalFight = "Dialog_World_3_Level_24_Final_Fight";

    Ref<Enemy_Grax_BossMode> entityGrax;
    Ref<SceneObject> playerStandbyPoint;
    Ref<SceneObject> cameraResetPoint;
    Ref<SceneObject> graxFocusPoint;
    float graxFocusDuration = 0;
    Ref<GameEventObject> eventFightStarted;

    Routine Play() override;
};

/// The stacks are closed off and Grax fights.
class Event_World_3_Level_24_FightStarted : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_24_FightStarted>& type);

    Ref<Enemy_Grax_BossMode> entityGrax;
    Ref<SwitchableObject> stageBarrierSwitch;
    Ref<ViewController> bossWarningViewController;
    Asset<AudioClip> battleMusic;
    float battleCameraDistance = -10;

    Routine Play() override;
};

/// Grax is beaten: a last word, a flash of white in which he is gone, and the harbour shaking as the level is won.
class Event_World_3_Level_24_GraxDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_24_GraxDefeated>& type);

    static constexpr std::string_view DialogGraxDefeated1 = "Dialog_World_3_Level_24_Grax_Defeated1";
    static constexpr std::string_view DialogGraxDefeated2 = "Dialog_World_3_Level_24_Grax_Defeated2";

    Ref<Enemy_Grax_BossMode> entityGrax;
    Ref<SwitchableObject> stageBarrierSwitch;
    Ref<ViewController> whiteFader;
    Ref<SceneObject> cameraShaker;  ///< Shakes the camera while it is active.

    Routine Play() override;
};

/// The way out at dawn opens: a look at it, a slow fade, the level put away, and the closing film if there is one
/// before the ending.
class Event_World_3_Level_25_Exit : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_25_Exit>& type);

    Ref<SceneObject> exit;
    Ref<SceneObject> exitFocusPoint;
    float exitFocusDuration = 1;
    float endingFadeDelay = 3;  ///< Seconds of real time.
    Ref<ViewController> endingFader;
    Ref<ViewController> endingCutscene;  ///< May be unset.
    Ref<GameEventObject> endingEventObject;
    Ref<SceneObject> levelObject;

    Routine Play() override;
};

/// The game's end: the last level's result, its reward once, then the thanks and the splash picture, whose own
/// buttons lead back to the hub.
class Event_World_3_Level_25_Ending : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_25_Ending>& type);

    Ref<EndingViewController> endingViewController;
    Reward completionReward;

    Routine Play() override;
    Routine ProvideReward();

private:
    bool wasLevelCompleted_ = false;  ///< Before this win recorded it.
};

}  // namespace kova
