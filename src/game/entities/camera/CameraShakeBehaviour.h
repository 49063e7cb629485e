#pragma once

#include "engine/scene/Component.h"
#include "game/entities/camera/CameraShakeSettings.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class Entity;
class Projectile;

/// Shakes the main camera when asked to.
class CameraShakeBehaviour : public Component {
public:
    static void Describe(TypeBuilder<CameraShakeBehaviour>& type);

    CameraShakeSettings settings;

    void Shake();
};

class CameraShakeOnActivated : public CameraShakeBehaviour {
protected:
    void OnActivated() override { Shake(); }
};

/// Disable it to keep the camera still.
class CameraShakeOnEntityHurt : public CameraShakeBehaviour {
public:
    static void Describe(TypeBuilder<CameraShakeOnEntityHurt>& type);

    Ref<Entity> entity;

protected:
    void OnCreate() override;

private:
    void OnHurt();
};

class CameraShakeOnProjectileHitTarget : public CameraShakeBehaviour {
public:
    static void Describe(TypeBuilder<CameraShakeOnProjectileHitTarget>& type);

    Ref<Projectile> projectile;
    bool shakeIfTargetIsHurt = true;  ///< Only then.

protected:
    void OnCreate() override;

private:
    void OnHitTarget(Entity& target);
};

class CameraShakeOnVisible : public CameraShakeBehaviour {
public:
    static void Describe(TypeBuilder<CameraShakeOnVisible>& type);

    bool shakeOnce = true;  ///< Per activation.

protected:
    void OnBecameVisible() override;
    void OnDeactivated() override { shook_ = false; }

private:
    bool shook_ = false;
};

/// Shakes the main camera differently each time.
class CameraShakeRandom : public Component {
public:
    static void Describe(TypeBuilder<CameraShakeRandom>& type);

    FloatRange duration;
    FloatRange strength;
    IntRange vibrato;
    bool isIndependentUpdate = false;
    CameraShakeSettings settings;  ///< Those of the next shake.

    void Shake();

protected:
    void OnFirstFrame() override;

private:
    void DrawSettings();
};

/// Shakes any object as the camera would shake.
class TransformShaker : public Component {
public:
    static void Describe(TypeBuilder<TransformShaker>& type);

    CameraShakeSettings settings;

    void Shake(Ref<SceneObject> targetTransform = {});  ///< Its own object by default.
};

/// Shakes an object at full strength, whatever the global multipliers.
class ShakeTargetOnActivated : public Component {
public:
    static void Describe(TypeBuilder<ShakeTargetOnActivated>& type);

    Ref<SceneObject> target;
    CameraShakeSettings settings;

    void Shake() { settings.Shake(target); }

protected:
    void OnActivated() override { Shake(); }
};

}  // namespace kova
