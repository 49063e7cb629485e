/*
 * Moves a spot by the movement input inside a ring around its starting place and snaps it to the
 * ground. `Initialize` comes first: it records the centre of the ring and starts the steering.
 * While steering lasts, a late tick moves the spot and then looks for ground under the new place.
 * The zone callbacks can overrule that check, either until an obstacle is left or for good when a
 * companion arrives.
 */
#include "game/gadgets/gadgets/aiming/AimingCircle.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/GameInput.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/WeaponEffects.h"

namespace kova {

namespace {
constexpr float kFadeOutHeight = 5;
constexpr float kLingerDuration = 10;
}  // namespace

KOVA_TYPE(AimingCircle, Component) {
    KOVA_FIELDS(platformLayers, obstacleLayers, companionLayers, groundCheckDistance, isActivated, minAimDistance,
                maxAimDistance, movementSpeed, aimingAudio, circleTweenScale, circleTweenDuration, heightOffset,
                aimingEffect, secondEffect, barWaveEffect);
}

void AimingCircle::Initialize(Vec3 aimDirection) {
    isActivated = true;
    // Taken before the move, or the ring would be centred on the shifted circle.
    ownerPosition_ = position();
    object().Move(Flat(aimDirection) * minAimDistance);
}

void AimingCircle::Deactivate() {
    // The old flag decides. A launch clears it beforehand, which leads to the lingering path
    // below.
    if (std::exchange(isActivated, false)) return object().Destroy();

    if (aimingAudio) aimingAudio->Play();
    SetShown(secondEffect, false);
    Tween::Scale(object(), Vec3(circleTweenScale), circleTweenDuration);
    object().DestroyAfter(kLingerDuration);
}

void AimingCircle::LateTick() {
    if (!isActivated) return;
    Steer();
    if (!hasObstacle_) CheckGround();
}

void AimingCircle::Steer() {
    const Vec3 direction = GameInput::ConvertInputDirectionToWorldDirectionInView(
        GameInput::instance()->GetMovementInputAxis(), MainCameraController::mainCameraTransform());
    const Vec3 offset = position() + direction * movementSpeed * GameTime::deltaTime() - ownerPosition_;
    // With a ring of 5 to 20, an offset of length 20.3 is pulled back to 20 and one of 4.8 is
    // pushed out to 5. Height differences count towards that length.
    object().SetPosition(ownerPosition_ + Normalized(offset) * Clamp(Length(offset), minAimDistance, maxAimDistance));
}

void AimingCircle::CheckGround() {
    const auto ground =
        Physics::CastRay(position(), -object().up(), groundCheckDistance, platformLayers, Triggers::Ignore);
    SetIsGrounded(ground && ground->distance < groundCheckDistance);
    if (!ground) return;

    // The lift puts the start of the next ray above the surface. A lift of 0.5 is found again by a
    // ray of length 1.
    object().SetPosition(ground->point + heightOffset);
    const Vec3 alongSlope = ProjectOnPlane(aimingEffect->forward(), ground->normal);
    aimingEffect->SetRotation(LookRotation(alongSlope, ground->normal) * Euler(0, 0, 90));
}

void AimingCircle::SetIsGrounded(bool isGrounded) {
    isGrounded_ = isGrounded;
    SetShown(aimingEffect, isGrounded);
    SetShown(barWaveEffect, isGrounded);
}

void AimingCircle::OnZoneEnter(Collider& other) {
    if (obstacleLayers.Contains(other.object().layer())) {
        SetIsGrounded(false);
        // Suspends `CheckGround`, which would otherwise mark the circle as grounded again on the
        // next late tick.
        hasObstacle_ = true;
    }
    if (companionLayers.Contains(other.object().layer())) {
        // Stops `LateTick`, so that steering does not pull against the tween upwards.
        isActivated = false;
        SetIsGrounded(false);
        Tween::Move(object(), WithY(position(), kFadeOutHeight), circleTweenDuration);
    }
}

void AimingCircle::OnZoneExit(Collider& other) {
    if (!isActivated || !obstacleLayers.Contains(other.object().layer())) return;
    SetIsGrounded(true);
    hasObstacle_ = false;
}

}  // namespace kova
