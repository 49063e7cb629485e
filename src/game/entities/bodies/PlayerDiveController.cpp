/*
 * Drives a falling player by writing the body's velocity, screen position and model tilt on each
 * physics step. Initialize takes over the current player and records the diving pose; until it has
 * found a player, a body and a model, shouldDive holds PhysicsTick back. Each step reads the
 * steering first, because the velocity, the tilt and the BackgroundUpdate event all use that one
 * value. StopDive and ResumeDiving pause and restart the same dive. The trails at the end run on
 * their own timer and share no state with the dive.
 */
#include "game/entities/bodies/PlayerDiveController.h"

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/GameInput.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/framework/time/GameTime.h"
#include "game/ui/pad/VirtualJoystick.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

constexpr float kTiltPerSteering = 0.5f;  // Degrees a step.
// Added to maxAngle: with a maxAngle of 20 the model may roll 110 degrees away from its diving
// pose.
constexpr float kFreeRoll = 90;
// Degrees from the diving pose at which the return stops blending and lands on it exactly.
constexpr float kSnapAngle = 2;

// Nothing in the dive undoes this, not even StopDive.
void HideControls() {
    VirtualPadController& pad = *VirtualPadController::instance();
    pad.movementJoystickAdapter->object().SetActive(false);
    pad.ToggleGadgetMenuButton(false);
    pad.ToggleItemMenuButton(false);
    pad.actionPanelContainer->SetActive(false);
    GameInput::instance()->enableInput = false;
}

}  // namespace

KOVA_TYPE(PlayerDiveController, Component) {
    KOVA_FIELDS(moveSpeed, moveSpeedMultiplierInMobile, maxAngle, maxForwardTilt, attachToTargetPlayer, initOnStart,
                cameraShaker, cameraShakeInterval, downwardForce, playerRotationOffset, rotationSpeed,
                horizontalClampPosition, verticalClampPosition, enableControlInEditor);
    KOVA_METHODS(Initialize, StopDive, ResumeDiving);
}

Routine PlayerDiveController::InitializeOnceSettled() {
    // The wait puts Initialize after the first frame's setup. The flag below is cleared even when
    // initOnStart is off, so whoever wants stick steering must set it after this point.
    co_await NextPhysicsStep();
    if (initOnStart) Initialize();
    enableControlInEditor = false;
}

void PlayerDiveController::Initialize() {
    targetPlayer_ = PlayerCharactersManager::CurrentPlayer();
    // Without a player the controls stay visible and OnDiveBegins is not raised, so Initialize can
    // be called again later.
    if (!targetPlayer_) return;

    targetPlayer_->characterController->shouldProcessInput = false;
    targetPlayer_->characterController->TogglePhysics(true);
    if (attachToTargetPlayer) object().SetParent(targetPlayer_->object());

    targetRigidbody_ = targetPlayer_->rigidbody;
    if (const auto model = targetPlayer_->GetInChildren<PlayerModel>()) {
        targetModel_ = model->object();
        initialModelRotation_ = Euler(playerRotationOffset);
        targetModel_->SetLocalRotation(initialModelRotation_);
    }
    HideControls();
    elapsedShakeTime_ = 0;
    (*OnDiveBegins)();
}

// The flag outlasts another Initialize; only ResumeDiving clears it. The velocity is zeroed here
// because PhysicsTick no longer writes it once the flag is set.
void PlayerDiveController::StopDive() {
    stopDive_ = true;
    if (targetRigidbody_) targetRigidbody_->SetVelocity(kZero);
}

void PlayerDiveController::ResumeDiving() {
    stopDive_ = false;
    if (targetRigidbody_) targetRigidbody_->SetVelocity(downwardForce);
}

void PlayerDiveController::PhysicsTick() {
    if (!shouldDive()) return;

    ShakeCameraNowAndThen();
    steering_ = targetPlayer_->characterController->canControl ? ReadSteering() : Vec2();
    // The velocity is replaced, not added to, so the fall keeps a constant speed and the steering
    // stops as soon as the input does.
    targetRigidbody_->SetVelocity(downwardForce + Vec3{steering_.x, 0, steering_.y});
    ClampPosition();
    ClampRotation();
}

