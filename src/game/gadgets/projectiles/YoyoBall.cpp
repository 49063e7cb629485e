#include "game/gadgets/projectiles/YoyoBall.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {
namespace {

constexpr float kWallClearance = 0.3f;  ///< About the ball's radius, so that it stops against the wall, not in it.

}  // namespace

KOVA_TYPE(ReturningProjectile, Projectile) {
    KOVA_FIELDS(chaseSpeed, returnSpeed, rotateSpeedNormal, rotateSpeedNear, nearDistance, reachTargetDistance,
                obstacleLayers);
}

KOVA_TYPE(YoyoBall, ReturningProjectile) { KOVA_FIELDS(string); }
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
    // The turn towards the goal is tuned to frames of a 60th of a second, so a longer frame is flown in slices of
    // about that: turned once for the whole of a 30th, the ball swung out wider past a boss's middle and came back
    // through him, a second blow from the same throw.
    const int slices = GameTime::TunedSlices(deltaTime());
    for (int slice = 0; slice < slices && Fly(deltaTime() / float(slices)); ++slice) {
    }
}

bool ReturningProjectile::Fly(float seconds) {
    if (isReturning_ && !ownerWeapon_) {
        FinishLeg();
        return false;
    }

    const Vec3 toGoal = (isReturning_ ? ownerWeapon_->position() : throwTargetPosition_) - position();
    const float distance = Length(toGoal);
    if (distance > 0) object().SetRotation(Lerp(rotation(), LookRotation(toGoal), TurnRateAt(distance) * seconds));

    SetVelocity(forward() * flightSpeed());
    if (StopsAtWall(flightSpeed() * seconds)) return false;
    object().Move(velocity() * seconds);
    if (distance < reachTargetDistance) FinishLeg();
    return isInFlight();
}

bool ReturningProjectile::StopsAtWall(float step) {
    const auto wall = Physics::CastRay(position(), forward(), step + kWallClearance, obstacleLayers, Triggers::Ignore);
    if (!wall) return false;

    object().SetPosition(wall->point - forward() * kWallClearance);
    SpawnEffect(hitEffectTemplate, wall->point);
    if (isReturning_ || !ownerWeapon_) {
        Kill(nullptr, true);
        return true;
    }
    // Facing home at once, or the turn would carry it into the same wall again.
    isReturning_ = true;
    object().SetRotation(LookRotation(ownerWeapon_->position() - position()));
    return true;
}

float ReturningProjectile::TurnRateAt(float goalDistance) const {
    return goalDistance < nearDistance ? rotateSpeedNear : rotateSpeedNormal;
}

void ReturningProjectile::FinishLeg() {
    if (std::exchange(isReturning_, true)) Kill(nullptr, false);
}

void YoyoBall::TieTo(Ref<SceneObject> heldYoyo) {
    heldYoyo_ = heldYoyo;
    DrawString();
}

void YoyoBall::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    ReturningProjectile::Kill(attacker, showDestructionEffect);
    LetGo();
}

void YoyoBall::OnDeactivated() {
    ReturningProjectile::OnDeactivated();
    LetGo();
}

void YoyoBall::LetGo() {
    if (heldYoyo_) heldYoyo_->SetActive(true);
    heldYoyo_ = nullptr;
    DrawString();
}

void YoyoBall::LateTick() { DrawString(); }

void YoyoBall::DrawString() {
    const bool isOut = heldYoyo_ && isInFlight() && ownerEntity && ownerEntity->object().isActiveInScene();
    if (heldYoyo_) heldYoyo_->SetActive(!isOut);
    if (!string) return;
    string->SetEnabled(isOut);
    if (isOut) string->points = {heldYoyo_->position(), position()};
}

}  // namespace kova
