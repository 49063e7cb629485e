#pragma once

#include "engine/physics/RigidBody.h"
#include "game/entities/Entity.h"
#include "game/entities/status/StatusEffectTypes.h"

namespace kova {

class TimeScaleController;

/// Any moving shot. It is an entity, so shields and hazards can kill it, and killing it returns it to its pool.
/// A reused one keeps its life, velocity, owner and tag: whoever fires it sets those.
class Projectile : public Entity {
public:
    static void Describe(TypeBuilder<Projectile>& type);

    Event<Entity&> HitTargetEvent;  ///< Whether or not the hit did damage.

    bool autoDestroy = true;
    float life = 1;
    int damage = 1;
    Vec3 damageForce{0, 0, 10};  ///< Only its length counts.
    ForceMode forceMode = ForceMode::Force;
    bool forceDirectionFollowVelocity = true;
    bool breakDefense = false;
    bool ignoreDamageForceY = false;
    bool destroyOnHit = true;
    Ref<SceneObject> hitEffectTemplate;
    bool spawnHitEffectOnTarget = false;
    bool dontHitProjectileFromSameOwner = true;
    bool autoMove = false;
    Ref<Entity> ownerEntity;
    std::vector<StatusAilmentType> statusAilments;
    float statusAilmentDuration = 1;

    int finalDamage() const;
    Vec3 velocity() const override { return velocity_; }  ///< On a template, its length is the shot's speed.
    void SetVelocity(Vec3 velocity) override { velocity_ = velocity; }

    /// Faces `direction` and flies that way at the speed it has.
    void HeadAlong(Vec3 direction);
    /// Scales `damageForce` for the rest of this flight only.
    void WeakenPush(float factor);

    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;

    /// The rules of a hit: who is damaged, who is pushed, and whether the shot ends.
    virtual void TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider);

    void OnFirstFrame() override;
    void OnDeactivated() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override { TriggerEnter(other, true); }

protected:
    /// False once it has died, although the pool has already refilled its health.
    bool isInFlight() const { return object().isActiveInScene() && hp() > 0; }
    float elapsedTime() const { return elapsedTime_; }
    float deltaTime() const { return deltaTime_; }
    void RestartLife() { elapsedTime_ = 0; }

    /// Counts this frame off its life, and says whether it flies on.
    bool Age();

    virtual void ApplyStatusAilmentsToTarget(Entity& otherEntity);
    virtual void OnHitTarget(Entity& otherEntity);

    /// A shot without damage causes no hurt by the usual rules; those that should still stagger ask this.
    bool ShouldStagger(const Entity& target) const;

private:
    bool PassesThrough(Entity& target);
    void Strike(Entity& target);

    Vec3 velocity_;
    std::optional<Vec3> designedDamageForce_;
    float elapsedTime_ = 0;
    float deltaTime_ = 0;
    Ref<TimeScaleController> timeScaleController_;
};

}  // namespace kova
