/*
 * Pushes intruders out of a zone, passes shots on to their own hit handling, and shows damage as a
 * flash and an effect. A separate timer component ends an object after a set time.
 */
#include "game/gadgets/gadgets/Barrier.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/level/pickups/Cron.h"

namespace kova {

KOVA_TYPE(Barrier, Entity) { KOVA_FIELDS(repelForce, impactPower, impactDuration, impactEffect, canHit_); }

void Barrier::OnZoneEnter(Collider& other) {
    const Ref<Entity> intruder = other.Get<Entity>();
    if (!intruder || intruder->entityTag == entityTag || intruder.As<Cron>()) return;
    // Shots are pushed too, before they are told of the hit.
    intruder->AddForce(Normalized(intruder->position() - position()) * repelForce);

    const auto shot = intruder.As<Projectile>();
    if (!shot) return;
    // The shot handles the contact first, so listeners to the event find it in whatever state that
    // left it.
    shot->TriggerEnter(*mainCollider, false);
    HitEntityEvent(*shot);
}

void Barrier::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    Entity::OnHurt(attacker, shouldCancelAction);
    if (mainRenderer) {
        // Ends a flash still running, so that two don't drive the same material value at once.
        impactFlash_.Complete();
        impactFlash_ = Tween::MaterialValue(mainRenderer->material(), "_ImpactPower", impactPower, impactDuration)
                           .Eased(Ease::Flash)
                           .Looped(4, LoopStyle::BackAndForth);
    }
    SetPlaying(impactEffect, true);
}

KOVA_TYPE(BarrierTimer, Component) { KOVA_FIELDS(duration); }

void BarrierTimer::Tick() {
    elapsedTime_ += Time::delta();
    if (elapsedTime_ <= duration) return;
    elapsedTime_ = 0;
    object().Destroy();
}

}  // namespace kova
