/*
 * Takes a bomb from its fuse to its blast. Activation disarms it and may start the countdown,
 * which a contact or a caller can otherwise do. Ticks burn the countdown down and drive the flash
 * and glow from it. The end of the countdown and an explosive contact both go through `Kill`, so
 * the blast is set off in one place, `OnKilled`.
 */
#include "game/gadgets/projectiles/Grenade.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/gadgets/Blast.h"

namespace kova {

namespace {
constexpr float kGrowthDuration = 0.2f;
}

KOVA_TYPE(Grenade, Entity) {
    KOVA_FIELDS(gravity, explosionTargetLayers, explosionDelay, explosionRadius, explosionDamage, explosionForce,
                flashRenderer, flashRateMin, flashRateMax, glow, glowScaleMin, glowScaleMax,
                velocityReductionMultiplierOnCollide, inactiveScale, activeScale, countdownOnActivation,
                countdownOnCollide, explodeOnCollide, ownerEntity);
    KOVA_METHODS(StartExplosionCountdown, ToggleCollision);
}

int Grenade::finalExplosionDamage() const {
    // Damage 3 with an own multiplier of 1.5 and an owner's of 2 makes 9. Without an owner that
    // factor is 1.
    return RoundToInt((ownerEntity ? ownerEntity->attackMultiplier : 1) * attackMultiplier * explosionDamage);
}

void Grenade::ToggleCollision(bool enableCollision) {
    mainCollider->SetEnabled(enableCollision);
    // Kinematic while collision is off, so that physics doesn't move it away from whoever carries
    // it.
    rigidbody->SetIsKinematic(!enableCollision);
}

void Grenade::OnActivated() {
    Disarm();
    object().SetLocalScale(Vec3(inactiveScale));
    if (countdownOnActivation) StartExplosionCountdown();
}

void Grenade::OnDeactivated() {
    Entity::OnDeactivated();
    Disarm();
    object().SetLocalScale(kOne);
    if (glow) glow->SetLocalScale(kOne);
    ResetStats();
}

void Grenade::Disarm() {
    // The tween has to stop before callers set the scale, or it would go on overwriting theirs.
    growth_.Kill();
    explosionCountdown_ = 0;
    flashTime_ = 0;
    SetFlashAmount(0);
}

void Grenade::StartExplosionCountdown() {
    // A fuse that is already burning isn't restarted, so further bounces don't put off the
    // explosion.
    if (explosionCountdown_ > 0) return;
    flashTime_ = 0;
    explosionCountdown_ = explosionDelay;
    growth_ = Tween::Scale(object(), Vec3(activeScale), kGrowthDuration);
}

void Grenade::Tick() {
    if (explosionCountdown_ <= 0) return;
    explosionCountdown_ -= Time::delta();
    if (explosionCountdown_ <= 0) return Kill();

    // With rates of 1 and 5 and a delay of 3, a countdown at 1.5 is halfway, so the flash advances
    // by 3 a second. Adding up the time keeps the pulse smooth while its rate changes.
    flashTime_ += Lerp(flashRateMin, flashRateMax, InverseLerp(explosionDelay, 0, explosionCountdown_)) * Time::delta();
    SetFlashAmount(PingPong(flashTime_, 1));
    if (glow) glow->SetLocalScale(Vec3(Lerp(glowScaleMin, glowScaleMax, flashAmount_)));
}

void Grenade::SetFlashAmount(float amount) {
    flashAmount_ = amount;
    if (flashRenderer) flashRenderer->material()->flashColor.a = amount;
}

void Grenade::OnContact(const Contact& /*collision*/) {
    if (explodeOnCollide) return Kill();
    if (countdownOnCollide) StartExplosionCountdown();
    SetVelocity(velocity() * velocityReductionMultiplierOnCollide);
}

void Grenade::OnKilled(Ref<Entity> attacker) {
    Entity::OnKilled(attacker);
    Blast{position(), explosionRadius, explosionTargetLayers, finalExplosionDamage(), explosionForce, this}.Detonate();
}

}  // namespace kova
