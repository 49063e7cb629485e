/*
 * Carries a shot through its flight, which ends in `Kill` whether its life runs out or it hits
 * something. Each tick ages the shot and, with `autoMove`, moves it; subclasses with a flight of
 * their own build on `Age` and the frame time it stores. Contacts arrive in `TriggerEnter`, which
 * drops whatever the shot passes through and hands foes to `Strike` for damage, push and ailments.
 * Deactivation restores the lifetime, stats and push for the next flight.
 */
#include "game/gadgets/projectiles/Projectile.h"

#include "engine/physics/Collider.h"
#include "game/entities/Effects.h"
#include "game/entities/combat/HitableObject.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/time/GameTime.h"
#include "game/framework/time/TimeScaleController.h"

namespace kova {

KOVA_TYPE(Projectile, Entity) {
    KOVA_FIELDS(autoDestroy, life, damage, damageForce, forceMode, forceDirectionFollowVelocity, breakDefense,
                ignoreDamageForceY, destroyOnHit, hitEffectTemplate, spawnHitEffectOnTarget,
                dontHitProjectileFromSameOwner, autoMove, ownerEntity, statusAilments, statusAilmentDuration,
                velocity_);
}

int Projectile::finalDamage() const {
    return RoundToInt((ownerEntity ? ownerEntity->attackMultiplier : 1) * attackMultiplier * damage);
}

void Projectile::HeadAlong(Vec3 direction) {
    // The speed is taken from the old velocity: (0, 0, 12) headed along (3, 0, 0) becomes (12, 0,
    // 0). A shot at rest turns but stays at rest.
    velocity_ = Normalized(direction) * Length(velocity_);
    object().SetForward(direction);
}

void Projectile::WeakenPush(float factor) {
    // Only the first weakening saves the designed force. A force of length 10 halved twice pushes
    // with 2.5, and the 10 comes back on deactivation.
    if (!designedDamageForce_) designedDamageForce_ = damageForce;
    damageForce *= factor;
}

void Projectile::OnFirstFrame() { timeScaleController_ = Get<TimeScaleController>(); }

void Projectile::OnDeactivated() {
    Entity::OnDeactivated();
    RestartLife();
    ResetStats();
    // Reading the saved force also clears it, so the next flight can save afresh. A flight that
    // was never weakened keeps `damageForce` as it is.
    damageForce = std::exchange(designedDamageForce_, {}).value_or(damageForce);
}

void Projectile::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    // A shot already off the stage isn't killed again, so its end can't play out twice.
    if (!object().isActiveInScene()) return;
    Entity::Kill(attacker, showDestructionEffect);
    RestartLife();
}

void Projectile::Tick() {
    if (Age() && autoMove) object().Move(velocity_ * deltaTime_);
}

bool Projectile::Age() {
    if (!isInFlight()) return false;
    // A time scale controller on the shot gives it a pace of its own; otherwise it follows the
    // game's time.
    deltaTime_ =
        timeScaleController_ ? GameTime::ClampDeltaTime(timeScaleController_->deltaTime()) : GameTime::deltaTime();
    elapsedTime_ += deltaTime_;
    // Without `autoDestroy` the elapsed time still counts up, but it never ends the flight.
    if (!autoDestroy || elapsedTime_ < life) return true;

    Kill();
    return false;
}

void Projectile::TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider) {
    if (!isInFlight() || (ignoreTriggerCollider && otherCollider.isTrigger())) return;
    // Compares objects, so this covers colliders on the owner's own object only.
    if (ownerEntity && &otherCollider.object() == &ownerEntity->object()) return;

    const Ref<Entity> target = otherCollider.Get<Entity>();
    if (target && PassesThrough(*target)) return;

    const bool isTeamMate = target && ownerEntity && ownerEntity->entityTag == target->entityTag;
    // An entity takes precedence: `HitableObject` is looked up only where there is none.
    const Ref<HitableObject> hitable = target ? nullptr : otherCollider.Get<HitableObject>();
    // A shot that flies on through what it meets, as the yoyo does on its way to a foe, leaves plain scenery alone:
    // a spark on every post and bush that it passes would read as a blow that went astray.
    if (!target && !hitable && !destroyOnHit) return;
    if (hitable) {
        hitable->StoreDamage(finalDamage(), position(), ownerEntity, breakDefense);
    } else if (target && !isTeamMate) {
        Strike(*target);
    }

    // A team-mate takes no damage but still stops a shot that has `destroyOnHit`.
    if (destroyOnHit) Kill();
    // Scenery and hitable objects get the effect. An entity gets it only from a shot with an owner
    // on another side.
    if (!target || (ownerEntity && !isTeamMate)) {
        SpawnEffect(hitEffectTemplate, spawnHitEffectOnTarget ? otherCollider.position() : position());
    }
}

bool Projectile::PassesThrough(Entity& target) {
    // A shot without an owner answers for itself as the attacker.
    const Ref<Entity> attacker = ownerEntity ? ownerEntity : this;
    if (target.ShouldIgnoreDamageCollision(attacker->object())) {
        target.OnDamagePassedBy(attacker);
        return true;
    }

    if (!dontHitProjectileFromSameOwner || !ownerEntity) return false;
    const auto otherShot = Ref(target).As<Projectile>();
    return otherShot && otherShot->ownerEntity == ownerEntity;
}

void Projectile::Strike(Entity& target) {
    // The shot's own tag decides here, while `TriggerEnter` compared the owner's. Equal tags block
    // the damage, except that untagged ones don't count as a side.
    if (entityTag != target.entityTag || entityTag == EntityTag::Untagged) {
        target.ApplyDamage({finalDamage(), position(), ownerEntity, breakDefense});
    }

    if (target.isHurt() && !target.invulnerable) {
        const bool followsFlight = forceDirectionFollowVelocity && velocity_ != kZero;
        // The direction comes from the flight, or from shot to target if it is at rest, and only
        // the strength from `damageForce`: velocity (3, 0, 4) and a force of length 10 push with
        // (6, 0, 8).
        const Vec3 push = Normalized(followsFlight ? velocity_ : target.position() - position()) * Length(damageForce);
        target.AddForce(ignoreDamageForceY ? Flat(push) : push, forceMode);
        ApplyStatusAilmentsToTarget(target);
    } else if (finalDamage() > 0 && entityTag != target.entityTag && target.TakesAilmentsUnhurt()) {
        // Armour that shrugs off every blow would otherwise shrug off the stun the blow carries as well.
        ApplyStatusAilmentsToTarget(target);
    }
    OnHitTarget(target);
}

void Projectile::ApplyStatusAilmentsToTarget(Entity& otherEntity) {
    if (!otherEntity.statusEffectController) return;
    for (const StatusAilmentType ailment : statusAilments) {
        otherEntity.statusEffectController->AddStatusAilment(ailment, statusAilmentDuration);
    }
}

void Projectile::OnHitTarget(Entity& otherEntity) { HitTargetEvent(otherEntity); }

bool Projectile::ShouldStagger(const Entity& target) const {
    return damage <= 0 && !target.isHurt() && !target.isDestroyed();
}

}  // namespace kova
