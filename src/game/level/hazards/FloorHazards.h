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
    /// Optional. Spawned where a hero falls in, so that a fall into lava shows what it costs there and then, not only
    /// when the hero stands up again at the checkpoint.
    Ref<SceneObject> fallEffectTemplate;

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

/// The steam of one hall on a plant's main, which runs through a chain of valves: the hall is clear only while the
/// valve on its way in is open and the one on its way out is still shut. So each valve a hero turns clears the hall
/// ahead of it and sends the steam back into the hall behind, and turning it back trades them again.
class SteamHall : public Component {
public:
    static void Describe(TypeBuilder<SteamHall>& type);

    Ref<Steam> steam;
    Ref<SwitchableObject> inlet;
    Ref<SwitchableObject> outlet;  ///< None for the last hall of a chain.

    bool isClear() const;

protected:
    void OnFirstFrame() override;

private:
    void Apply();
};

}  // namespace kova
