/*
 * Decides what a beam does to the thing it meets: who counts as struck, which way they are pushed,
 * and whether they can be hurt now. It keeps no timer, so the caller passes in the time of the
 * last damage.
 */
#include "game/level/hazards/BeamStrike.h"

#include "game/data/run/RunState.h"
#include "game/entities/combat/HurtBox.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

Ref<Entity> BeamStrike::FindVictim(const Ref<Entity>& owner) const {
    const Ref<Entity> entity = hit.collider->Get<Entity>();
    if (!entity || entity == owner || IsGamePaused()) return nullptr;

    const Ref<HurtBox> hurtBox = entity.As<HurtBox>();
    return hurtBox && hurtBox->ownerEntity.get() == owner.get() ? nullptr : entity;
}

Vec3 BeamStrike::pushDirection() const {
    // Flattening comes after normalising, which is why the result can be shorter than a unit.
    const Vec3 sideways = Flat(Normalized(ProjectOnPlane(hit.point - start, direction)));
    return Approximately(sideways, kZero) ? direction : sideways;
}

bool BeamStrike::ShootDown(Entity& victim) {
    const bool isProjectile = dynamic_cast<Projectile*>(&victim) != nullptr;
    if (isProjectile) victim.Kill();
    return isProjectile;
}

bool BeamStrike::CanDamage(const Entity& victim, float damageInterval, double lastDamageTime) {
    const Ref<IHitable> hitable = victim.Get<IHitable>();
    if (victim.isHurt() || (hitable && !hitable->canHit())) return false;
    // An interval of zero or less means no wait. With 0.5 and a last hit at 10.0, the next lands
    // just after 10.5.
    return damageInterval <= 0 || Time::unscaledNow() - lastDamageTime > damageInterval;
}

}  // namespace kova
