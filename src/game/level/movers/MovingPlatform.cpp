/*
 * Drives platforms along waypoint paths and builds power, elevator trips and switch control on
 * top, with a powered bridge besides. The platform's `canMove` is the shared state: elevators and
 * the switch controller write it, the platform's tick obeys it, and elevators also read it as the
 * sign that a trip is running. A trip starts from a trigger or a direct call and ends on the
 * mover's end event, which flips the path for the way back.
 */
#include "game/level/movers/MovingPlatform.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/core/Waypoints.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(MovingPlatform, ObjectCarrier) {
    KOVA_FIELDS(waypointMover, speed, canMove);
    KOVA_METHODS(ToggleCanMove);
}

void MovingPlatform::Tick() {
    if (!canMove) return;

    if (waypointMover) FollowPath();
    UpdatePositionDelta();
}

void MovingPlatform::FollowPath() {
    // The mover goes first, so the target and the reached flag below both belong to the waypoint
    // it has just settled on.
    waypointMover->UpdatMover();
    const Vec3 waypoint = waypointMover->GetCurrentWaypoint()->position();
    // Within the mover's own pick distance the platform snaps onto the waypoint: at a distance of
    // 0.1, one 0.05 away is placed exactly. Farther off it steps by speed times delta time, so 3
    // units a second over 0.02 seconds gives 0.06.
    reachedWaypoint_ = Distance(position(), waypoint) <= waypointMover->pickNextWaypointDistance;
    object().SetPosition(reachedWaypoint_ ? waypoint
                                          : MoveTowards(position(), waypoint, speed * GameTime::deltaTime()));
}

KOVA_TYPE(EnergyMovingPlatform, MovingPlatform) {
    KOVA_FIELDS(platformAnimator, animParamActivated, activateOnStart, activationSound);
    KOVA_METHODS(SetIsOn);
}

void EnergyMovingPlatform::OnFirstFrame() {
    MovingPlatform::OnFirstFrame();
    // The optional is empty until something switches the platform, so an earlier switch wins over
    // `activateOnStart`. A platform that starts with power also plays its activation sound here.
    SetIsActivated(isActivated_.value_or(activateOnStart));
}

void EnergyMovingPlatform::Tick() {
    if (isActivated()) MovingPlatform::Tick();
}

void EnergyMovingPlatform::SetIsActivated(bool isActivated) {
    isActivated_ = isActivated;
    platformAnimator->SetBool(animParamActivated, isActivated);
    if (isActivated) AudioManager::PlaySoundAtPoint(activationSound, position());
}

KOVA_TYPE(MovingPlatformElevator, Component) {
    KOVA_FIELDS(movingPlatform, door, elevatorTrigger, startMovingDelay, OnElevatorStarted, OnElevatorReachedEnd,
                movingSound, startSound, stopSound);
    KOVA_METHODS(StartElevator);
}

void MovingPlatformElevator::OnFirstFrame() {
    using Self = MovingPlatformElevator;
    if (elevatorTrigger) elevatorTrigger->TriggerEnterEvent.Subscribe(this, &Self::OnElevatorTriggerEnter);
    movingPlatform->waypointMover->ReachedEndEvent.Subscribe(this, &Self::OnMovingPlatformReachedEnd);
}

void MovingPlatformElevator::OnElevatorTriggerEnter(CollisionMessageRelay& /*sender*/, Collider& other) {
    // The passenger list must hold something too, so a hero who touches the trigger while the
    // platform is empty does not send it off.
    if (other.Get<PlayerEntity>() && !movingPlatform->passengers.empty()) StartElevator();
}

void MovingPlatformElevator::StartElevator() {
    if (movingPlatform->canMove) return;

    door->SetIsOpened(false);
    // The door closes at once, but the platform stays put until the delay has run out and the
    // routine sets `canMove`.
    Start(StartMoving());
    OnElevatorStarted();
}

Routine MovingPlatformElevator::StartMoving() {
    co_await Seconds(startMovingDelay);
    movingPlatform->canMove = true;
    AudioManager::PlaySoundOneShot(startSound);
    SetPlaying(movingSound, true);
}

