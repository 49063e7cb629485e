/*
 * While the machine is on, each tick sweeps a sphere along the forward axis and burns the first
 * thing it meets. The hit goes through BeamStrike in a fixed order: find the victim, try to shoot
 * it down, then ask whether damage is due. At its first frame, the emitter decides which of its
 * jets are active at all.
 */
#include "game/level/hazards/Flamethrower.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/level/hazards/BeamStrike.h"

namespace kova {

KOVA_TYPE(Flamethrower, SwitchableMachine) {
    KOVA_FIELDS(flame, radius, maxDistance, hitableObjectLayers, damage, damageForce, breakDefense, damageInterval,
                damageEffectTemplate, ownerEntity);
}

void Flamethrower::ApplyState() { SetPlaying(flame, isActivated()); }

void Flamethrower::Tick() {
    if (isActivated()) Burn();
}

void Flamethrower::Burn() {
    const auto hit = Physics::CastSphere(position(), radius, forward(), maxDistance, hitableObjectLayers);
    if (!hit) return;

    const BeamStrike strike{position(), forward(), *hit};
    const Ref<Entity> victim = strike.FindVictim(ownerEntity);
    if (!victim || BeamStrike::ShootDown(*victim)) return;
    if (!BeamStrike::CanDamage(*victim, damageInterval, lastDamageTime_)) return;

    // Health is compared before and after, so a hit that takes none doesn't push: 3 to 2 pushes, 3
    // to 3 doesn't.
    const int hpBefore = victim->hp();
    victim->ApplyDamage({.amount = damage, .hitPosition = position(), .breakDefense = breakDefense});
    SpawnEffect(damageEffectTemplate, victim->position());
    if (victim->hp() < hpBefore) victim->AddForce(strike.pushDirection() * damageForce);
    // Stamped even when no health was lost, so such a hit uses up the interval too.
    lastDamageTime_ = Time::unscaledNow();
}

KOVA_TYPE(FlamethrowerPort) { KOVA_FIELDS(flamethrower, enable); }

KOVA_TYPE(FlameEmitter, Component) { KOVA_FIELDS(flamethrowerPorts); }

void FlameEmitter::OnFirstFrame() {
    for (const auto& [flamethrower, enable] : flamethrowerPorts) {
        if (flamethrower) flamethrower->object().SetActive(enable);
    }
}

}  // namespace kova
