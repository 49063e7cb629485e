#pragma once

#include "game/entities/Entity.h"
#include "game/gadgets/projectiles/YoyoBall.h"

namespace kova {

class GenericEnemy;
class PlayerCharacterController;
class ZKCompanionBehaviour;
class ZKWeapon;

/// Joren's robot. On an attack run it is a shot that steers its own character mover out and back; the rest of the
/// time its companion behaviour walks it. Leave `destroyable` off: a run ends with a `Kill` that it must survive.
class ZKRobot : public ReturningProjectile {
public:
    static void Describe(TypeBuilder<ZKRobot>& type);

    Ref<Entity> originalOwnerEntity;
    Ref<SceneObject> decoyBarrier;
    EntityDamageType damageType = EntityDamageType::Light;  ///< Of the hurt it causes when it has no damage.
    float stuckRange = 0.05f;  ///< It is stuck when a frame changes its squared distance to the goal by less.
    bool attackMode = false;
    bool decoyMode = false;

    void Initialize(Ref<Entity> owner, Ref<ZKWeapon> ownerWeapon, Vec3 throwTargetPosition);
    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;
    void TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider) override;

    void OnCreate() override;
    void OnActivated() override;
    void Tick() override;

protected:
    void OnHitTarget(Entity& otherEntity) override;

private:
    void Run();
    void OnCompanionDeath();

    Ref<ZKCompanionBehaviour> ZKCompanion_;
    Ref<PlayerCharacterController> playerCharacterController_;
    float previousMagnitude_ = 0;
    float originalFaceRotationSpeed_ = 0;
    bool hittedEnemy_ = false;
    bool authoredDestroyable_ = false;
};

/// The decoy's lure: enemies that enter this zone forget their target and fix on the robot.
class ZKCollisionDetection : public Component {
public:
    static void Describe(TypeBuilder<ZKCollisionDetection>& type);

    Ref<ZKRobot> robot;

    void ReleaseEnemies();

    void OnZoneEnter(Collider& other) override;

private:
    Routine TurnToRobot(Ref<GenericEnemy> enemy);

    std::vector<Ref<GenericEnemy>> enemiesDetected_;
};

}  // namespace kova
