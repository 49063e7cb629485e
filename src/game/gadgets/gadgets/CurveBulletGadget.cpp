/*
 * Launches a bullet that the player steers in slow motion while the camera follows it. Gadget and
 * bullet refer to each other: the gadget's Tick drains energy and holds the owner still, and the
 * bullet's Tick turns input into sideways velocity. Steering ends in CancelGadget, whether energy
 * runs out, the owner is hurt, or the gadget or bullet is deactivated.
 */
#include "game/gadgets/gadgets/CurveBulletGadget.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/GameInput.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/gadgets/weapons/SniperWeapon.h"
#include "game/ui/hud/EnergyVisionViewController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(CurveBulletGadget, ChargeProjectileGadget) {
    KOVA_FIELDS(targetRotationOffset, transitionDuration, slowDownTimeScale, minActivationEnergy,
                energyConsumptionRate);
}

void CurveBulletGadget::OnActionButtonDown() {
    // The minimum is a threshold and is not spent. The base press still makes its own check
    // against the level's cost.
    if (CheckEnergy(minActivationEnergy) && !isActivated_) ChargeProjectileGadget::OnActionButtonDown();
}

Ref<Projectile> CurveBulletGadget::FireProjectile() {
    // Stored before ToggleActive, because ToggleSlowDown points the camera at curveBullet_.
    curveBullet_ = Launch(*firingPoint, ownerEntity->position(), rotation()).As<CurveBullet>();
    curveBullet_->Activate(this);
    ToggleActive(true);
    return curveBullet_;
}

void CurveBulletGadget::Tick() {
    if (!isActivated_) return;
    // Unscaled time keeps the drain independent of slow motion: at a rate of 3, a real second
    // costs 3, not 0.9 at a time scale of 0.3.
    SpendEnergy(energyConsumptionRate * Time::unscaledDelta());
    // Repeated on each tick, so if other code frees the owner during steering, that lasts until
    // the next tick at most.
    SetOwnerFree(false);
    if (ownerEntity->energy() <= 0 || ownerEntity->isHurt()) CancelGadget();
}

void CurveBulletGadget::CancelGadget() {
    // Several endings can meet, and this lets the first one do the work.
    if (!isActivated_) return;
    ToggleActive(false);
    SetOwnerFree(true);
    if (curveBullet_) curveBullet_->isCurving = false;
}

void CurveBulletGadget::ToggleActive(bool isActivated) {
    isActivated_ = isActivated;
    if (const auto sniper = ownerWeapon().As<SniperWeapon>()) sniper->isShooting = isActivated;
    ToggleSlowDown(isActivated);

    const auto hud = GameUIManager::instance();
    if (hud && hud->sniperViewController) hud->sniperViewController->ToggleActive(isActivated);
    if (isActivated) ReportGadgetUse(gadgetId);
}

void CurveBulletGadget::ToggleSlowDown(bool slowDown) {
    SetSlowMotion(slowDown, slowDownTimeScale);

    const auto camera = MainCameraController::instance();
    if (!camera) return;
    if (!slowDown) {
        camera->target = ownerEntity->object();
        camera->ChangeRotation(EulerAngles(camera->defaultRotation), transitionDuration, Ease::InOutSine);
        camera->shouldFollowTargetRotation = false;
    } else if (curveBullet_) {
        camera->target = curveBullet_->object();
        camera->ChangeLookRotation(targetRotationOffset);
        camera->shouldFollowTargetRotation = true;
    }
}

KOVA_TYPE(CurveBullet, Projectile) { KOVA_FIELDS(bulletCollider, isCurving, colliderSizeDelay); }

void CurveBullet::OnCreate() {
    Projectile::OnCreate();
    // Kept for reuse: steering changes the velocity and IncreaseColliderSize the collider, so
    // OnActivated has to put both back.
    authoredVelocity_ = velocity();
    authoredColliderSize_ = bulletCollider->size();
}

void CurveBullet::OnActivated() {
    isCurving = true;
    initialRotation_ = rotation();
    SetVelocity(authoredVelocity_);
    bulletCollider->SetSize(authoredColliderSize_);
}

void CurveBullet::OnDeactivated() {
    Projectile::OnDeactivated();
    // Drops a pending collider growth, which could otherwise reach the bullet after it has been
    // put away.
    CancelCalls();
    isCurving = false;

    const Ref<CurveBulletGadget> gadget = std::exchange(curveBulletGadget_, nullptr);
    // An earlier bullet may still be flying straight when a new one is fired. Its end must not
    // stop the steering of the new one.
    if (gadget && gadget->curveBullet() == this) gadget->CancelGadget();
}

void CurveBullet::Activate(Ref<CurveBulletGadget> gadget) {
    curveBulletGadget_ = gadget;
    CallLater(colliderSizeDelay, [this] { IncreaseColliderSize(); });
}

void CurveBullet::IncreaseColliderSize() { bulletCollider->SetSize(kOne); }

void CurveBullet::Tick() {
    Projectile::Tick();
    if (!isInFlight()) return;

    if (isCurving) {
        // A push given once a frame, tuned at 60 frames a second: a slow phone's frame gives the push of the
        // sixtieths it stands for, or its player would bend the bullet half as hard.
        const Vec2 sideways{GameInput::instance()->GetMovementInputAxis().x, 0};
        const Vec3 push = GameInput::ConvertInputDirectionToWorldDirectionInView(sideways, object());
        SetVelocity(velocity() + push * GameTime::tunedFrames());
    }
    // The starting rotation is applied on top of the heading, so the model keeps its own tilt as
    // the bullet turns.
    object().SetPose(position() + velocity() * deltaTime(), LookRotation(velocity()) * initialRotation_);
}

}  // namespace kova
