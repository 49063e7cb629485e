#pragma once

#include "game/level/switching/Switchable.h"

namespace kova {

class Entity;
class ParticleSystem;

/// A jet of fire along its forward axis, which burns the first thing in its way.
class Flamethrower : public SwitchableMachine {
public:
    static void Describe(TypeBuilder<Flamethrower>& type);

    Ref<ParticleSystem> flame;
    float radius = 0.2f;
    float maxDistance = 5;
    LayerMask hitableObjectLayers = LayerMask::All();
    int damage = 1;
    float damageForce = 50;
    bool breakDefense = false;
    float damageInterval = -1;  ///< Real seconds between damaging hits; at 0 or less, every frame.
    Ref<SceneObject> damageEffectTemplate;
    Ref<Entity> ownerEntity;  ///< Is spared, but doesn't count as the attacker.

protected:
    void Tick() override;
    void ApplyState() override;

private:
    void Burn();

    double lastDamageTime_ = 0;
};

struct FlamethrowerPort {
    static void Describe(TypeBuilder<FlamethrowerPort>& type);

    Ref<Flamethrower> flamethrower;
    bool enable = false;
};

/// A fixture with several jets, of which the level keeps some.
class FlameEmitter : public Component {
public:
    static void Describe(TypeBuilder<FlameEmitter>& type);

    std::vector<FlamethrowerPort> flamethrowerPorts;

protected:
    void OnFirstFrame() override;
};

}  // namespace kova
