/*
 * Roots a character and changes its turning speed while it aims, then restores both. The original
 * speed is kept in a component on the character, so Hold and Release need no shared caller state.
 */
#include "game/gadgets/gadgets/aiming/AimStance.h"

#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"

namespace kova {

KOVA_PLAIN_TYPE(AimStance, Component);

void AimStance::Hold(EntityCharacterController& character, float faceRotationSpeed) {
    Ref<AimStance> stance = character.Get<AimStance>();
    if (!stance) stance = character.object().Add<AimStance>();
    std::optional<float>& ownSpeed = stance->originalPlayerFaceRotationSpeed_;
    // Saved only by the first Hold: with an own speed of 10, holding at 3 and then at 5 still
    // releases to 10.
    if (!ownSpeed) ownSpeed = character.faceRotationSpeed;

    character.canMove = false;
    character.faceRotationSpeed = faceRotationSpeed;
}

void AimStance::Release(EntityCharacterController& character) {
    character.canMove = true;
    const Ref<AimStance> stance = character.Get<AimStance>();
    if (!stance) return;

    // Emptying the saved value lets the next Hold record the speed afresh.
    const std::optional<float> ownSpeed = std::exchange(stance->originalPlayerFaceRotationSpeed_, {});
    if (ownSpeed) character.faceRotationSpeed = *ownSpeed;
}

void AimStance::LookAhead(float distance, float speed) {
    if (const auto camera = MainCameraController::instance()) {
        camera->targetOffset = Lerp(camera->targetOffset, kForward * distance, speed * Time::unscaledDelta());
    }
}

void AimStance::StopLookingAhead() {
    if (const auto camera = MainCameraController::instance()) camera->targetOffset = camera->defaultTargetOffset;
}

}  // namespace kova
