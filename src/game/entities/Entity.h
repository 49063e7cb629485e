#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

namespace kova {

class Entity;
class ObjectFlasher;
class Renderer;
class StatusEffect;
class StatusEffectController;

/// The side an entity is on. Hit sources leave their own side alone.
enum class EntityTag { Untagged, Player, Enemy };

enum class EntityDamageType { Light, Heavy };

enum class EntityDestructionMethod {
    Destroy,  ///< Back to the pool.
    Deactivate,
};

/// One hit on its way to an entity: `target->ApplyDamage({2, position(), owner})`.
struct Damage {
    int amount = 0;
    Vec3 hitPosition;
    Ref<Entity> attacker;
    bool breakDefense = false;
    std::optional<float> hurtDuration;  ///< The target's own when left out.
    EntityDamageType type = EntityDamageType::Light;
    Vec3 force;  ///< Only pushes a target whose action the hit cancels.
    ForceMode forceMode = ForceMode::Force;
};

/// Anything in a level that can be hurt or killed. Every source of damage goes through `ApplyDamage`.
/// Hurt and the damage window count real time, so they run out during a pause.
class Entity : public Component {
public:
    static void Describe(TypeBuilder<Entity>& type);

    /// The entity it happened to, and the attacker if one is known.
    using DamagedEvent = Event<Entity&, Ref<Entity>>;

    DamagedEvent HurtEvent;
    DamagedEvent DeathEvent;  ///< A death by damage names no attacker.
    DamagedEvent DamagePassedByEvent;
    DamagedEvent DamageBlockedEvent;
    Event<Entity&> DisabledEvent;
    Event<int> HPUpdatedEvent;  ///< On every `SetHp`, changed or not.
    ReactionList<> OnEntityHurt;
    ReactionList<> OnEntityDeath;

    EntityTag entityTag = EntityTag::Untagged;
    int hpMax = 10;
    int defense = 1;
    float radius = 0.5f;  ///< How much room others leave it.
    Ref<SceneObject> hurtEffectTemplate;
    Ref<SceneObject> destructionEffectTemplate;
    Vec3 destructionEffectOffset;
    bool destroyOnKilled = true;
    EntityDestructionMethod destructionMethod = EntityDestructionMethod::Destroy;
    float damageDuration = 0.2f;  ///< How long after a hurt further damage is ignored.
    float hurtDuration = 0.2f;
    Ref<ObjectFlasher> objectFlasher;
    Ref<Renderer> mainRenderer;
    Ref<Collider> mainCollider;
    bool destroyable = true;
    bool infiniteHp = false;
    bool invulnerable = false;  ///< Only to attackers on `invulnerableObjectLayers`.
    LayerMask invulnerableObjectLayers;
    bool ignoreDamageCollision = false;  ///< Attacks from `ignoreDamageCollisionLayers` pass through it.
    LayerMask ignoreDamageCollisionLayers;
    Ref<StatusEffectController> statusEffectController;
    bool oneHitDeath = false;
    bool shouldCancelActionByLightDamage = true;
    bool shouldCancelActionByHeavyDamage = true;
    float attackMultiplier = 1;
    float defenseMultiplier = 1;
    float speedMultiplier = 1;

    // The multipliers it was created with, which boosts go back to.
    float initialAttackMultiplier = 1;
    float initialDefenseMultiplier = 1;
    float initialSpeedMultiplier = 1;

    Ref<RigidBody> rigidbody;  ///< Found at creation; may be none.
    double lastHurtTime = 0;   ///< Unscaled.
    Vec3 lastHitPosition;      ///< Where the last hurt landed.

    int hp() const { return hp_; }
    void SetHp(int hp);  ///< Clamped to 0..`hpMax`.
    int finalDefense() const;
    virtual bool isHurt() const;
    bool isImmobilize() const;  ///< Stunned or paralysed.
    bool isDestroyed() const { return isDestroyed_; }
    void SetIsDestroyed(bool isDestroyed) { isDestroyed_ = isDestroyed; }
    bool invisible() const { return invisible_; }  ///< Hidden from enemies and from lock-on.
    void SetInvisible(bool invisible) { invisible_ = invisible; }
    virtual bool isGrounded() const { return isGrounded_; }
    virtual void SetIsGrounded(bool isGrounded) { isGrounded_ = isGrounded; }
    virtual Vec3 velocity() const;
    virtual void SetVelocity(Vec3 velocity);
    virtual bool IsRendererVisible() const;

    // Damage

    virtual void ApplyDamage(const Damage& damage);
    /// Hit sources ask this first, and call `OnDamagePassedBy` in place of `ApplyDamage` when it holds.
    bool ShouldIgnoreDamageCollision(const Ref<SceneObject>& attacker) const;
    virtual bool ShouldCancelActionByDamage(EntityDamageType damageType) const;
    /// True for armour that turns a blow's damage aside but not the ailments it carries.
    virtual bool TakesAilmentsUnhurt() const { return false; }
    virtual void Hurt(Ref<Entity> attacker, Vec3 hitPosition, bool shouldCancelAction, float duration);
    /// Hurts without taking hit points.
    void Hurt(Ref<Entity> attacker, Vec3 hitPosition, EntityDamageType damageType, std::optional<float> duration = {});
    void CancelHurt();  ///< Also ends the damage window.
    /// Starts the damage window as a hurt does, without the hurt: for `damageDuration` nothing can take health.
    void OpenDamageWindow();

    // Death

    /// Overrides repeat these defaults.
    virtual void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true);
    virtual Ref<SceneObject> ShowDestructionEffect();
    virtual void ResetStats();
    virtual void CopyStats(const Entity& other);

    // Motion

    virtual void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    virtual void CancelForce();
    virtual void StopVelocity();
    virtual void SetPosition(Vec3 position);
    virtual void SetRotation(Quat rotation);

    virtual void OnEnterPit();
    virtual void OnDamagePassedBy(Ref<Entity> attacker);
    virtual void OnDamageBlocked(Ref<Entity> attacker);

protected:
    void OnCreate() override;
    void OnDeactivated() override;

    virtual void OnHurt(Ref<Entity> attacker, bool shouldCancelAction);
    virtual void OnKilled(Ref<Entity> attacker);  ///< Its object may already be inactive.
    virtual void OnStatusEffectAdded(StatusEffect& /*effect*/) {}
    virtual void OnStatusEffectRemoved(StatusEffect& /*effect*/) {}

private:
    bool IsInvulnerableTo(const Ref<Entity>& attacker) const;
    bool HasDynamicBody() const;

    int hp_ = 0;
    float currentHurtDuration_ = 0;
    bool isGrounded_ = false;
    bool isDestroyed_ = false;
    bool invisible_ = false;
};

/// A designer's list of entities that belong together.
class EntityGroup : public Component {
public:
    static void Describe(TypeBuilder<EntityGroup>& type);

    std::vector<Ref<Entity>> entities;
};

}  // namespace kova
