/*
 * Moves objects without outside control: spinning, tumbling, pulsing in scale, and holding a
 * velocity. All but the last work per frame, while the velocity is set in the physics tick.
 */
#include "game/framework/transforms/AutoMotion.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"

namespace kova {

KOVA_TYPE(AutoRotate, Component) {
    KOVA_FIELDS(angles, unscaledTimeUpdate);
    KOVA_METHODS(SetXRotation, SetYRotation, SetZRotation, SetZeroRotation, SetUnscaledTimeUpdate);
}

KOVA_TYPE(AutoRandomRotate, AutoRotate) {
    KOVA_FIELDS(minAngle, maxAngle, randomInterval);
    KOVA_METHODS(SetRandomRotation);
}

void AutoRandomRotate::Tick() {
    // Turns by the old spin first, so a new draw shows from the next tick. The timer uses the same
    // scaled or unscaled time as the turn.
    AutoRotate::Tick();
    elapsedRandomDuration_ += deltaTime();
    if (elapsedRandomDuration_ <= randomInterval) return;

    SetRandomRotation();
    elapsedRandomDuration_ = 0;
}

void AutoRandomRotate::SetRandomRotation() {
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Random::Range(minAngle, maxAngle);
}

KOVA_TYPE(AutoScaling, Component) {
    KOVA_FIELDS(minScale, maxScale, useCurrentScaleAsMinScale, useCurrentScaleAsMaxScale, scaleSpeed);
}

void AutoScaling::OnFirstFrame() {
    // The working copy changes sign at the limits and leaves the configured speed alone; later
    // edits to `scaleSpeed` are not picked up.
    currentScaleSpeed_ = scaleSpeed;
    if (useCurrentScaleAsMinScale) minScale = object().localScale();
    if (useCurrentScaleAsMaxScale) maxScale = object().localScale();
}

void AutoScaling::Tick() {
    const Vec3 scale = object().localScale();
    for (int axis = 0; axis < 3; ++axis) {
        float& speed = currentScaleSpeed_[axis];
        if (scale[axis] <= minScale[axis]) {
            // Sets the sign rather than flipping it. An axis that overshot 2 to 2.05 may still be
            // above 2 a frame later, and a flip would send it outwards again.
            speed = std::abs(speed);
        } else if (scale[axis] >= maxScale[axis]) {
            speed = -std::abs(speed);
        }
    }
    object().SetLocalScale(scale + currentScaleSpeed_ * Time::delta());
}

KOVA_TYPE(AutoFalling, Component) { KOVA_FIELDS(directionForce, moveImmediately); }

void AutoFalling::OnCreate() { rb_ = Get<RigidBody>(); }

void AutoFalling::PhysicsTick() {
    // Written every physics step, so speed gained from gravity or collisions does not build up.
    if (moveImmediately) rb_->SetVelocity(directionForce);
}

}  // namespace kova
