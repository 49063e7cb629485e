#pragma once

#include "game/level/movers/ObjectCarrier.h"
#include "game/level/switching/Door.h"

namespace kova {

class AudioSource;
class ParticleSystem;
class WaypointMover;

/// A carrier that follows a path. Without a mover it still carries along whatever else moves it.
class MovingPlatform : public ObjectCarrier {
public:
    static void Describe(TypeBuilder<MovingPlatform>& type);

    Ref<WaypointMover> waypointMover;
    float speed = 0.1f;
    bool canMove = true;

    bool reachedWaypoint() const { return reachedWaypoint_; }
    void ToggleCanMove(bool shouldMove) { canMove = shouldMove; }

protected:
    void Tick() override;

private:
    void FollowPath();

    bool reachedWaypoint_ = false;
};

/// Moves only while it has power.
class EnergyMovingPlatform : public MovingPlatform, public ISwitchable {
public:
    static void Describe(TypeBuilder<EnergyMovingPlatform>& type);

    Ref<Animator> platformAnimator;
    std::string animParamActivated = "activated";
    bool activateOnStart = true;  ///< Unless something has switched it before its first frame.
    Asset<AudioClip> activationSound;

    bool isActivated() const { return isActivated_.value_or(false); }
    void SetIsActivated(bool isActivated);
    bool isOn() const override { return isActivated(); }
    void SetIsOn(bool isOn) override { SetIsActivated(isOn); }

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    std::optional<bool> isActivated_;
};

/// Runs a platform to the other end of its path, behind a closed door, each time a hero steps aboard.
/// The platform must start unable to move, and its mover must not loop.
class MovingPlatformElevator : public Component {
public:
    static void Describe(TypeBuilder<MovingPlatformElevator>& type);

    Ref<MovingPlatform> movingPlatform;
    Ref<Door> door;
    Ref<CollisionMessageRelay> elevatorTrigger;
    float startMovingDelay = 0.5f;
    ReactionList<> OnElevatorStarted;
    ReactionList<> OnElevatorReachedEnd;
    Ref<AudioSource> movingSound;
    Asset<AudioClip> startSound;
    Asset<AudioClip> stopSound;

    virtual void StartElevator();

protected:
    void OnFirstFrame() override;
    virtual void OnMovingPlatformReachedEnd();

private:
    void OnElevatorTriggerEnter(CollisionMessageRelay& sender, Collider& other);
    Routine StartMoving();
};

/// An elevator that needs its platform's power, and shows which way it is going.
class EnergyMovingElevator : public MovingPlatformElevator {
public:
    static void Describe(TypeBuilder<EnergyMovingElevator>& type);

    Ref<ParticleSystem> effectForward;
    Ref<ParticleSystem> effectBackward;
    bool shouldStopEffectOnReachedEnd = true;

    void StartElevator() override;

protected:
    void OnFirstFrame() override;
    void OnMovingPlatformReachedEnd() override;
};

/// Lets switches run a platform as they would open a door.
class MovingPlatformSwitchController : public GenericDoor {
public:
    static void Describe(TypeBuilder<MovingPlatformSwitchController>& type);

    Ref<MovingPlatform> movingPlatform;
    bool turnOffWhenReachedWaypoint = false;  ///< One waypoint for each press. The mover needs an idle time for it.

    void SetIsOpened(bool isOpened) override;

protected:
    void Tick() override;

private:
    int lastOpenedWaypointIndex_ = -1;
};

/// A walkway of light, there only while it has power.
class EnergyBridge : public SwitchableMachine {
public:
    static void Describe(TypeBuilder<EnergyBridge>& type);

    Ref<SceneObject> bridgeEnd;
    Ref<SceneObject> bridgeBody;
    Ref<Renderer> bridgeBodyRenderer;
    float bridgeBodyTilingMultiplier = 1;
    float length = 5;
    Asset<AudioClip> activationSound;

    void OnLengthChanged();  ///< Lays its parts out.

protected:
    void OnFirstFrame() override;
    void ApplyState() override;
};

}  // namespace kova
