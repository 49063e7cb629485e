#pragma once

#include "engine/tween/Tween.h"
#include "game/level/movers/ObjectCarrier.h"

namespace kova {

class Blower;
class Renderer;

/// Swings about the vertical on request, with whoever is on it.
class RotatingBridge : public ObjectCarrier {
public:
    static void Describe(TypeBuilder<RotatingBridge>& type);

    float rotationDuration = 1;
    float rotationAngle = 90;

    bool isRotating = false;  ///< Requests are dropped meanwhile.

    Routine Rotate(float angle, float duration);  ///< Always takes `rotationDuration`.
    Routine Rotate_Clockwise() { return Rotate(rotationAngle, rotationDuration); }
    Routine Rotate_Counterclockwise() { return Rotate(-rotationAngle, rotationDuration); }

private:
    void OnRotationUpdate();

    Vec3 previousAngles_;
};

/// A turntable.
class RotatingPlatform : public ObjectCarrier {
public:
    static void Describe(TypeBuilder<RotatingPlatform>& type);

    bool autoRotate = true;
    Vec3 axis;        ///< Local for the platform, but in the world for its passengers.
    float angle = 0;  ///< Degrees a second.

protected:
    void Tick() override;
};

/// The zone over a platform that flickers once a hero has stepped on it, vanishes, and comes back.
class FloatingPlatform : public Component {
public:
    static void Describe(TypeBuilder<FloatingPlatform>& type);

    Ref<SceneObject> platform;
    Ref<Renderer> platformRenderer;
    float deactivateDuration = 1;  ///< Of one fade, out or in.
    int rendererFlashLoops = 6;    ///< How many of those.
    float reactivateDuration = 2;
    float reactivateFadeDuration = 0.3f;

    Routine StartDeactivating();
    Routine StartReactivating();
    /// Drops the platform as a step on it would, unless it is dropping already: for a reaction from elsewhere.
    void Crack();

protected:
    void OnZoneEnter(Collider& other) override;

private:
    bool isDeactivating_ = false;
};

/// Swings its object to and fro for ever. Disable it to hold the object still.
class SimpleMover : public Component {
public:
    static void Describe(TypeBuilder<SimpleMover>& type);

    Vec3 offset;            ///< In its parent's frame.
    float duration = 0.5f;  ///< One way.
    float t = 0;            ///< How far along it starts, 0..1.
    Ease ease = Ease::Linear;

protected:
    void OnFirstFrame() override;
    void OnActivated() override { tween_.Resume(); }
    void OnDeactivated() override { tween_.Pause(); }

private:
    Tween tween_;
};

/// Bobs and rolls its object as if it lay in a swell. Speeds are radians a second, and angles degrees.
class RockingShipMovement : public Component {
public:
    static void Describe(TypeBuilder<RockingShipMovement>& type);

    float bobbingMultiplier = 0.5f;
    float bobbingSpeedMultiplier = 1;
    float rollSpeedMultiplier = 0.4f;
    float sideRollAngleMultiplier = 10;
    float frontRollAngleMultiplier = 2;
    bool bobUpDown = false;
    bool rollSideToSide = false;
    bool rollFrontToBack = false;

    void Reset() { elapsedTime_ = 0; }

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    Quat startRotation_;
    float originalY_ = 0;
    float elapsedTime_ = 0;
};

/// Makes a rocking deck felt: it runs a blower for as long as its object is above where it started.
class RockingMovementForceSimulation : public Component {
public:
    static void Describe(TypeBuilder<RockingMovementForceSimulation>& type);

    Ref<Blower> blower;

protected:
    void OnFirstFrame() override { initialHeight_ = position().y; }
    void Tick() override;

private:
    float initialHeight_ = 0;
    bool isActivated_ = false;
};

}  // namespace kova