void MovingPlatformElevator::OnMovingPlatformReachedEnd() {
    // Tests and clears the running flag in one step, so an end event that comes while no trip is
    // running opens no door and flips no direction.
    if (!std::exchange(movingPlatform->canMove, false)) return;

    door->SetIsOpened(true);
    movingPlatform->waypointMover->FlipDirectionSign();
    OnElevatorReachedEnd();
    AudioManager::PlaySoundOneShot(stopSound);
    SetPlaying(movingSound, false);
}

KOVA_TYPE(EnergyMovingElevator, MovingPlatformElevator) {
    KOVA_FIELDS(effectForward, effectBackward, shouldStopEffectOnReachedEnd);
}

void EnergyMovingElevator::OnFirstFrame() {
    MovingPlatformElevator::OnFirstFrame();
    for (const Ref<ParticleSystem>& effect : {effectForward, effectBackward}) {
        effect->Stop();
        effect->Clear();
    }
}

void EnergyMovingElevator::StartElevator() {
    const auto powered = movingPlatform.As<EnergyMovingPlatform>();
    // A platform that is not an `EnergyMovingPlatform` needs no power. `canMove` is tested here as
    // well because the base returns silently, and the effect would play regardless.
    if ((powered && !powered->isActivated()) || movingPlatform->canMove) return;

    MovingPlatformElevator::StartElevator();
    (movingPlatform->waypointMover->directionSign > 0 ? effectForward : effectBackward)->Play();
}

void EnergyMovingElevator::OnMovingPlatformReachedEnd() {
    // Must be tested before the base call, which clears the flag.
    if (!movingPlatform->canMove) return;

    MovingPlatformElevator::OnMovingPlatformReachedEnd();
    if (!shouldStopEffectOnReachedEnd) return;
    effectForward->Stop();
    effectBackward->Stop();
}

KOVA_TYPE(MovingPlatformSwitchController, GenericDoor) { KOVA_FIELDS(movingPlatform, turnOffWhenReachedWaypoint); }

void MovingPlatformSwitchController::SetIsOpened(bool isOpened) {
    GenericDoor::SetIsOpened(isOpened);
    // Follows the state the door ended up in, not the argument, so the platform agrees with the
    // door even if the base does not take the change.
    movingPlatform->canMove = this->isOpened();
    if (this->isOpened()) lastOpenedWaypointIndex_ = movingPlatform->waypointMover->currentWaypointIndex;
}

void MovingPlatformSwitchController::Tick() {
    if (!turnOffWhenReachedWaypoint || !isOpened() || !movingPlatform->reachedWaypoint()) return;
    // Opened while standing at waypoint 2, the platform has reached a waypoint already, but the
    // index matches and it stays on. It switches off once it has reached the next one.
    if (movingPlatform->waypointMover->currentWaypointIndex != lastOpenedWaypointIndex_) SetIsOpened(false);
}

KOVA_TYPE(EnergyBridge, SwitchableMachine) {
    KOVA_FIELDS(bridgeEnd, bridgeBody, bridgeBodyRenderer, bridgeBodyTilingMultiplier, length, activationSound);
    KOVA_METHODS(OnLengthChanged);
}

void EnergyBridge::OnFirstFrame() {
    SwitchableMachine::OnFirstFrame();
    // Repeats the texture in step with the length, so the pattern is not stretched: length 5 at
    // multiplier 2 gives 10.
    bridgeBodyRenderer->material()->textureScale.y = length * bridgeBodyTilingMultiplier;
}

void EnergyBridge::ApplyState() {
    bridgeBody->SetActive(isActivated());
    if (isActivated()) AudioManager::PlaySoundAtPoint(activationSound, position());
}

void EnergyBridge::OnLengthChanged() {
    // Takes the body to be one unit long: at length 5 it is scaled to 5 along its forward axis,
    // and the end piece sits at 5 to meet it.
    bridgeBody->SetLocalScale({1, 1, length});
    bridgeEnd->SetLocalPosition(kForward * length);
}

}  // namespace kova
