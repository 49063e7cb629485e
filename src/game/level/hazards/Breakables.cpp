/*
 * Breaks things on touch and bursts scenery into fragments. A breaker compares its level with that
 * of what enters its zone, then breaks it and reports the collider. Cracked scenery goes one way
 * only, from its normal group to its exploded one, and a routine then switches its fragments off
 * one by one.
 */
#include "game/level/hazards/Breakables.h"

#include "engine/physics/Collider.h"

namespace kova {

KOVA_TYPE(BreakableEntity, Entity) { KOVA_FIELDS(onBroken, destroyOnBroken, level_); }

void BreakableEntity::Break(Ref<SceneObject> /*attacker*/) {
    // The reactions run before the kill, so they still find the entity alive.
    onBroken();
    if (destroyOnBroken) Kill();
}

KOVA_TYPE(ObjectBreaker, Component) { KOVA_FIELDS(level); }

void ObjectBreaker::OnZoneEnter(Collider& other) {
    const auto breakable = other.Get<IBreakableObject>();
    // Equal levels are enough: a breaker of level 2 breaks levels 1 and 2 but not 3.
    if (!breakable || breakable->level() > level) return;
    breakable->Break(object());
    BreakObjectEvent(other);
}

KOVA_TYPE(CrackedObject, Component) {
    KOVA_FIELDS(onExploded, objectGroup_NormalState, objectGroup_ExplodedState, fragments,
                autoDeactivateFragmentsInSleeping, sleepThreshold, forceDeactivateFragments,
                forceDeactivateFragmentsDuration, deactivateOnAllFragmentsSlept);
    KOVA_METHODS(Explode);
    type.Method<float>("Explode", [](CrackedObject& self, float force) { self.Explode(force); });
}

void CrackedObject::OnFirstFrame() {
    // An explosion can come before the first frame, and putting the fragments to sleep now would
    // undo it.
    if (isExploded_) return;
    ShowState();
    for (const Ref<RigidBody>& fragment : fragments) {
        if (!fragment) continue;
        fragment->SetDetectsCollisions(false);
        fragment->Sleep();
    }
}

void CrackedObject::ShowState() {
    if (objectGroup_NormalState) objectGroup_NormalState->SetActive(!isExploded_);
    if (objectGroup_ExplodedState) objectGroup_ExplodedState->SetActive(isExploded_);
}

void CrackedObject::Explode(float explosionForce) { Explode(explosionForce, position(), 0, 0, ForceMode::Force); }

void CrackedObject::Explode(float explosionForce, Vec3 explosionPosition, float explosionRadius, float upwardsModifier,
                            ForceMode mode) {
    // The flag is set in the same step as it is tested, so a second call ends here. An object that
    // is no longer live returns before the flag is touched.
    if (!isLive() || std::exchange(isExploded_, true)) return;
    ShowState();
    for (const Ref<RigidBody>& fragment : fragments) {
        if (!fragment) continue;
        // A kinematic body does not answer to forces, so this has to come before the explosion
        // force.
        fragment->SetIsKinematic(false);
        fragment->SetDetectsCollisions(true);
        fragment->AddExplosionForce(explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode);
    }
    if (autoDeactivateFragmentsInSleeping) Start(DeactivateFragmentsInSleeping());
    onExploded();
}

Routine CrackedObject::DeactivateFragmentsInSleeping() {
    for (const Ref<RigidBody>& fragment : fragments) {
        if (fragment) fragment->sleepThreshold = sleepThreshold;
    }

    const double startTime = Time::now();
    while (true) {
        bool haveAllSlept = true;
        // The pass is suspended between fragments, so it walks a copy: a change to the list in the
        // meantime would otherwise break the iteration.
        for (const Ref<RigidBody> fragment : std::vector(fragments)) {
            if (!fragment || !fragment->object().isActive()) continue;

            const bool isOverdue =
                forceDeactivateFragments && Time::now() - startTime > forceDeactivateFragmentsDuration;
            if (fragment->isSleeping() || isOverdue) {
                fragment->object().SetActive(false);
            } else {
                haveAllSlept = false;
            }
            // Each fragment still active takes a frame of its own, so with 20 of them a pass lasts
            // 20 frames, and one may lie at rest that long before it is cleared. Inactive ones are
            // skipped without a wait.
            co_await NextFrame();
        }
        // Fragments switched off during this pass count as settled, so one pass that finds none
        // still moving is enough. An empty list ends here at once.
        if (haveAllSlept) break;
        co_await NextFrame();
    }
    if (deactivateOnAllFragmentsSlept) object().SetActive(false);
}

}  // namespace kova
