#pragma once

#include "engine/scene/Component.h"
#include "game/framework/time/GameTime.h"

namespace kova {

class CapsuleCollider;
class CapsuleMover;
class EntityActionController;
class EntityAnimatorController;
class GrabbableObject;
class RigidBody;
class TimeScaleController;

/// Moves a character: running, falling, dashing, hovering and being pushed. There is no jump button; it hops onto the
/// low ledges it walks into and leaps off the edges it runs over. It also drives the action and animator controllers.
class EntityCharacterController : public Component {
public:
    static void Describe(TypeBuilder<EntityCharacterController>& type);

    Event<> LandedEvent;

    Ref<EntityActionController> playerActionController;
    Ref<EntityAnimatorController> playerAnimatorController;
    Ref<CapsuleMover> mover;
    Ref<RigidBody> attachedRigidbody;  ///< With `physicsCollider`, takes over from the mover in `TogglePhysics`.
    Ref<CapsuleCollider> physicsCollider;
    float mass = 1;
    float radius = 0.25f;

    // Running. The top speed is where acceleration and drag cancel out.
    float planarAccel = 55;
    float planarAccelMultiplierInAir = 0.7f;
    float planarAccelMultiplierWhilePushingObject = 0.4f;
    float planarAccelMultiplierWhileAttacking = 0.01f;
    float maxPlanarSpeed = 20;
    float reactivityPercent = 1;         ///< Extra acceleration when steering against the motion.
    float minPlanarSpeedForRunning = 3;  ///< A squared speed.
    float planarDrag = 10;
    float faceRotationSpeed = 20;
    float faceRotationSpeedMultiplierWhileAttacking = 0.2f;

    // Falling and standing
    float maxVerticalSpeed = 30;
    float gravityScale = 2;
    LayerMask platformLayers = LayerMask::All();
    Ref<SceneObject> groundCheckOrigin;  ///< At the feet.
    float groundCheckRadius = 0.25f;
    float groundCheckDistance = 1.5f;
    float groundedDistance = 0.12f;
    float minFallingHeight = 0.5f;

    // The hop onto a ledge
    LayerMask hoppableObjectLayers = LayerMask::All();
    float platformHopHeight = 1.2f;
    float minPlatformHeightForHopping = 0.2f;
    float maxPlatformHeightForHopping = 1;
    float maxHopDirectionDot = -0.7f;  ///< How squarely the ledge must face the body.

    // The leap off an edge. Ground tagged "DisablePlatformLeap" has none.
    float platformLeapHeight = 1.2f;
    float platformLeapForce = 7;
    float dashLeapHeightMultiplier = 1;
    float minRunElapsedTimeToLeap = 0.1f;
    float minPlatformHeightToLeap = 1;
    float platformHeightCheckDistance = 1;

    float dashForce = 20;
    float dashAccel = 50;
    float dashDuration = 0.3f;
    float minDashInterval = 0.3f;  ///< Real seconds.
    float hoverJumpHeight = 1;
    float hoverDuration = 2;

    bool lockMovementDirection = false;  ///< Allows only `allowedMovementDirection` and its opposite.
    Vec3 allowedMovementDirection;
    float minDotToAllowedMovementDirection = 0.7f;

    float maxExternalForce = 100;
    float externalForceDrag = 7;
    float externalForceDragOnGrounded = 10;

    Vec3 velocity;
    Vec3 externalForce;  ///< Knock-back: a horizontal velocity that dies down.

    bool shouldProcessInput = true;  ///< Off while a script steers with `SetPlanarMovementDirection`.
    bool canControl = true;
    bool canJump = true;
    bool canRotate = true;
    bool canMove = true;
    bool updateMover = true;
    bool applyGravity = true;
    bool checkGrounded = true;
    float speedMultiplier = 1;

