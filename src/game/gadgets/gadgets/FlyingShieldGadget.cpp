/*
 * Throws one reusable shield that flies out for a set time, stuns what it hits and homes back to
 * the hand. The gadget creates the shield in Initialize, gives it its owner and firing point, and
 * sets the target just before each Activate. The shield's Tick then runs an outward and a return
 * phase, told apart by isRetracking_; the timer, an obstacle or a hit entity can start the return.
 * isActivated_ covers the whole trip and blocks another throw until Deactivate.
 */
#include "game/gadgets/gadgets/FlyingShieldGadget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/gadgets/Barrier.h"

namespace kova {

KOVA_TYPE(FlyingShield, Projectile) {
    KOVA_FIELDS(firingPoint, flyingSpeed, retractSpeed, flyingDuration, retractFinishedDistance, obstaclesLayers,
                targetHitEffectTemplate, activationEffectTemplate, retractedEffectTemplate, stunDuration);
}

void FlyingShield::Activate() {
    // A second call in flight must stop here: the shield has no parent then, and originalParent_
    // would be overwritten with null.
    if (std::exchange(isActivated_, true)) return;
    isRetracking_ = false;
    elapsedFiringTime_ = 0;
    SetVelocity(kZero);
    // Fixed at the throw, so a target that moves afterwards is not followed.
    flyingDirection_ =
        aimTarget_ ? Normalized(aimTarget_->position() - firingPoint->position()) : firingPoint->forward();

    originalParent_ = object().parent();
    object().SetParent(nullptr);
    object().SetPose(firingPoint->position(), firingPoint->rotation());
    object().SetActive(true);
    SpawnEffect(activationEffectTemplate, position());
}

void FlyingShield::Deactivate() {
    isActivated_ = false;
    aimTarget_ = nullptr;
    object().SetActive(false);
    // Null until the first throw. Initialize calls this on a new shield, which is already the
    // gadget's child.
    if (!originalParent_) return;
    object().SetParent(originalParent_);
    object().SetPosition(firingPoint->position());
}

void FlyingShield::Tick() {
    if (!isRetracking_) UpdateFlying();
    // Not an else: when the timer runs out in UpdateFlying, the return starts in the same frame.
    // Both set the velocity before the base Tick runs.
    if (isRetracking_) UpdateRetracking();
    Projectile::Tick();
}

void FlyingShield::UpdateFlying() {
    elapsedFiringTime_ += Time::delta();
    if (elapsedFiringTime_ >= flyingDuration) return BeginRetracking();
    SetVelocity(flyingDirection_ * flyingSpeed);
}

void FlyingShield::UpdateRetracking() {
    const Vec3 toHand = firingPoint->position() - position();
    if (Length(toHand) < retractFinishedDistance) return OnRetractFinished();
    // At a retract speed of 5, the shield moves at 20 from 4 units away and at 5 from 1 unit.
    // Since it slows as it nears, the finish distance is what ends the trip.
    SetVelocity(toHand * retractSpeed);
}

void FlyingShield::OnRetractFinished() {
    Deactivate();
    // After a throw, Deactivate has already moved the shield to the firing point, so the effect
    // appears there.
    SpawnEffect(retractedEffectTemplate, position());
}

void FlyingShield::TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider) {
    Projectile::TriggerEnter(otherCollider, ignoreTriggerCollider);
    const SceneObject& hitObject = otherCollider.object();
    // The owner's barrier lets the shield through both ways. An obstacle met on the way back
    // changes nothing, as the flag is already set.
    if (obstaclesLayers.Contains(hitObject.layer()) && !IsOwnerBarrier(hitObject)) BeginRetracking();
}

bool FlyingShield::IsOwnerBarrier(const SceneObject& hitObject) const {
    const Ref<Barrier> barrier = hitObject.Get<Barrier>();
    // Compared by tag, so the barrier of another entity with the owner's tag also counts.
    return barrier && ownerEntity && barrier->entityTag == ownerEntity->entityTag;
}

void FlyingShield::OnHitTarget(Entity& otherEntity) {
    Projectile::OnHitTarget(otherEntity);
    // The base handling has already run, but touching the thrower neither stuns him nor turns the
    // shield back.
    if (ownerEntity == &otherEntity) return;

    BeginRetracking();
    SpawnEffect(targetHitEffectTemplate, position());
    const Ref<StatusEffectController> effects = otherEntity.statusEffectController;
    // A target that is already paralysed keeps its current effect; a second hit does not extend
    // it.
    if (effects && !effects->HasEffect<StatusEffect_Paralyze>()) effects->Add<StatusEffect_Paralyze>(stunDuration);
}

KOVA_TYPE(FlyingShieldGadgetLevelStats) { KOVA_FIELDS(flyingShieldTemplate, energyCost); }

KOVA_TYPE(FlyingShieldGadget, PlayerGadget) {
    KOVA_FIELDS(firingPoint, statsList, shootEffectTemplate, shootEffectOffset, swingEffectTemplate, swingEffectOffset);
}

void FlyingShieldGadget::Initialize(Ref<SceneObject> player) {
    PlayerGadget::Initialize(player);
    // A repeated Initialize replaces the shield, so the one from the former level doesn't linger.
    DestroyShield();

    const Ref<FlyingShield> shieldTemplate = LevelStatsUtility::GetCurrentStats(statsList, level).flyingShieldTemplate;
    flyingShield_ = Instantiate(shieldTemplate, {.parent = object()});
    flyingShield_->ownerEntity = ownerEntity;
    flyingShield_->firingPoint = firingPoint;
    flyingShield_->Deactivate();
}

// In flight it is nobody's child, so it would outlive the gadget.
void FlyingShieldGadget::OnTornDown() { DestroyShield(); }

void FlyingShieldGadget::DestroyShield() {
    if (!flyingShield_) return;
    flyingShield_->object().SetActive(false);
    flyingShield_->object().Destroy();
}

void FlyingShieldGadget::OnActionButtonDown() {
    const float energyCost = LevelStatsUtility::GetCurrentStats(statsList, level).energyCost;
    if (flyingShield_->isActivated() || !CheckEnergy(energyCost) || !CanAct()) return;

    SpendEnergy(energyCost);
    FaceWeaponTarget();
    // Set before Activate, which reads it to fix the direction. A null target sends the shield
    // along the firing point's forward.
    flyingShield_->SetAimTarget(weaponTarget());
    flyingShield_->Activate();

    SpawnEffect(shootEffectTemplate, OffsetFrom(*firingPoint, shootEffectOffset), firingPoint->rotation());
    createdSwingEffect_.Show(swingEffectTemplate, ownerEntity->object(), swingEffectOffset);
    // Other wearers still throw, just without this animation.
    if (const auto dunmo = ownerAnimator().As<PlayerAnimatorController_Dunmo>()) dunmo->ThrowShield();
}

void FlyingShieldGadget::Cancel() {
    // Puts the shield back at once from wherever it is, without the return flight, its closing
    // effect or a refund.
    if (flyingShield_) flyingShield_->Deactivate();
}

}  // namespace kova