void PlayerDiveController::ShakeCameraNowAndThen() {
    // Counts only while diving, since PhysicsTick returns earlier during a stop.
    elapsedShakeTime_ += GameTime::deltaTime();
    if (elapsedShakeTime_ <= cameraShakeInterval) return;

    elapsedShakeTime_ = 0;
    if (cameraShaker) cameraShaker->Shake();
}

Vec2 PlayerDiveController::ReadSteering() const {
    const Vec2 input = enableControlInEditor ? GameInput::instance()->GetMovementInputAxis()
                                             : Vec2(Input::tilt()) * moveSpeedMultiplierInMobile;
    // With a moveSpeed of 20 and a step of 0.02 s, a full stick gives 0.4. That is also what the
    // tilt uses: 0.4 * 0.5 turns the model 0.2 degrees in the step.
    return input * moveSpeed * Time::delta();
}

void PlayerDiveController::ClampPosition() {
    const Camera& camera = *MainCameraController::mainCamera();
    const Vec3 diver = targetPlayer_->position();

    Vec3 onScreen = camera.WorldToViewport(diver);
    onScreen.x = Clamp(onScreen.x, horizontalClampPosition.min, horizontalClampPosition.max);
    onScreen.y = Clamp(onScreen.y, verticalClampPosition.min, verticalClampPosition.max);
    // Moving along the screen's vertical can also change the world height, so the diver's own
    // height is put back and the fall stays with the velocity.
    targetPlayer_->object().SetPosition(WithY(camera.ViewportToWorld(onScreen), diver.y));
}

void PlayerDiveController::ClampRotation() {
    // No hand holds a device perfectly level, so a tilt too small to turn the model counts as none.
    const Quat roll = AngleAxis(steering_.x * kTiltPerSteering, kBack);
    const Quat pitch = AngleAxis(steering_.y * kTiltPerSteering, kRight);
    if (Approximately(roll.w, 1) && Approximately(pitch.w, 1)) return ReturnToDivingPose();

    // Set before the limits are tested, so a model held at its limit still returns once the
    // steering ends.
    shouldBackToInitialRotation_ = true;
    const Quat pose = targetModel_->localRotation();
    // Pitch and roll are tested separately, but exceeding either limit drops the whole turn for
    // this step.
    if (Angle(initialModelRotation_, pose * pitch) > maxForwardTilt) return;
    if (Angle(initialModelRotation_, pose * roll) - kFreeRoll > maxAngle) return;
    targetModel_->SetLocalRotation(pose * roll * pitch);
}

void PlayerDiveController::ReturnToDivingPose() {
    if (!shouldBackToInitialRotation_) return;

    const Quat pose = Slerp(targetModel_->localRotation(), initialModelRotation_, rotationSpeed * Time::delta());
    // Each step covers only a share of what is left: at a rotationSpeed of 2 and a step of 0.02 s,
    // 30 degrees become 28.8. The blend alone would never quite arrive, hence the snap.
    shouldBackToInitialRotation_ = Angle(pose, initialModelRotation_) >= kSnapAngle;
    targetModel_->SetLocalRotation(shouldBackToInitialRotation_ ? pose : initialModelRotation_);
}

KOVA_PLAIN_TYPE(CharacterDiveController, PlayerCharacterController);
KOVA_PLAIN_TYPE(CharacterDiveActionController, PlayerActionController);

KOVA_TYPE(DiveTrailController, Component) {
    KOVA_FIELDS(trailTemplate, trailPlaceholders, flickerDuration, flickerInterval);
}

// Each trail is parented to its placeholder, so it moves along with it.
void DiveTrailController::OnFirstFrame() {
    for (const Ref<SceneObject>& placeholder : trailPlaceholders) {
        trailsList_.push_back(Pool::Spawn(trailTemplate, placeholder->position(), kIdentity));
        trailsList_.back()->SetParent(placeholder);
    }
}

void DiveTrailController::Tick() {
    timeSinceFlicker_ += Time::delta();
    // The empty check also protects Flicker, which needs at least one trail to pick from.
    if (timeSinceFlicker_ <= flickerInterval || trailsList_.empty()) return;

    timeSinceFlicker_ = 0;
    Start(Flicker());
}

Routine DiveTrailController::Flicker() {
    const Ref<SceneObject> trail = Random::Pick(trailsList_);
    trail->SetActive(false);
    // The routine keeps its own trail across the wait, so the one it hid is the one it shows
    // again.
    co_await Seconds(flickerDuration);
    trail->SetActive(true);
}

}  // namespace kova