    Vec3 gravity() const;
    float deltaTime() const { return deltaTime_; }
    Vec2 inputDirection() const { return inputDirection_; }
    Vec3 planarMovementDirection() const { return planarMovementDirection_; }
    bool hasMovementInput() const { return LengthSquared(planarMovementDirection_) > 0.01f; }
    Vec3 desiredMovement() const { return desiredMovement_; }  ///< This frame's, before collisions.
    Vec3 deltaMovement() const { return deltaMovement_; }      ///< What the last `MoveTo` achieved.
    bool isGrounded() const { return isGrounded_; }
    void SetIsGrounded(bool isGrounded) { isGrounded_ = isGrounded; }
    bool isRunning() const { return isRunning_; }
    bool isFalling() const { return isFalling_; }
    bool isDashing() const { return isDashing_; }
    bool isHovering() const { return isHovering_; }
    bool isPushingOrPullingObject() const { return isPushingOrPullingObject_; }
    bool isAttacking() const { return isAttacking_; }  ///< Slows acceleration and turning.
    void SetIsAttacking(bool isAttacking) { isAttacking_ = isAttacking; }
    Ref<GrabbableObject> carriedObject() const { return carriedObject_; }
    void SetCarriedObject(Ref<GrabbableObject> carried) { carriedObject_ = carried; }

    void MoveTo(Vec3 position);  ///< Slides along whatever is in the way.
    void GroundCheck();
    void SetPlanarMovementDirection(Vec3 direction) { planarMovementDirection_ = direction; }
    void CancelMovementInput();
    void LookAtDirection(Vec3 lookDirection);
    void AddForce(Vec3 force);  ///< An instant change of speed.
    void CancelForce() { externalForce = kZero; }
    void CancelVerticalVelocity() { velocity.y = 0; }
    void Stop();

    // Jumps check nothing: their callers decide.
    void Jump(float jumpHeight);
    void WallLeap(float jumpHeight);
    void SetJumpVelocity(float jumpHeight);
    void SetJumpVelocity(Vec3 jumpVelocity);
    float CalculateJumpSpeed(float jumpHeight) const;

    // Once in the air, a dash and a hover can each be used once before landing.
    void StartDash();
    void EndDash();
    void ResetDash();  ///< Also allows another one in the air.
    void StartHover();
    void EndHover();

    void StartPushOrPulling();
    void EndPushOrPulling();
    void TogglePhysics(bool enablePhysics);
    void SetGravityFactor(float factor) { gravityFactor_ = factor; }
    void ResetGravityFactor() { gravityFactor_ = 1; }

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void LateTick() override { isGroundedPreviously_ = isGrounded_; }
    void OnDeactivated() override { ReleaseAirLocks(); }

    /// Takes this frame's time; false while the game is paused.
    bool BeginFrame();
    bool mayAct() const;  ///< The level is being played, and this character is under control.

private:
    void OnUpdateModeChanged();
    void ProcessInput();
    void UpdateMovement();
    Vec3 NextPlanarVelocity() const;
    Vec3 SteeringDirection() const;
    float PlanarAcceleration(Vec3 direction) const;
    void HoldOntoSlope();
    void StopAtRim();
    void ProbeGround();
    bool IsOnRimOfLedge(Vec3 point) const;
    void OnLanded();
    void ReleaseAirLocks();
    void ProcessPlatformLeap();
    void ProcessPlatformHop();
    void UpdatePlayerState();
    void UpdateFaceDirection();
    Vec3 DashDirection() const;
    void UpdateDash();
    void UpdateHover();
    void HoldHeight();
    void UpdateAnimator();

    Ref<TimeScaleController> timeScaleController_;
    float deltaTime_ = 0;
    Vec2 inputDirection_;
    Vec3 planarMovementDirection_;
    Vec3 desiredMovement_;
    Vec3 deltaMovement_;
    float gravityFactor_ = 1;
    Ref<GrabbableObject> carriedObject_;

    bool isGrounded_ = false;
    bool isGroundedPreviously_ = false;
    bool hitGround_ = false;
    Ref<Collider> groundHitCollider_;  ///< Kept when a later probe misses.
    float groundHitDistance_ = 0;
    float slopeAngle_ = 0;

    bool isRunning_ = false;
    bool isFalling_ = false;
    bool isAttacking_ = false;
    bool isPushingOrPullingObject_ = false;
    float runElapsedTime_ = 0;

    bool isLeaping_ = false;  ///< Off an edge, until it lands.
    bool isDashing_ = false;
    bool dashStartInAir_ = false;
    bool dashLocked_ = false;
    double dashStartTime_ = 0;
    float elapsedDashTime_ = 0;

    bool isHovering_ = false;
    bool hoverLocked_ = false;
    float elapsedHoverTime_ = 0;

    TunedSteps steps_;
};

class PlayerCharacterController : public EntityCharacterController {};

}  // namespace kova
