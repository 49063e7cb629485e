#include "game/gadgets/projectiles/YoyoBall.h"

#include "game/entities/Entity.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

KOVA_TYPE(ReturningProjectile, Projectile) {
    KOVA_FIELDS(chaseSpeed, returnSpeed, rotateSpeedNormal, rotateSpeedNear, nearDistance, reachTargetDistance);
}

KOVA_PLAIN_TYPE(YoyoBall, ReturningProjectile);
KOVA_PLAIN_TYPE(PlasmaKris, ReturningProjectile);

void ReturningProjectile::Initialize(Ref<Entity> owner, Ref<PlayerWeapon> ownerWeapon, Vec3 throwTargetPosition) {
    isReturning_ = false;
    ownerEntity = owner;
    ownerWeapon_ = ownerWeapon;
    throwTargetPosition_ = throwTargetPosition;
}

void ReturningProjectile::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    Projectile::Kill(attacker, showDestructionEffect);
    isReturning_ = false;
}

void ReturningProjectile::Tick() {
    Projectile::Tick();
    if (!isInFlight()) return;
    if (isReturning_ && !ownerWeapon_) return FinishLeg();

    const Vec3 toGoal = (isReturning_ ? ownerWeapon_->position() : throwTargetPosition_) - position();
    const float distance = Length(toGoal);
    if (distance > 0) object().SetRotation(Lerp(rotation(), LookRotation(toGoal), TurnRateAt(distance) * deltaTime()));

    SetVelocity(forward() * flightSpeed());
    object().Move(velocity() * deltaTime());
    if (distance < reachTargetDistance) FinishLeg();
}

float ReturningProjectile::TurnRateAt(float goalDistance) const {
    return goalDistance < nearDistance ? rotateSpeedNear : rotateSpeedNormal;
}

void ReturningProjectile::FinishLeg() {
    if (std::exchange(isReturning_, true)) Kill(nullptr, false);
}

}  // namespace kova
