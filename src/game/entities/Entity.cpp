/*
 * Takes a hit from its arrival to its outcome. ApplyDamage filters it by invulnerability, the
 * one-hit rule and the damage window, takes off defense and lowers the hit points, then ends in
 * Kill or Hurt. Both update the entity's own state before they raise events, so listeners see the
 * new state. The damage window and isHurt both count from lastHurtTime, but each against its own
 * duration. A killed entity ignores further kills until its destroyed flag is cleared, as
 * ResetStats does.
 */
#include "game/entities/Entity.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/entities/Effects.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/effects/ObjectFlasher.h"

namespace kova {
namespace {

// Pushes are given for a single step, so a rigid body needs a much larger force to feel them.
constexpr float kRigidBodyForceScale = 60;

// A mask of all layers covers a hit even when its attacker is unknown. A narrower mask has to
// compare layers, so without an attacker it covers nothing.
bool Covers(LayerMask layers, const Ref<SceneObject>& attacker) {
    return layers == LayerMask::All() || (attacker && layers.Contains(attacker->layer()));
}

}  // namespace

KOVA_ENUM(EntityTag, Untagged, Player, Enemy);
KOVA_ENUM(EntityDamageType, Light, Heavy);
KOVA_ENUM(EntityDestructionMethod, Destroy, Deactivate);

KOVA_TYPE(Entity, Component) {
    KOVA_FIELDS(OnEntityHurt, OnEntityDeath, entityTag, hpMax, defense, radius, hurtEffectTemplate,
                destructionEffectTemplate, destructionEffectOffset, destroyOnKilled, destructionMethod, damageDuration,
                hurtDuration, objectFlasher, mainRenderer, mainCollider, destroyable, infiniteHp, invulnerable,
                invulnerableObjectLayers, ignoreDamageCollision, ignoreDamageCollisionLayers, statusEffectController,
                oneHitDeath, shouldCancelActionByLightDamage, shouldCancelActionByHeavyDamage, attackMultiplier,
                defenseMultiplier, speedMultiplier);
    KOVA_METHODS(Kill, ResetStats, CancelHurt, SetHp, SetInvisible, ShowDestructionEffect);
}

void Entity::OnCreate() {
    SetHp(hpMax);
    initialAttackMultiplier = attackMultiplier;
    initialDefenseMultiplier = defenseMultiplier;
    initialSpeedMultiplier = speedMultiplier;
    rigidbody = Get<RigidBody>();

    if (!statusEffectController) return;
    statusEffectController->EffectAddedEvent.Subscribe(this, &Entity::OnStatusEffectAdded);
    statusEffectController->EffectRemovedEvent.Subscribe(this, &Entity::OnStatusEffectRemoved);
}

void Entity::OnDeactivated() { DisabledEvent(*this); }

// Clamps against the current hpMax, so code that changes both must set hpMax first: with hpMax 10,
// SetHp(15) stores 10.
void Entity::SetHp(int hp) {
    hp_ = Clamp(hp, 0, hpMax);
    HPUpdatedEvent(hp_);
}

// Rounded to whole points: defense 3 with a multiplier of 1.4 gives 4.2, which counts as 4.
int Entity::finalDefense() const { return RoundToInt(float(defense) * defenseMultiplier); }

bool Entity::isHurt() const { return Time::unscaledNow() - lastHurtTime <= currentHurtDuration_; }

bool Entity::isImmobilize() const {
    return statusEffectController && (statusEffectController->HasEffect<StatusEffect_Stun>() ||
                                      statusEffectController->HasEffect<StatusEffect_Paralyze>());
}

bool Entity::IsRendererVisible() const { return mainRenderer && mainRenderer->isVisible(); }

void Entity::ApplyDamage(const Damage& damage) {
    if (IsInvulnerableTo(damage.attacker)) return;
    // Comes before the damage window and defense, so even a hit that would take no points kills.
    if (oneHitDeath) return Kill();
    if (Time::unscaledNow() - lastHurtTime < damageDuration) return;

    // With a final defense of 3, a hit of 5 takes 2 points, and one of 3 takes none and causes no
    // hurt. Breaking defense takes the full amount.
    const int loss = damage.breakDefense ? damage.amount : damage.amount - finalDefense();
    if (loss < 1) return;
    // Infinite health only skips the loss; the hurt, its effects and the push still follow.
    if (!infiniteHp) SetHp(hp_ - loss);
    if (hp_ <= 0) return Kill();

    const bool shouldCancelAction = ShouldCancelActionByDamage(damage.type);
    Hurt(damage.attacker, damage.hitPosition, shouldCancelAction, damage.hurtDuration.value_or(hurtDuration));
    if (!shouldCancelAction) return;

    // The old speed goes first, so that the push starts from rest and isn't added to the movement
    // it interrupts.
    StopVelocity();
    if (damage.force != kZero) AddForce(damage.force, damage.forceMode);
}

bool Entity::IsInvulnerableTo(const Ref<Entity>& attacker) const {
    return invulnerable && Covers(invulnerableObjectLayers, attacker ? &attacker->object() : nullptr);
}

bool Entity::ShouldIgnoreDamageCollision(const Ref<SceneObject>& attacker) const {
    return ignoreDamageCollision && Covers(ignoreDamageCollisionLayers, attacker);
}

bool Entity::ShouldCancelActionByDamage(EntityDamageType damageType) const {
    return damageType == EntityDamageType::Heavy ? shouldCancelActionByHeavyDamage : shouldCancelActionByLightDamage;
}

void Entity::Hurt(Ref<Entity> attacker, Vec3 hitPosition, bool shouldCancelAction, float duration) {
    currentHurtDuration_ = duration;
    // Written before OnHurt, so a listener that calls CancelHurt isn't overruled afterwards.
    lastHurtTime = Time::unscaledNow();
    lastHitPosition = hitPosition;
    OnHurt(attacker, shouldCancelAction);
    SpawnEffect(hurtEffectTemplate, hitPosition);
    if (objectFlasher) objectFlasher->Flash();
}

void Entity::Hurt(Ref<Entity> attacker, Vec3 hitPosition, EntityDamageType damageType, std::optional<float> duration) {
    Hurt(attacker, hitPosition, ShouldCancelActionByDamage(damageType), duration.value_or(hurtDuration));
}

// Moves the last hurt to before the clock's start: at time 30 the elapsed time becomes 31, well
// past a duration of 0.2.
void Entity::CancelHurt() { lastHurtTime = -1; }

void Entity::OpenDamageWindow() {
    lastHurtTime = Time::unscaledNow();
    // Elapsed time is never below zero, so a negative duration makes isHurt false at once while
    // the window still runs.
    currentHurtDuration_ = -1;
}

void Entity::OnHurt(Ref<Entity> attacker, bool) {
    HurtEvent(*this, attacker);
    OnEntityHurt();
    if (statusEffectController) statusEffectController->RemoveEffectsOnHurt();
}

void Entity::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    if (!destroyable || isDestroyed_) return;

