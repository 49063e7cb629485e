#pragma once

#include "engine/physics/RigidBody.h"
#include "game/entities/Entity.h"

namespace kova {

/// Something that an `ObjectBreaker` of at least its level breaks on touch.
class IBreakableObject {
public:
    virtual int level() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual void Break(Ref<SceneObject> attacker) = 0;

protected:
    ~IBreakableObject() = default;
};

class BreakableEntity : public Entity, public IBreakableObject {
public:
    static void Describe(TypeBuilder<BreakableEntity>& type);

    ReactionList<> onBroken;
    bool destroyOnBroken = true;

    int level() const override { return level_; }
    void SetLevel(int level) override { level_ = level; }
    void Break(Ref<SceneObject> attacker) override;

private:
    int level_ = 1;
};

/// A zone that breaks the breakable things it touches, if it is strong enough.
class ObjectBreaker : public Component {
public:
    static void Describe(TypeBuilder<ObjectBreaker>& type);

    Event<Collider&> BreakObjectEvent;

    int level = 1;

    void OnZoneEnter(Collider& other) override;
};

/// Scenery that bursts, once, into loose fragments, which are cleared away as they come to rest.
class CrackedObject : public Component {
public:
    static void Describe(TypeBuilder<CrackedObject>& type);

    ReactionList<> onExploded;
    Ref<SceneObject> objectGroup_NormalState;
    Ref<SceneObject> objectGroup_ExplodedState;
    std::vector<Ref<RigidBody>> fragments;
    bool autoDeactivateFragmentsInSleeping = true;
    float sleepThreshold = 0.005f;
    bool forceDeactivateFragments = true;  ///< Those that never settle go after the duration.
    float forceDeactivateFragmentsDuration = 10;
    bool deactivateOnAllFragmentsSlept = true;

    bool isExploded() const { return isExploded_; }

    void Explode(float explosionForce = 0);  ///< From its own position.
    void Explode(float explosionForce, Vec3 explosionPosition, float explosionRadius, float upwardsModifier,
                 ForceMode mode);

    void OnFirstFrame() override;

private:
    void ShowState();
    Routine DeactivateFragmentsInSleeping();

    bool isExploded_ = false;
};

}  // namespace kova
