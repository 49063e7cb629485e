#include "game/gadgets/gadgets/aiming/AimStance.h"

#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"

namespace kova {

void AimStance::Prepare(EntityCharacterController& character) {
    originalPlayerFaceRotationSpeed_ = character.faceRotationSpeed;
}

void AimStance::Hold(EntityCharacterController& character, float faceRotationSpeed) const {
    character.canMove = false;
    character.faceRotationSpeed = faceRotationSpeed;
}

void AimStance::Release(EntityCharacterController& character) {
    character.canMove = true;
    if (const auto speed = std::exchange(originalPlayerFaceRotationSpeed_, {})) character.faceRotationSpeed = *speed;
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