    // Set before any event is raised, so a listener that calls Kill again returns at the check
    // above.
    isDestroyed_ = true;
    SetHp(0);
    // Shown while the object is still in play, because the effect takes its place from the
    // entity's position.
    if (showDestructionEffect) ShowDestructionEffect();
    if (destroyOnKilled && destructionMethod == EntityDestructionMethod::Deactivate) object().SetActive(false);
    if (destroyOnKilled && destructionMethod == EntityDestructionMethod::Destroy) Pool::Recycle(object());
    OnKilled(attacker);
}

Ref<SceneObject> Entity::ShowDestructionEffect() {
    return SpawnEffect(destructionEffectTemplate, position() + destructionEffectOffset);
}

void Entity::OnKilled(Ref<Entity> attacker) {
    DeathEvent(*this, attacker);
    OnEntityDeath();
    if (statusEffectController) statusEffectController->ClearAll();
}

// Skips ApplyDamage, so neither invulnerability nor infinite health prevents this death; only
// `destroyable` can.
void Entity::OnEnterPit() { Kill(); }

void Entity::OnDamagePassedBy(Ref<Entity> attacker) { DamagePassedByEvent(*this, attacker); }

void Entity::OnDamageBlocked(Ref<Entity> attacker) { DamageBlockedEvent(*this, attacker); }

// Makes the entity killable again at full health. It doesn't reactivate the object or restore the
// multipliers.
void Entity::ResetStats() {
    isDestroyed_ = false;
    SetHp(hpMax);
}

void Entity::CopyStats(const Entity& other) {
    // Must precede SetHp: copying 15 of 20 onto an entity with a maximum of 10 would otherwise
    // store 10.
    hpMax = other.hpMax;
    SetHp(other.hp_);
    defense = other.defense;
    isDestroyed_ = other.isDestroyed_;
}

bool Entity::HasDynamicBody() const { return rigidbody && !rigidbody->isKinematic(); }

Vec3 Entity::velocity() const { return rigidbody ? rigidbody->velocity() : kZero; }

void Entity::SetVelocity(Vec3 velocity) {
    if (rigidbody) rigidbody->SetVelocity(velocity);
}

void Entity::AddForce(Vec3 force, ForceMode mode) {
    if (HasDynamicBody()) rigidbody->AddForce(force * kRigidBodyForceScale, mode);
}

// Stops spin as well as movement, whereas StopVelocity leaves the spin alone.
void Entity::CancelForce() {
    if (!HasDynamicBody()) return;

    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
}

void Entity::StopVelocity() {
    if (HasDynamicBody()) rigidbody->SetVelocity(kZero);
}

void Entity::SetPosition(Vec3 position) { object().SetPosition(position); }

void Entity::SetRotation(Quat rotation) { object().SetRotation(rotation); }

KOVA_TYPE(EntityGroup, Component) { KOVA_FIELDS(entities); }

}  // namespace kova
