#pragma once

#include "engine/tween/Tween.h"
#include "game/level/movers/ObjectCarrier.h"

namespace kova {

class Door;
class Entity;

/// A cab that travels between stop points. How it travels is up to subclasses.
class ElevatorBase : public ObjectCarrier {
public:
    static void Describe(TypeBuilder<ElevatorBase>& type);

    ReactionList<> onMovementStarted;
    ReactionList<> onStopPointReached;
    Ref<Door> door;
    std::vector<Ref<SceneObject>> stopPoints;
    int directionSign = 1;
    bool canChangeStopPointWhileMoving = false;
    int currentStopPointIndex = 0;  ///< Where it is, or last was.

    virtual bool IsMoving() const = 0;
    int GetStopPointIndex(const Ref<SceneObject>& stopPoint) const;  ///< -1 for none of its own.

    virtual void GoToStopPoint(int stopPointIndex);
    virtual void GoToStopPointImmediately(int stopPointIndex);  ///< With its passengers, but without reactions.
    void GoToFirstStopPoint() { GoToStopPoint(0); }
    void GoToLastStopPoint() { GoToStopPoint(lastIndex()); }
    void GoToNextStop();  ///< Turns round at either end.
    virtual void StopMovement() { movementRoutine_.Stop(); }
    virtual void SwitchDoor(bool value);

protected:
    void LateTick() override;
    virtual Routine StartMovement(int stopPointIndex);
    virtual Routine UpdateMovement(int stopPointIndex) = 0;  ///< Ends on arrival.
    virtual void OnMovementStarted() { onMovementStarted(); }
    virtual void OnStopPointReached(int stopPointIndex);

private:
    int lastIndex() const { return int(stopPoints.size()) - 1; }
    bool IsStopPoint(int index) const { return index >= 0 && index <= lastIndex(); }

    bool isMovingNow_ = false;
    RoutineHandle movementRoutine_;
};

class SimpleElevator : public ElevatorBase {
public:
    static void Describe(TypeBuilder<SimpleElevator>& type);

    float speed = 5;
    Ease movementEaseType = Ease::Linear;

    bool IsMoving() const override { return movementTween_.isPlaying(); }
    void StopMovement() override;

protected:
    Routine UpdateMovement(int stopPointIndex) override;

private:
    Tween movementTween_;
};

/// One landing of a shaft. Wire an `EntityTrigger` to it; it heeds only those on the landing's side.
class ElevatorEntrance : public Component {
public:
    static void Describe(TypeBuilder<ElevatorEntrance>& type);

    using ElevatorEntranceTriggerEvent = ReactionList<ElevatorEntrance&>;

    ElevatorEntranceTriggerEvent onEnter;
    ElevatorEntranceTriggerEvent onExit;
    Ref<Door> door;
    Ref<SceneObject> elevatorStopPoint;
    Ref<SceneObject> entranceBoundaryPlane;  ///< Its up axis points out of the shaft.

    void OnEnter(Ref<Entity> entity);
    void OnExit(Ref<Entity> entity);
    bool IsOutsideEntranceBoundary(Vec3 targetPosition) const;
    virtual void SwitchDoor(bool value);
};

/// Joins a cab to its landings: it works the doors, and has the cab waiting wherever someone walks up.
class ElevatorSystemController : public Component {
public:
    static void Describe(TypeBuilder<ElevatorSystemController>& type);

    Ref<ElevatorBase> elevator;
    std::vector<Ref<ElevatorEntrance>> entrances;  ///< In the order of the stops.

    int GetEntranceStopPointIndex(const ElevatorEntrance& entrance) const;

protected:
    void OnFirstFrame() override;

private:
    void OnMovementStarted();
    void OnStopPointReached();
    void OnEntranceEntered(ElevatorEntrance& entrance);
    void OnEntranceLeft(ElevatorEntrance& entrance);
};

/// Only marks the top of a shaft's objects.
class SimpleElevatorBuilder : public Component {};

}  // namespace kova
