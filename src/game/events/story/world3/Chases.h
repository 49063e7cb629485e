#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

class AlertEnemies;
class AudioClip;
class CameraShakeBehaviour;
class Entity;
class EntityTrigger;
class LevelCountdownTimerController;
class SwitchableObject;
class ViewController;

/// The depot's yard looks empty; once the squad is in, the next hero to step into the alert volume brings every
/// guard in it down on them.
class Event_World_3_Level_8_Trap : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_8_Trap>& type);

    static constexpr std::string_view DialogTrap = "Dialog_World_3_Level_8_Trap";

    Ref<AlertEnemies> alertEnemiesTrigger;

    Routine Play() override;
};

/// Clear of the depot.
class Event_World_3_Level_8_Win : public GameScript {
public:
    static constexpr std::string_view DialogWin = "Dialog_World_3_Level_8_Win";

    Routine Play() override;
};

/// A run to a place against a clock of its own. Whichever comes first, the hero the player controls at the
/// destination or the clock at zero, decides the ending, once: it stops listening for the other before anything else.
/// A revival lets the clock run on from where it stopped.
class CountdownRun : public GameScript {
public:
    Ref<EntityTrigger> destinationTrigger;

    const Ref<LevelCountdownTimerController>& timer() const { return timer_; }
    bool hasEnded() const { return hasEnded_; }

    void OnEventStarted() override;

protected:
    void StartTimer(float duration);
    void ListenForTheDestination();
    void DisposeTimer();
    virtual void ProcessEnding(bool success) = 0;

private:
    void OnDestinationReached(Entity& entity);
    void OnTimerCountdownFinished();
    void StopListening();
    void OnGameReContinued();
    Routine ResumeTimerWhenGameStarted();

    Ref<LevelCountdownTimerController> timer_;
    bool hasEnded_ = false;
};

/// Grax is on the last train out: the chase down the concourse to the platform holds the event queue until the
/// platform is reached or the clock runs out, and then hands over to the scene's ending for either.
class Event_World_3_Level_9_ToTheTrainStation : public CountdownRun {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_9_ToTheTrainStation>& type);

    static constexpr std::string_view DialogChasingGrax = "Dialog_World_3_Level_9 _Chasing_Grax";

    float timerDuration = 0;
    Ref<GameEventObject> eventFailed;
    Ref<GameEventObject> eventSuccess;

    bool isEndingConditionMet() const { return hasEnded(); }

    void OnEventStarted() override;
    Routine Play() override;

private:
    void ProcessEnding(bool success) override;
};

/// On the platform in time: the squad is aboard as the train pulls out, and the level is won.
class Event_World_3_Level_9_GetOnTrain : public LevelIntroEvent {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_9_GetOnTrain>& type);

    static constexpr std::string_view DialogGetOnTrain = "Dialog_World_3_Level_9 _Get_On_Train";

    Ref<SwitchableObject> trainSwitch;
    Ref<SceneObject> trainStationColliders;  ///< What keeps the squad on the platform, gone as the train leaves.
    Ref<SceneObject> trainFocusPoint;
    float trainFocusDuration = 2;
    float trainFocusIdleDuration = 4;

    Routine Play() override;
};

/// Too late: the train leaves without the squad, and the run is lost for good.
class Event_World_3_Level_9_MissedTheTrain : public LevelIntroEvent {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_9_MissedTheTrain>& type);

    Ref<SwitchableObject> trainSwitch;
    Ref<SceneObject> trainFocusPoint;
    float trainFocusDuration = 2;
    float trainFocusIdleDuration = 4;

    Routine Play() override;
};

/// Grax has blown the tunnel: a slow clock runs while the squad gets back to the tunnel mouth. The script's own
/// steps end as the clock starts; its object stays to the end of the level and sees the run out.
class Event_World_3_Level_10_Explosion : public CountdownRun {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_10_Explosion>& type);

    static constexpr std::string_view DialogExplosion = "Dialog_World_3_Level_10_Explosion";

    Ref<SceneObject> explosionFocusPoint;
    float explosionFocusDuration = 0.5f;
    Ref<SceneObject> explosion;
    float countdownDuration = 10;
    float countdownTimerSpeed = 0.3f;  ///< The clock on the HUD runs at this share of game time.
    Ref<CameraShakeBehaviour> endingCameraShaker;
    Ref<ViewController> endingScreenFadeView;
    float endingCameraZoomOutDistance = -35;
    Asset<AudioClip> dangerMusic;

    Routine Play() override;

private:
    void ProcessEnding(bool success) override;
    Routine EndTheRun(bool success);
};

}  // namespace kova
