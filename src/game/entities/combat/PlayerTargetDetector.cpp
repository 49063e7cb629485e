/*
 * Searches a sphere around the owner for the nearest thing it can aim at. A candidate must pass
 * the virtual validity test, lie within the angle of the owner's forward and have a clear path in
 * both directions. A preferred target then beats one that is not, and distance decides within a
 * kind. The results stay readable until the next search starts.
 */
#include "game/entities/combat/PlayerTargetDetector.h"

#include "engine/physics/Physics.h"
#include "game/entities/Entity.h"
#include "game/entities/EntityInterfaces.h"

namespace kova {

KOVA_TYPE(PlayerTargetDetector, Component) {
    KOVA_FIELDS(ownerEntity, targetDetectionRadius, targetRangeAngle, lineOfSightRadius, targetLayers, obstacleLayers);
}

Ref<SceneObject> PlayerTargetDetector::FindNearestTarget() {
    detectedTargets_.clear();
    nearestTarget_ = nullptr;

    const SceneObject& owner = ownerEntity->object();
    float nearest = kInfinity;
    bool isNearestPreferred = false;
    Physics::FindInSphere(nearby_, owner.position(), targetDetectionRadius, targetLayers);
    for (const Ref<Collider>& collider : nearby_) {
        SceneObject& target = collider->object();
        if (&target == &owner || !IsValidTarget(target)) continue;

        const Vec3 toTarget = target.position() - owner.position();
        if (Angle(toTarget, owner.forward()) > targetRangeAngle || !IsInLineOfSight(target)) continue;

        detectedTargets_.push_back(target);
        const bool isPreferred = IsPreferredTarget(target);
        // False sorts below true. With a crate at 2 units and a foe at 6, the foe wins in either
        // order: it replaces the crate despite the distance, and a crate that comes later is
        // skipped here.
        if (isPreferred < isNearestPreferred) continue;
        if (LengthSquared(toTarget) < nearest || isPreferred > isNearestPreferred) {
            nearest = LengthSquared(toTarget);
            nearestTarget_ = target;
            isNearestPreferred = isPreferred;
        }
    }
    return nearestTarget_;
}

bool PlayerTargetDetector::IsInLineOfSight(const SceneObject& target) const {
    // A cast misses what it starts inside, so a wall that either end leans on shows only from the other.
    const Vec3 toTarget = target.position() - position();
    return IsPathClear(position(), target, toTarget) &&
           IsPathClear(target.position(), ownerEntity->object(), -toTarget);
}

bool PlayerTargetDetector::IsPathClear(Vec3 from, const SceneObject& to, Vec3 path) const {
    const auto hit = Physics::CastSphere(from, lineOfSightRadius, path, Length(path), obstacleLayers, Triggers::Ignore);
    // The destination may itself be on an obstacle layer, so hitting it counts as a clear path.
    return !hit || &hit->collider->object() == &to;
}

KOVA_PLAIN_TYPE(PlayerWeaponTargetDetector, PlayerTargetDetector);

bool PlayerWeaponTargetDetector::IsValidTarget(const SceneObject& target) const {
    const Ref<IHitable> hitable = target.Get<IHitable>();
    return hitable && hitable->canHit();
}

// A foe beats a crate or a barrel, however near: the barrel beside a hero in a fight would blow up in their face.
bool PlayerWeaponTargetDetector::IsPreferredTarget(const SceneObject& target) const {
    const Ref<Entity> entity = target.Get<Entity>();
    // Untagged things and those with the owner's own tag can still be targets; they are just not
    // preferred.
    return entity && entity->entityTag != EntityTag::Untagged && entity->entityTag != ownerEntity->entityTag;
}

}  // namespace kova
