/*
 * Moves a cab between indexed stop points and works the doors around it. `GoToStopPoint` ends the
 * current trip and starts a routine that raises the start reaction, awaits the subclass's
 * movement, records the new index and raises the arrival. The controller answers those reactions
 * with doors, and brings the cab to a landing when someone enters there. It fills the stop list
 * from its entrances, so one index serves both lists.
 */
#include "game/level/movers/Elevator.h"

#include "game/entities/Entity.h"
#include "game/level/switching/Door.h"

namespace kova {

KOVA_TYPE(ElevatorBase, ObjectCarrier) {
    KOVA_FIELDS(onMovementStarted, onStopPointReached, door, stopPoints, directionSign, canChangeStopPointWhileMoving,
                currentStopPointIndex);
    KOVA_METHODS(GoToStopPoint, GoToStopPointImmediately, GoToFirstStopPoint, GoToLastStopPoint, GoToNextStop,
                 StopMovement, SwitchDoor);
}

void ElevatorBase::LateTick() {
    if (!isMovingNow_) return;

    // The moving flag is refreshed after the delta, so the pass that finds the trip over still
    // carries passengers through its last step.
    UpdatePositionDelta();
    isMovingNow_ = IsMoving();
}

int ElevatorBase::GetStopPointIndex(const Ref<SceneObject>& stopPoint) const {
    const auto found = std::ranges::find(stopPoints, stopPoint);
    return found == stopPoints.end() ? -1 : int(found - stopPoints.begin());
}

void ElevatorBase::GoToStopPoint(int stopPointIndex) {
    if (!IsStopPoint(stopPointIndex)) return;
    // By default a request for the current stop, or one made during a trip, is dropped. With the
    // flag set both go through, and asking for the current stop raises the reactions again.
    if (!canChangeStopPointWhileMoving && (stopPointIndex == currentStopPointIndex || IsMoving())) return;

    StopMovement();
    movementRoutine_ = Start(StartMovement(stopPointIndex));
}

void ElevatorBase::GoToNextStop() {
    // With three stops, sign 1 and index 2, the sign turns to -1 and the cab heads for 1. With a
    // single stop the target is -1 or 1, which `GoToStopPoint` ignores.
    const bool isAtEnd = directionSign < 0 ? currentStopPointIndex <= 0 : currentStopPointIndex >= lastIndex();
    if (isAtEnd) {
        currentStopPointIndex = directionSign < 0 ? 0 : lastIndex();
        directionSign = directionSign < 0 ? 1 : -1;
    }
    GoToStopPoint(currentStopPointIndex + directionSign);
}

void ElevatorBase::GoToStopPointImmediately(int stopPointIndex) {
    if (!IsStopPoint(stopPointIndex)) return;

    StopMovement();
    // Resets the baseline, so the delta below carries passengers by exactly the jump.
    MarkPosition();
    currentStopPointIndex = stopPointIndex;
    object().SetPosition(stopPoints[stopPointIndex]->position());
    UpdatePositionDelta();
}

Routine ElevatorBase::StartMovement(int stopPointIndex) {
    isMovingNow_ = true;
    OnMovementStarted();
    co_await UpdateMovement(stopPointIndex);
    // Set before the reaction, because the controller reads it to pick the landing door. During
    // the trip it still names the stop left behind.
    currentStopPointIndex = stopPointIndex;
    OnStopPointReached(stopPointIndex);
}

void ElevatorBase::OnStopPointReached(int /*stopPointIndex*/) { onStopPointReached(); }

void ElevatorBase::SwitchDoor(bool value) {
    if (door) door->SetIsOpened(value);
}

KOVA_TYPE(SimpleElevator, ElevatorBase) { KOVA_FIELDS(speed, movementEaseType); }

void SimpleElevator::StopMovement() {
    ElevatorBase::StopMovement();
    movementTween_.Kill();
}

Routine SimpleElevator::UpdateMovement(int stopPointIndex) {
    // The speed is in units per second, so 20 units at speed 5 take 4 seconds. Each tween update
    // also carries the passengers; the later call in `LateTick` then finds no delta left.
    movementTween_ = Tween::Move(object(), stopPoints.at(stopPointIndex)->position(), PerSecond(speed))
                         .Eased(movementEaseType)
                         .OnUpdate(this, &SimpleElevator::UpdatePositionDelta);
    co_await movementTween_;
}

KOVA_TYPE(ElevatorEntrance, Component) {
    KOVA_FIELDS(onEnter, onExit, door, elevatorStopPoint, entranceBoundaryPlane);
    KOVA_METHODS(OnEnter, OnExit, SwitchDoor);
}

void ElevatorEntrance::OnEnter(Ref<Entity> entity) {
    // No entity counts as being on the landing's side. Otherwise the boundary test keeps someone
    // inside the shaft from setting off the landing.
    if (!entity || IsOutsideEntranceBoundary(entity->position())) onEnter(*this);
}

void ElevatorEntrance::OnExit(Ref<Entity> entity) {
    if (!entity || IsOutsideEntranceBoundary(entity->position())) onExit(*this);
}

bool ElevatorEntrance::IsOutsideEntranceBoundary(Vec3 targetPosition) const {
    // The sign of the dot product tells the side: with the plane at x = 2 facing +x, a target at x
    // = 5 gives 3 and is outside, one at x = 1 gives -1. A point on the plane counts as inside.
    return Dot(targetPosition - entranceBoundaryPlane->position(), entranceBoundaryPlane->up()) > 0;
}

void ElevatorEntrance::SwitchDoor(bool value) {
    if (door) door->SetIsOpened(value);
}

KOVA_TYPE(ElevatorSystemController, Component) { KOVA_FIELDS(elevator, entrances); }

void ElevatorSystemController::OnFirstFrame() {
    using Self = ElevatorSystemController;
    elevator->onMovementStarted.Subscribe(this, &Self::OnMovementStarted);
    elevator->onStopPointReached.Subscribe(this, &Self::OnStopPointReached);
    // Stops set on the elevator beforehand are discarded; the order of `entrances` decides the
    // indices.
    elevator->stopPoints.clear();
    for (const Ref<ElevatorEntrance>& entrance : entrances) {
        elevator->stopPoints.push_back(entrance->elevatorStopPoint);
        entrance->onEnter.Subscribe(this, &Self::OnEntranceEntered);
        entrance->onExit.Subscribe(this, &Self::OnEntranceLeft);
    }
}

int ElevatorSystemController::GetEntranceStopPointIndex(const ElevatorEntrance& entrance) const {
    return elevator->GetStopPointIndex(entrance.elevatorStopPoint);
}

void ElevatorSystemController::OnMovementStarted() {
    elevator->SwitchDoor(false);
    for (const Ref<ElevatorEntrance>& entrance : entrances) entrance->SwitchDoor(false);
}

void ElevatorSystemController::OnStopPointReached() {
    elevator->SwitchDoor(true);
    entrances.at(elevator->currentStopPointIndex)->SwitchDoor(true);
}

void ElevatorSystemController::OnEntranceEntered(ElevatorEntrance& entrance) {
    // This jump raises no arrival reaction, so the doors are opened here directly.
    elevator->GoToStopPointImmediately(GetEntranceStopPointIndex(entrance));
    elevator->SwitchDoor(true);
    entrance.SwitchDoor(true);
}

void ElevatorSystemController::OnEntranceLeft(ElevatorEntrance& entrance) {
    // The cab may be at another landing by now, and its door is then left alone; the landing's own
    // door closes either way.
    if (elevator->currentStopPointIndex == GetEntranceStopPointIndex(entrance)) elevator->SwitchDoor(false);
    entrance.SwitchDoor(false);
}

KOVA_PLAIN_TYPE(SimpleElevatorBuilder, Component);

}  // namespace kova
