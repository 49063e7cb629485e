/*
 * Turns the first usable collision of a struck target into one spawned effect. Initialize puts a
 * relay on the target, whose contact event leads to OnTargetContact, while Tick ends the watch
 * once the time is up. The relay belongs to this component, and DropRelay removes it however the
 * watch ends.
 */
#include "game/framework/relays/CollisionImpactSpawner.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

KOVA_TYPE(CollisionImpactSpawner, Component) {
    KOVA_FIELDS(impactEffectTemplate, impactEffectPositionOffset, activeDuration);
}

void CollisionImpactSpawner::Initialize(Ref<Entity> attacker, Ref<SceneObject> target) {
    attacker_ = attacker;
    target_ = target;
    // A second Initialize must release the former relay before the field is overwritten.
    DropRelay();
    collisionMessageRelay_ = target->Add<CollisionMessageRelay>();
    collisionMessageRelay_->CollisionEnterEvent.Subscribe(this, &CollisionImpactSpawner::OnTargetContact);
    activeStartTime_ = Time::now();
}

void CollisionImpactSpawner::Tick() {
    if (Time::now() - activeStartTime_ > activeDuration) Deactivate();
}

void CollisionImpactSpawner::OnTargetContact(CollisionMessageRelay& /*sender*/, const Contact& contact) {
    if (!object().isActiveInScene() || !target_ || !target_->isActiveInScene() || contact.points.empty()) return;
    const Ref<Collider> body = target_->Get<Collider>();
    if (!body) return;

    const Vec3 point = body->bounds().ClosestPoint(contact.points.front().point);
    // The ray runs from the target towards the contact to find the struck surface's normal. If it
    // misses, nothing spawns and the watch goes on.
    const std::optional<RayHit> surface = contact.collider->CastRay(target_->position(), point - target_->position());
    if (!surface) return;

    // Turns up onto the normal: on a wall facing +X, an offset of (0, 1, 0) becomes (1, 0, 0).
    const Quat facing = RotationBetween(kUp, surface->normal);
    const Ref<SceneObject> effect =
        Pool::Spawn(impactEffectTemplate, point + facing * impactEffectPositionOffset, facing);
    if (const auto explosion = effect->Get<ExplosionObject>(); explosion && attacker_)
        explosion->ownerEntity = attacker_;
    Deactivate();
}

void CollisionImpactSpawner::Deactivate() {
    Pool::Recycle(object());
    DropRelay();
}

void CollisionImpactSpawner::DropRelay() {
    // Emptying the field first makes repeated calls harmless, as when both Deactivate and
    // OnDeactivated get here.
    const Ref<CollisionMessageRelay> relay = std::exchange(collisionMessageRelay_, nullptr);
    if (!relay) return;

    relay->CollisionEnterEvent.Unsubscribe(this, &CollisionImpactSpawner::OnTargetContact);
    relay->DestroyComponent();
}

}  // namespace kova
