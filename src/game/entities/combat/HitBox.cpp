/*
 * Carries a blow from contact to consequence. A `HitBox` filters what it touches and raises
 * `HitTargetEvent`; the binder, subscribed to each of its boxes, applies damage, ailments, force
 * and effects to the target. `Initialize` has to run before the boxes can strike, since it gives
 * them their owner and subscribes the binder.
 */
#include "game/entities/combat/HitBox.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/relays/CollisionImpactSpawner.h"

namespace kova {

KOVA_TYPE(HitBox, Component) {
    KOVA_FIELDS(owner, boxRenderer, damage, hurtDuration, force, forceMultiplierIfBlocked, breakDefense,
                relativeForceDirection, hitableObjectLayers, hitEffectTemplate, hitEffectFollowHitDirection,
                blockEffectTemplate, statusAilments, statusAilmentDuration, applyHitPause, hitPauseDuration,
                hitPauseDelay, collisionImpactSpawnerTemplate);
}

void HitBox::OnCreate() {
    if (boxRenderer) boxRenderer->SetEnabled(false);
}

// The direction is in the box's own frame, and its length doesn't matter: `force` alone sets the
// strength.
Vec3 HitBox::GetHitForce() const { return Normalized(rotation() * relativeForceDirection) * force; }

bool HitBox::IsScreened(const Entity& target) const {
    // A pane that catches shots is solid on the shield layer, while a hero's or a soldier's own shield is a trigger:
    // only the first stands between two fighters. Measured at chest height, above any kerb or step.
    constexpr Vec3 kChest{0, 1, 0};
    return Physics::CastLine(owner->position() + kChest, target.position() + kChest,
                             LayerMask::Of(ProjectConstants::Layers::SHIELD), Triggers::Ignore)
        .has_value();
}

void HitBox::OnZoneEnter(Collider& other) {
    SceneObject& touched = other.object();
    if (!owner || &touched == &owner->object() || !hitableObjectLayers.Contains(touched.layer())) return;

    // Something without an entity, or with the owner's tag, isn't struck but still gets the impact
    // below. A target that ignores the blow or stands behind a pane ends the method, so it gets
    // neither.
    if (const Ref<Entity> target = touched.Get<Entity>(); target && target->entityTag != owner->entityTag) {
        if (target->ShouldIgnoreDamageCollision(owner->object())) return target->OnDamagePassedBy(owner);
        if (IsScreened(*target)) return;
        HitTargetEvent(*this, *target);
    }
    if (collisionImpactSpawnerTemplate) {
        Pool::Spawn(collisionImpactSpawnerTemplate, Placement{touched, kZero, kIdentity})->Initialize(owner, touched);
    }
}

KOVA_TYPE(EntityHitboxBinder, Component) {
    KOVA_FIELDS(ownerEntity, hitBoxGroups, hitBoxes);
    KOVA_METHODS(ToggleHitBoxGroups, FindHitBoxes);
}

void EntityHitboxBinder::Initialize(Ref<Entity> entity) {
    ownerEntity = entity;
    for (const Ref<HitBox>& hitbox : hitBoxes) {
        hitbox->owner = entity;
        // Unsubscribing first keeps a single subscription per box; a second one would deal each
        // blow twice.
        hitbox->HitTargetEvent.Unsubscribe(this, &EntityHitboxBinder::OnHitBoxHitTarget);
        hitbox->HitTargetEvent.Subscribe(this, &EntityHitboxBinder::OnHitBoxHitTarget);
    }
}

void EntityHitboxBinder::ToggleHitBoxGroups(bool active) {
    for (const Ref<SceneObject>& group : hitBoxGroups) {
        if (group) group->SetActive(active);
    }
}

void EntityHitboxBinder::FindHitBoxes() {
    hitBoxes = GetAllInChildren<HitBox>(Inactive::Include);
    hitBoxGroups.clear();
    // Boxes that share a parent list it more than once, which only makes `ToggleHitBoxGroups` set
    // the same state again.
    for (const Ref<HitBox>& hitbox : hitBoxes) hitBoxGroups.push_back(hitbox->object().parent());
}

Vec3 EntityHitboxBinder::CalculateHitboxHitForce(HitBox& hitbox, bool isTargetHurt) {
    // With the defaults, a force of 50 drops to 25 against a target that isn't hurt. The
    // post-processor sees the reduced force.
    const Vec3 force = hitbox.GetHitForce() * (isTargetHurt ? 1 : hitbox.forceMultiplierIfBlocked);
    return hitboxHitForcePostProcessor ? hitboxHitForcePostProcessor(force, hitbox) : force;
}

void EntityHitboxBinder::OnHitBoxHitTarget(HitBox& hitbox, Entity& target) {
    // Raised before the damage is worked out, so changes that listeners make to the box or the
    // owner's multiplier count for this blow.
    PreHitTargetEvent(hitbox, target);
    // A damage of 3 with a multiplier of 1.25 gives 3.75, rounded to 4.
    const int damage = RoundToInt(hitbox.damage * ownerEntity->attackMultiplier);
    target.ApplyDamage({damage, target.position(), ownerEntity, hitbox.breakDefense, hitbox.hurtDuration});

    // A target still reeling from an earlier hit counts as hurt, which is what lets a combo carry it along.
    const bool isHurt = target.isHurt();
    // Armour that turns the blow aside still takes the stun it carries, as it does from a shot.
    if (isHurt || (damage > 0 && target.TakesAilmentsUnhurt())) {
        InflictAilments(target, hitbox.statusAilments, hitbox.statusAilmentDuration);
    }
    // Uses the state read after the damage, so a blow that was turned aside pushes with the
    // blocked force.
    target.AddForce(CalculateHitboxHitForce(hitbox, isHurt));

    // A destroyed target gets the hit effect even if it isn't in the hurt state, since a killing
    // blow wasn't blocked.
    if (isHurt || target.isDestroyed()) {
        const Vec3 direction = hitbox.hitEffectFollowHitDirection ? target.position() - ownerEntity->position() : kZero;
        SpawnEffect(hitbox.hitEffectTemplate, target.position(), LookRotation(direction));
    } else {
        SpawnEffect(hitbox.blockEffectTemplate, target.position(), kIdentity);
    }
    PostHitTargetEvent(hitbox, target);
}

}  // namespace kova
