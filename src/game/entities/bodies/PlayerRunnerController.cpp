/*
 * Feeds the player's character controller a running direction every frame, made of the course
 * direction plus the sideways part of the stick. Initialize picks the current player and turns off
 * its own input handling, and Tick does nothing until there is one. Turning points change the
 * course by overwriting runDirection, which the next Tick reads.
 */
#include "game/entities/bodies/PlayerRunnerController.h"

#include "engine/physics/Collider.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/GameInput.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_TYPE(PlayerRunnerController, Component) {
    KOVA_FIELDS(runDirection, speedMultiplier, attachToTargetPlayer, initOnStart, targetPlayer);
    KOVA_METHODS(Initialize);
}

void PlayerRunnerController::OnFirstFrame() {
    if (initOnStart) Initialize();
}

void PlayerRunnerController::Initialize() {
    targetPlayer = PlayerCharactersManager::CurrentPlayer();
    if (!targetPlayer) return;

    targetPlayer->characterController->shouldProcessInput = false;
    targetPlayer->speedMultiplier = speedMultiplier;
    if (attachToTargetPlayer) object().SetParent(targetPlayer->object());
}

void PlayerRunnerController::Tick() {
    if (!targetPlayer) return;

    const Vec2 stick = GameInput::instance()->GetMovementInputAxis(targetPlayer->controllerId);
    const Vec3 wish =
        GameInput::ConvertInputDirectionToWorldDirectionInView(stick, MainCameraController::mainCameraTransform());
    // Removes the part along the course, so pulling back cannot stop the run. Running along (0, 0,
    // 1) with a wish of (0.6, 0, 0.8) leaves (0.6, 0, 0), and the final direction is about (0.51,
    // 0, 0.86).
    const Vec3 sideways = wish - Project(wish, runDirection);
    targetPlayer->characterController->SetPlanarMovementDirection(Normalized(Flat(runDirection + sideways)));
}

KOVA_TYPE(PlayerRunnerTurningPoint, Component) { KOVA_FIELDS(runDirection, deactivateOnTriggered); }

void PlayerRunnerTurningPoint::OnZoneEnter(Collider& other) {
    const auto runner = other.Get<PlayerEntity>() ? other.GetInChildren<PlayerRunnerController>() : nullptr;
    if (!runner) return;

    runner->runDirection = runDirection;
    if (deactivateOnTriggered) object().SetActive(false);
}

}  // namespace kova
