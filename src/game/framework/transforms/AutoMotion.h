#pragma once

#include "engine/scene/Component.h"

namespace kova {

class RigidBody;

/// Spins its object about its own axes.
class AutoRotate : public Component {
public:
    static void Describe(TypeBuilder<AutoRotate>& type);

    Vec3 angles;  ///< Degrees a second.
    bool unscaledTimeUpdate = false;

    void SetXRotation(float speed) { angles.x = speed; }
    void SetYRotation(float speed) { angles.y = speed; }
    void SetZRotation(float speed) { angles.z = speed; }
    void SetZeroRotation() { angles = kZero; }
    void SetUnscaledTimeUpdate(bool isUnscaled) { unscaledTimeUpdate = isUnscaled; }

protected:
    void Tick() override { object().Turn(angles * deltaTime()); }
    float deltaTime() const { return unscaledTimeUpdate ? Time::unscaledDelta() : Time::delta(); }
};

/// Tumbles: draws a new spin every so often.
class AutoRandomRotate : public AutoRotate {
public:
    static void Describe(TypeBuilder<AutoRandomRotate>& type);

    float minAngle = 0;
    float maxAngle = 0;
    float randomInterval = 1;

    void SetRandomRotation();

private:
    void Tick() override;

    float elapsedRandomDuration_ = 0;
};

/// Swells and shrinks between two scales, each axis on its own.
class AutoScaling : public Component {
public:
    static void Describe(TypeBuilder<AutoScaling>& type);

    Vec3 minScale;
    Vec3 maxScale;
    bool useCurrentScaleAsMinScale = false;
    bool useCurrentScaleAsMaxScale = false;
    Vec3 scaleSpeed;

private:
    void OnFirstFrame() override;
    void Tick() override;

    Vec3 currentScaleSpeed_;
};

/// Holds its rigid body at one velocity.
class AutoFalling : public Component {
public:
    static void Describe(TypeBuilder<AutoFalling>& type);

    Vec3 directionForce;  ///< The velocity.
    bool moveImmediately = false;

private:
    void OnCreate() override;
    void PhysicsTick() override;

    Ref<RigidBody> rb_;
};

}  // namespace kova
