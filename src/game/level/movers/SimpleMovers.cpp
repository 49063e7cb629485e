/*
 * Turns, drops, swings and rocks level pieces, some by tween and some frame by frame. The bridge
 * and the turntable rotate themselves and then pass the same step to the inherited TurnPassengers,
 * so their riders keep up. SimpleMover and RockingShipMovement measure a start pose on their first
 * frame and move relative to it. FloatingPlatform runs one chained routine from the first step on
 * it until it is solid again.
 */
#include "game/level/movers/SimpleMovers.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/time/GameTime.h"
#include "game/level/hazards/Blower.h"

namespace kova {

KOVA_TYPE(RotatingBridge, ObjectCarrier) {
    KOVA_FIELDS(rotationDuration, rotationAngle);
    KOVA_METHODS(Rotate_Clockwise, Rotate_Counterclockwise);
}

Routine RotatingBridge::Rotate(float angle, float /*duration*/) {
    // Held until the tween ends, so a second request cannot start a rival tween from a half-turned
    // pose.
    if (std::exchange(isRotating, true)) co_return;

    // Must be set before the tween starts, because the first update measures its step from here.
    // From 30 degrees with an angle of 90, the target is 120.
    previousAngles_ = object().eulerAngles();
    co_await Tween::Rotate(object(), Euler(previousAngles_ + kUp * angle), rotationDuration)
        .OnUpdate(this, &RotatingBridge::OnRotationUpdate);
    isRotating = false;
}

void RotatingBridge::OnRotationUpdate() {
    const Vec3 angles = object().eulerAngles();
    TurnPassengers(kUp, angles.y - std::exchange(previousAngles_, angles).y);
}

KOVA_TYPE(RotatingPlatform, ObjectCarrier) { KOVA_FIELDS(autoRotate, axis, angle); }

void RotatingPlatform::Tick() {
    if (!autoRotate) return;

    const float degrees = angle * GameTime::deltaTime();
    object().SetLocalRotation(object().localRotation() * AngleAxis(degrees, axis));
    TurnPassengers(axis, degrees);
}

KOVA_TYPE(FloatingPlatform, Component) {
    KOVA_FIELDS(platform, platformRenderer, deactivateDuration, rendererFlashLoops, reactivateDuration,
                reactivateFadeDuration);
    KOVA_METHODS(Crack);
}

void FloatingPlatform::OnZoneEnter(Collider& other) {
    if (other.Get<PlayerEntity>()) Crack();
}

void FloatingPlatform::Crack() {
    if (!isDeactivating_) Start(StartDeactivating());
}

Routine FloatingPlatform::StartDeactivating() {
    isDeactivating_ = true;
    // Each loop is one fade: 6 loops of 1 second blink for 6 seconds and end opaque, while an odd
    // count ends at alpha 0. The fade to 1 in StartReactivating leaves it opaque either way.
    co_await Tween::Fade(platformRenderer->material(), 0, deactivateDuration)
        .Eased(Ease::Linear)
        .Looped(rendererFlashLoops, LoopStyle::BackAndForth);
    platform->SetActive(false);
    co_await StartReactivating();
}

Routine FloatingPlatform::StartReactivating() {
    co_await Seconds(reactivateDuration);
    platform->SetActive(true);
    co_await Tween::Fade(platformRenderer->material(), 1, reactivateFadeDuration);
    // Cleared last, so steps taken during the wait or the fade-in are ignored, not queued.
    isDeactivating_ = false;
}

KOVA_TYPE(SimpleMover, Component) { KOVA_FIELDS(offset, duration, t, ease); }

void SimpleMover::OnFirstFrame() {
    tween_ = Tween::MoveLocal(object(), object().localPosition() + offset, duration)
                 .Eased(ease)
                 .Looped(Tween::kForever, LoopStyle::BackAndForth);
    // The clamp keeps the start within the first pass: t = 0.5 with a duration of 0.5 begins 0.25
    // seconds in, halfway out.
    tween_.JumpTo(duration * Clamp01(t));
}

KOVA_TYPE(RockingShipMovement, Component) {
    KOVA_FIELDS(bobbingMultiplier, bobbingSpeedMultiplier, rollSpeedMultiplier, sideRollAngleMultiplier,
                frontRollAngleMultiplier, bobUpDown, rollSideToSide, rollFrontToBack);
    KOVA_METHODS(Reset);
}

void RockingShipMovement::OnFirstFrame() {
    originalY_ = position().y;
    startRotation_ = rotation();
}

void RockingShipMovement::Tick() {
    elapsedTime_ += GameTime::deltaTime();
    if (bobUpDown) {
        const float bob = std::sin(elapsedTime_ * bobbingSpeedMultiplier) * bobbingMultiplier;
        // Set from the stored height, not added to the current one, so the bob cannot drift; x and
        // z stay free for other movement.
        object().SetPosition(WithY(position(), originalY_ + bob));
    }
    if (!rollSideToSide && !rollFrontToBack) return;

    // Both rolls share this one wave and so peak together. At 0.4 radians a second a full swing
    // takes about 15.7 seconds.
    const float swell = std::sin(elapsedTime_ * rollSpeedMultiplier);
    const Quat sideTurn = AngleAxis(rollSideToSide ? swell * sideRollAngleMultiplier : 0, kForward);
    const Quat frontTurn = AngleAxis(rollFrontToBack ? swell * frontRollAngleMultiplier : 0, kLeft);
    object().SetRotation(startRotation_ * sideTurn * frontTurn);
}

KOVA_TYPE(RockingMovementForceSimulation, Component) { KOVA_FIELDS(blower); }

void RockingMovementForceSimulation::Tick() {
    const bool isHigh = position().y > initialHeight_;
    // The blower is told only when the deck crosses its starting height, not on each frame.
    if (std::exchange(isActivated_, isHigh) != isHigh) blower->SetIsActivated(isHigh);
}

}  // namespace kova
