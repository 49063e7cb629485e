#pragma once

#include "game/level/switching/Switchable.h"

namespace kova {

class DamageTrigger;
class ParticleSystem;

/// The zone under a drop. A hero who can afford the fall respawns; anything else meets its own end.
class Pit : public Component {
public:
    static void Describe(TypeBuilder<Pit>& type);

    int playerDamage = 2;

protected:
    void OnZoneEnter(Collider& other) override;
};

/// Kills any entity that enters it.
class DeadTrigger : public Component {
protected:
    void OnZoneEnter(Collider& other) override;
};

/// Hurts whoever steps on it, once for each step, and throws them back from its middle.
class ElectricFloor : public Component {
public:
    static void Describe(TypeBuilder<ElectricFloor>& type);

    int damage = 1;
    float damageForce = 100;
    Ref<SceneObject> damageEffectTemplate;

protected:
    void OnZoneEnter(Collider& other) override;
};

/// Its entity can walk on electric floors.
class ElectricFloorProtector : public Component {};

/// A vent that scalds while it blows.
class Steam : public SwitchableMachine {
public:
    static void Describe(TypeBuilder<Steam>& type);

    Ref<ParticleSystem> steamEffect;
    Ref<DamageTrigger> damageTrigger;

protected:
    void ApplyState() override;
};

}  // namespace kova
