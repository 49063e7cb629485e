#pragma once

#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class CameraShakeBehaviour;
class PlayerEntity;

/// Lets the selected player fall through the sky, steered by tilting the device and kept inside a window of the screen.
/// It takes the pad and the game input away; the script that ends the dive gives them back.
class PlayerDiveController : public Component {
public:
    static void Describe(TypeBuilder<PlayerDiveController>& type);

    static inline AppState<Event<>> OnDiveBegins;
    static inline AppState<Event<float, float>> BackgroundUpdate;  ///< Every frame, with the steering.

    float moveSpeed = 20;  ///< The steering velocity is this times the length of a physics step.
    float moveSpeedMultiplierInMobile = 4;
    float maxAngle = 0;  ///< The roll may go this far beyond 90 degrees.
    float maxForwardTilt = 0;
    bool attachToTargetPlayer = true;
    bool initOnStart = false;
    Ref<CameraShakeBehaviour> cameraShaker;
    float cameraShakeInterval = 1.2f;
    Vec3 downwardForce;         ///< The velocity of the fall.
    Vec3 playerRotationOffset;  ///< The model's diving pose, in Euler degrees.
    float rotationSpeed = 2;
    FloatRange horizontalClampPosition;  ///< In viewport units, as is the next.
    FloatRange verticalClampPosition;
    bool enableControlInEditor = false;  ///< Steers with the stick. Cleared just after the first frame.

    Ref<PlayerEntity> targetPlayer() const { return targetPlayer_; }
    void SetTargetPlayer(Ref<PlayerEntity> player) { targetPlayer_ = player; }
    bool shouldDive() const { return targetPlayer_ && targetRigidbody_ && targetModel_ && !stopDive_; }

    void Initialize();
    void StopDive();
    void ResumeDiving();

protected:
    void OnFirstFrame() override { Start(InitializeOnceSettled()); }
    void PhysicsTick() override;
    void LateTick() override { (*BackgroundUpdate)(steering_.x, steering_.y); }

private:
    Routine InitializeOnceSettled();
    void ShakeCameraNowAndThen();
    Vec2 ReadSteering() const;
    void ClampPosition();
    void ClampRotation();
    void ReturnToDivingPose();

    Ref<PlayerEntity> targetPlayer_;
    Ref<RigidBody> targetRigidbody_;
    Ref<SceneObject> targetModel_;
    Quat initialModelRotation_;
    Vec2 steering_;
    float elapsedShakeTime_ = 0;
    bool shouldBackToInitialRotation_ = false;
    bool stopDive_ = false;
};

/// The diver's character controller leaves all movement to the dive.
class CharacterDiveController : public PlayerCharacterController {
protected:
    void Tick() override { BeginFrame(); }
};

class CharacterDiveActionController : public PlayerActionController {};

/// Streaks of air around a diver, which flicker one at a time.
class DiveTrailController : public Component {
public:
    static void Describe(TypeBuilder<DiveTrailController>& type);

    Ref<SceneObject> trailTemplate;
    std::vector<Ref<SceneObject>> trailPlaceholders;
    float flickerDuration = 0;
    float flickerInterval = 0;

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    Routine Flicker();

    std::vector<Ref<SceneObject>> trailsList_;
    float timeSinceFlicker_ = 0;
};

}  // namespace kova
