/*
 * Answers gameplay's questions about the controls from the virtual pad, as they are asked, and
 * keeps no input state of its own. Movement comes from the pad's joystick, buttons are looked up
 * by name, and aiming reads a pair of named stick axes. Two game events, subscribed on the first
 * frame, switch the pad on and off.
 */
#include "game/entities/control/GameInput.h"

#include "engine/ui/AxisStick.h"
#include "game/data/run/GameManager.h"
#include "game/ui/pad/VirtualJoystick.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

// Pad buttons are keyed by name and controller id run together: "Fire" with id "2" asks for
// "Fire2", and with no id the plain name is used.
std::string PadName(std::string_view buttonName, std::string_view controllerId) {
    return std::string(buttonName).append(controllerId);
}

}  // namespace

KOVA_TYPE(GameInput, Component) {
    KOVA_FIELDS(enableInput, flipMovementAxisX);
    KOVA_METHODS(ToggleVirtualPad);
}

void GameInput::OnFirstFrame() {
    const Ref<GameManager> game = GameManager::instance();
    game->GamePausedEvent.Subscribe(this, &GameInput::OnGamePaused);
    game->GameStateChangedEvent.Subscribe(this, &GameInput::OnGameStateChanged);
}

void GameInput::OnGamePaused(bool isPaused) { ToggleVirtualPad(!isPaused); }

// Any state other than Started hides the pad.
void GameInput::OnGameStateChanged(GameState gameState) { ToggleVirtualPad(gameState == GameState::Started); }

void GameInput::ToggleVirtualPad(bool active) { VirtualPadController::instance()->ToggleActive(active); }

// Only x is mirrored: with the flip on, (0.5, 1) is returned as (-0.5, 1).
Vec2 GameInput::GetMovementInputAxis(std::string_view) const {
    const Vec2 axis = VirtualPadController::instance()->movementJoystickAdapter->GetAxis();
    return {flipMovementAxisX ? -axis.x : axis.x, axis.y};
}

Vec2 GameInput::GetActionButtonInputAxis(std::string_view horizontalAxisName, std::string_view verticalAxisName) const {
    return {AxisStick::Axis(horizontalAxisName), AxisStick::Axis(verticalAxisName)};
}

Vec2 GameInput::GetPrimaryActionButtonInputAxis() const {
    return GetActionButtonInputAxis("Horizontal_Action1", "Vertical_Action1");
}

bool GameInput::GetButtonDown(std::string_view buttonName, std::string_view controllerId) const {
    return VirtualPadController::instance()->GetButtonDown(PadName(buttonName, controllerId));
}

bool GameInput::GetButton(std::string_view buttonName, std::string_view controllerId) const {
    return VirtualPadController::instance()->GetButton(PadName(buttonName, controllerId));
}

bool GameInput::GetButtonUp(std::string_view buttonName, std::string_view controllerId) const {
    return VirtualPadController::instance()->GetButtonUp(PadName(buttonName, controllerId));
}

// The result is normalized, so how far the stick is pushed is lost. With the camera facing +z,
// ahead is (0, 0, 1) and right is (1, 0, 0), so a stick at (1, 1) gives about (0.71, 0, 0.71).
Vec3 GameInput::ConvertInputDirectionToWorldDirectionInView(Vec2 inputDirection, const Ref<SceneObject>& camera) {
    const Vec3 ahead = Normalized(Flat(camera->forward()));
    const Vec3 right{ahead.z, 0, -ahead.x};
    return Normalized(right * inputDirection.x + ahead * inputDirection.y);
}

}  // namespace kova
