#pragma once

#include "game/entities/Entity.h"

namespace kova {

class EntityValidator;

/// Something that a blast sets off instead of damaging.
class IExplosible {
public:
    virtual void Explode() = 0;

protected:
    ~IExplosible() = default;
};

/// A blast that goes off shortly after it appears, which gives its spawner time to set it up.
/// Something else on its template must recycle it.
class ExplosionObject : public Component {
public:
    static void Describe(TypeBuilder<ExplosionObject>& type);

    Ref<Entity> ownerEntity;
    bool shouldDamageOwnerEntity = true;
    LayerMask explosionTargetLayers = LayerMask::All();
    float explosionRadius = 3;
    int explosionDamage = 3;
    bool breakDefense = true;
    float explosionForce = 500;
    float explosionDelay = 0.1f;

    bool isExploded() const { return isExploded_; }

    void Explode();

    void OnActivated() override;
    void OnFirstFrame() override;

private:
    Routine DelayExplode();
    bool CanDamage(Entity& entity) const;

    Ref<EntityValidator> entityValidator_;
    bool isExploded_ = false;
};

/// Dies when a blast reaches it. With an explosion as its destruction effect, it passes the blast on.
class ExplosibleEntity : public Entity, public IExplosible {
public:
    static void Describe(TypeBuilder<ExplosibleEntity>& type);

    void Explode() override { Kill(); }
};

/// A zone that defuses the props that enter it: they later die without any effect.
class ExplosionRemover : public Component {
public:
    void OnZoneEnter(Collider& other) override;
};

/// A zone that sets off whatever explosible thing enters it.
class ExplosiveObjectDetonator : public Component {
public:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
