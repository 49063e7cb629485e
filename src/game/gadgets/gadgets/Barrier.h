#pragma once

#include "engine/tween/Tween.h"
#include "game/entities/Entity.h"

namespace kova {

class ParticleSystem;

/// A bubble that repels entities of other sides and takes their shots.
class Barrier : public Entity {
public:
    static void Describe(TypeBuilder<Barrier>& type);

    Event<Entity&> HitEntityEvent;  ///< With each shot it stops.

    float repelForce = 100;
    float impactPower = 0.4f;  ///< What its material's "_ImpactPower" flashes to.
    float impactDuration = 0.1f;
    Ref<ParticleSystem> impactEffect;

    virtual bool canHit() const { return canHit_; }
    virtual void SetCanHit(bool canHit) { canHit_ = canHit; }

    void OnZoneEnter(Collider& other) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;

private:
    bool canHit_ = true;
    Tween impactFlash_;
};

/// Destroys its object some time after each activation.
class BarrierTimer : public Component {
public:
    static void Describe(TypeBuilder<BarrierTimer>& type);

    float duration = 20;

    void OnActivated() override { elapsedTime_ = 0; }
    void Tick() override;

private:
    float elapsedTime_ = 0;
};

}  // namespace kova
