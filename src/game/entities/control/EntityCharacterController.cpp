/*
 * Moves a character frame by frame: it turns the stick into a direction, the direction into
 * velocity, and the velocity into a collision-checked move, then probes the ground and derives
 * running, falling, leaps and landings. Tick runs this chain in short slices, and each slice
 * starts from the ground state that the one before it left, so the order of the steps matters. Two
 * motions add up in each move: `velocity`, which steering, gravity, jumps and dashes change, and
 * `externalForce`, which holds planar pushes and fades by its own drag. Dashes and hovers run on
 * top of this and are limited by locks that landing releases.
 */
#include "game/entities/control/EntityCharacterController.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/data/run/GameManager.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/GameInput.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/time/GameTime.h"
#include "game/framework/time/TimeScaleController.h"
#include "game/level/interaction/GrabbableObject.h"

namespace kova {
namespace {

constexpr float kProbeMargin = 0.1f;       // How far the probes reach past the body.
constexpr float kMinSlopeAngle = 0.1f;     // Degrees.
constexpr float kMaxLedgeLean = 0.01f;     // Of the face's normal, upwards.
constexpr float kLedgeInset = 0.001f;      // Puts the ray for a ledge's top just behind its face.
constexpr float kNormalTolerance = 1e-4f;  // On the dot product of two normals.

// Triggers are left out, so a zone that only detects bodies never counts as ground, ledge or wall.
std::optional<RayHit> CastSolid(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return Physics::CastRay(origin, direction, distance, layers, Triggers::Ignore);
}

/// What is left of `v` after a frame of drag.
Vec3 Dragged(Vec3 v, float drag, float deltaTime) { return v * (1 - std::min(drag * deltaTime, 1.f)); }

}  // namespace

KOVA_TYPE(EntityCharacterController, Component) {
    KOVA_FIELDS(playerActionController, playerAnimatorController, mover, attachedRigidbody, physicsCollider, mass,
                radius, planarAccel, planarAccelMultiplierInAir, planarAccelMultiplierWhilePushingObject,
                planarAccelMultiplierWhileAttacking, maxPlanarSpeed, reactivityPercent, minPlanarSpeedForRunning,
                planarDrag, faceRotationSpeed, faceRotationSpeedMultiplierWhileAttacking);
    KOVA_FIELDS(maxVerticalSpeed, gravityScale, platformLayers, groundCheckOrigin, groundCheckRadius,
                groundCheckDistance, groundedDistance, minFallingHeight);
    KOVA_FIELDS(hoppableObjectLayers, platformHopHeight, minPlatformHeightForHopping, maxPlatformHeightForHopping,
                maxHopDirectionDot, platformLeapHeight, platformLeapForce, dashLeapHeightMultiplier,
                minRunElapsedTimeToLeap, minPlatformHeightToLeap, platformHeightCheckDistance);
    KOVA_FIELDS(dashForce, dashAccel, dashDuration, minDashInterval, hoverJumpHeight, hoverDuration,
                lockMovementDirection, allowedMovementDirection, minDotToAllowedMovementDirection, maxExternalForce,
                externalForceDrag, externalForceDragOnGrounded, velocity, externalForce);
    KOVA_FIELDS(shouldProcessInput, canControl, canJump, canRotate, canMove, updateMover, applyGravity, checkGrounded,
                speedMultiplier);
    KOVA_METHODS(Jump, Stop, LookAtDirection, SetPlanarMovementDirection, AddForce, TogglePhysics);
}

KOVA_PLAIN_TYPE(PlayerCharacterController, EntityCharacterController);

void EntityCharacterController::OnFirstFrame() {
    timeScaleController_ = Get<TimeScaleController>();
    timeScaleController_->UpdateModeChangedEvent.Subscribe(this, &EntityCharacterController::OnUpdateModeChanged);
}

void EntityCharacterController::OnUpdateModeChanged() {
    if (!playerAnimatorController || !playerAnimatorController->animator) return;
    // The animator has to follow the same clock as deltaTime_, or the legs would run at another
    // pace than the body when time is scaled.
    playerAnimatorController->animator->usesRealTime =
        timeScaleController_->updateMode() == TimeScaleController::UpdateMode::UnscaledTime;
}

bool EntityCharacterController::BeginFrame() {
    // While paused nothing below runs, so velocity, dash time and hover time stand still and go on
    // from the same values afterwards.
    if (GameManager::instance()->isPaused()) return false;

    deltaTime_ = GameTime::ClampDeltaTime(timeScaleController_->deltaTime());
    return true;
}

bool EntityCharacterController::mayAct() const {
    return canControl && GameManager::instance()->gameState() == GameState::Started;
}

void EntityCharacterController::Tick() {
    if (!BeginFrame()) return;

    if (!mayAct()) {
        // Losing control clears only the steering. The body still falls, coasts and lands in the
        // slices below. With control but without input processing, the direction set last stays in
        // force, which lets a script steer.
        CancelMovementInput();
    } else if (shouldProcessInput) {
        ProcessInput();
    }
    // A frame moves in steps of the frame the levels were tuned at, so that a dash, a jump or a leap off a rim goes
    // as far and as high on a slow phone, or on one whose frames are not whole sixtieths, as the levels were laid out
    // for. The actions still see the whole frame.
    const float frameTime = deltaTime_;
    const auto [slices, slice] = steps_.Next(frameTime);
    Vec3 desired, achieved;
    bool hasMoved = false;
    for (int i = 1; i <= slices; ++i) {
        deltaTime_ = slice;
        // Only the first slice keeps the value the frame began with. Without this, a landing in
        // slice 1 would still look new in slice 2, and OnLanded would run twice.
        if (i > 1) isGroundedPreviously_ = isGrounded_;
        UpdateMovement();
        desired += desiredMovement_;
        if (updateMover) achieved += deltaMovement_;
        hasMoved |= updateMover;
        // The hop comes before the ground check. Its upward speed makes ProbeGround report no
        // ground, so the slice already ends airborne.
        ProcessPlatformHop();
        if (checkGrounded) GroundCheck();
        UpdatePlayerState();
        UpdateFaceDirection();
        // Actions run once at most, in the last slice, however many slices there are. Control is
        // asked for again, since a listener to this frame's landing may have changed it.
        if (i == slices && mayAct() && playerActionController) {
            // What an action reads of this frame's move is the whole frame's too: a pushed box goes by it.
            deltaTime_ = frameTime;
            desiredMovement_ = desired;
            if (hasMoved) deltaMovement_ = achieved;
            playerActionController->UpdateAction();
            // The dash and hover clocks below advance by slices. With three slices and the whole
            // frame left in here, they would count 1 + 1 + 3 = 5 slices of time.
            deltaTime_ = slice;
        }
        if (isDashing_) UpdateDash();
        if (isHovering_) UpdateHover();
    }
    deltaTime_ = frameTime;
    desiredMovement_ = desired;
    // If the mover was off in all slices, deltaMovement_ keeps its earlier value.
    if (hasMoved) deltaMovement_ = achieved;
    UpdateAnimator();
}

void EntityCharacterController::ProcessInput() {
    const GameInput& input = *GameInput::instance();
    if (!input.enableInput) return CancelMovementInput();

    inputDirection_ = input.GetMovementInputAxis();
    planarMovementDirection_ = GameInput::ConvertInputDirectionToWorldDirectionInView(
        inputDirection_, MainCameraController::mainCameraTransform());
    if (!canMove || !lockMovementDirection) return;

    // Steering is snapped to one line, both ways. With an allowed direction of (1, 0, 0) and a
    // minimum of 0.5, an `along` of -0.8 gives (-1, 0, 0), and 0.3 gives no movement. The stick's
    // strength is lost in this, while inputDirection_ keeps the raw input.
    const float along = Dot(planarMovementDirection_, allowedMovementDirection);
    const bool isAligned = std::abs(along) > minDotToAllowedMovementDirection;
    planarMovementDirection_ = isAligned ? allowedMovementDirection * Sign(along) : kZero;
}

void EntityCharacterController::CancelMovementInput() {
    inputDirection_ = {};
    planarMovementDirection_ = kZero;
}

// Moving

Vec3 EntityCharacterController::gravity() const { return Physics::gravity() * gravityScale * gravityFactor_; }

void EntityCharacterController::UpdateMovement() {
    // A dash begun in the air flies level; one begun on the ground keeps its gravity. isGrounded_
    // still holds the last probe's result throughout this method.
    const bool isWeightless = !applyGravity || (isDashing_ && dashStartInAir_);
    const float verticalSpeed = velocity.y + (isWeightless ? 0 : gravity().y * deltaTime_);
    velocity = WithY(NextPlanarVelocity(), Clamp(verticalSpeed, -maxVerticalSpeed, maxVerticalSpeed));
    // Both corrections need the new velocity and have to come before the move. The pull onto a
    // slope is added after the clamp, so it may exceed maxVerticalSpeed.
    HoldOntoSlope();
    StopAtRim();

    desiredMovement_ = (velocity + externalForce) * deltaTime_;
    if (updateMover) MoveTo(position() + desiredMovement_);

    if (isGrounded_) {
        // On the ground the downward speed is dropped after each move. Otherwise gravity would
        // pile up while standing, and stepping off an edge would begin at full falling speed.
        velocity.y = std::max(velocity.y, 0.f);
        externalForce.y = std::max(externalForce.y, 0.f);
    }
    externalForce = Dragged(externalForce, isGrounded_ ? externalForceDragOnGrounded : externalForceDrag, deltaTime_);
}

Vec3 EntityCharacterController::NextPlanarVelocity() const {
    // Drag takes a share of the speed: 6 per second over a slice of 1/60 leaves 90 percent. The
    // share is capped at 1, so a long step stops the body and can't reverse it.
    Vec3 planar = Dragged(Flat(velocity), planarDrag, deltaTime_);
    const Vec3 direction = SteeringDirection();
    if (canMove) planar += direction * PlanarAcceleration(direction) * deltaTime_;
    // The limit applies to everything in the planar velocity, including what a dash or a leap
    // added since the last slice.
    return ClampLength(planar, maxPlanarSpeed * speedMultiplier);
}

// A leap runs on the way it was going until the stick says otherwise: a player who lets go once the hero has taken
// off still sees it land where it would have with the stick held, not short against the far side.
Vec3 EntityCharacterController::SteeringDirection() const {
    // Steering along the current velocity offsets drag in flight. It ends with new input, on the
    // ground or in a hover.
    if (!isLeaping_ || hasMovementInput() || isGrounded_ || isHovering_) return Flat(planarMovementDirection_);
    return Normalized(Flat(velocity));
}

float EntityCharacterController::PlanarAcceleration(Vec3 direction) const {
    float acceleration = planarAccel * speedMultiplier;
    if (!isGrounded_) acceleration *= planarAccelMultiplierInAir;
    // Pushing takes precedence over attacking, so those two factors never multiply, but either one
    // combines with the factor for being airborne.
    if (isPushingOrPullingObject_) {
        acceleration *= planarAccelMultiplierWhilePushingObject;
    } else if (isAttacking_) {
        acceleration *= planarAccelMultiplierWhileAttacking;
    }
    if (lockMovementDirection) return acceleration;

    // This is 0 when steering along the motion, 0.5 across it and 1 straight against it. With a
    // reactivityPercent of 1, a full turnabout accelerates twice as hard, which makes reversing
    // crisp without raising the normal acceleration.
    const float reversal = 0.5f - 0.5f * Dot(direction, Normalized(Flat(velocity)));
    return acceleration * (1 + reactivityPercent * reversal);
}

// Gravity alone would let a runner skip down a slope in small jumps.
void EntityCharacterController::HoldOntoSlope() {
    // The slice that just left the ground counts too, since a runner cresting a slope loses
    // contact for a moment. An upward velocity is exempt, or the pull would cancel jumps.
    const bool isOnSlope = (isGrounded_ || isGroundedPreviously_) && slopeAngle_ > kMinSlopeAngle;
    if (!isOnSlope || !hasMovementInput() || velocity.y >= 0 || deltaTime_ <= 0) return;

    // Dividing by the time makes the distance come out the same at any slice length. With the
    // ground 0.05 below and slices of 1/60, this adds (0.05 + 0.1) * 60 = 9 units per second,
    // which moves the body 0.15 down.
    velocity -= object().up() * (groundHitDistance_ + kProbeMargin) / deltaTime_;
}

// A body that is only coasting halts where the ground ends, rather than drifting over a rim into a pit that it
// would have leapt had the stick been held. What stops where the player lets go can set off from there.
void EntityCharacterController::StopAtRim() {
    if (!isGrounded_ || hasMovementInput() || deltaTime_ <= 0) return;

    const Vec3 planar = Flat(velocity);
    if (LengthSquared(planar) <= 0) return;
    const Vec3 ahead = groundCheckOrigin->position() + planar * deltaTime_ + kUp * kProbeMargin;
    // The ray starts kProbeMargin above the feet and ends minPlatformHeightToLeap below them, the
    // same depth that ProcessPlatformLeap takes for a drop. Down a lower step the body coasts on.
    const auto below = CastSolid(ahead, kDown, kProbeMargin + minPlatformHeightToLeap, platformLayers);
    // Only the body's own planar motion halts; a push in externalForce can still carry it over the
    // rim.
    if (!below) velocity = WithY(kZero, velocity.y);
}

void EntityCharacterController::MoveTo(Vec3 position) {
    const Vec3 start = this->position();
    mover->Move(position - start);

    if (carriedObject_) {
        // Trying the load's place and stepping back leaves the carrier as far from a wall as the load needs.
        const Vec3 reach = forward() * carriedObject_->collisionCheckOffset;
        // With an offset of 1 and a wall 0.6 ahead, the mover gets 0.6 forwards and the full step
        // back leaves the body 0.4 behind where it was. With free space the two moves cancel out.
        mover->Move(reach);
        object().Move(-reach);
    }
    // This is the distance really covered, with collisions and the load's setback included, so it
    // can fall short of desiredMovement_.
    deltaMovement_ = this->position() - start;
}

void EntityCharacterController::UpdatePlayerState() {
    // Ground closer than minFallingHeight doesn't count as a fall, so small steps down don't set
    // off the falling animation.
    isFalling_ = !isGrounded_ && velocity.y < 0 && (!hitGround_ || groundHitDistance_ > minFallingHeight);
    // The threshold is compared with the squared speed: a value of 4 is passed at 2 units per
    // second. ProcessPlatformLeap uses the same measure, so change both together.
    isRunning_ = !isFalling_ && LengthSquared(Flat(velocity)) > minPlanarSpeedForRunning;
    runElapsedTime_ = isRunning_ ? runElapsedTime_ + deltaTime_ : 0;
}

void EntityCharacterController::UpdateFaceDirection() {
    if (!canRotate || !hasMovementInput()) return;

    const float rate = faceRotationSpeed * (isAttacking_ ? faceRotationSpeedMultiplierWhileAttacking : 1);
    // Each slice turns by a share of the angle that remains, so the turn starts fast and eases
    // out. A rate of 10 with slices of 1/60 covers a sixth of it each time.
    object().SetRotation(Lerp(rotation(), LookRotation(planarMovementDirection_, object().up()), rate * deltaTime_));
}

void EntityCharacterController::LookAtDirection(Vec3 lookDirection) {
    // A zero or purely vertical direction has no heading to turn to and leaves the rotation as it
    // is.
    if (Normalized(Flat(lookDirection)) != kZero)
        object().SetRotation(LookRotation(Flat(lookDirection), object().up()));
}

void EntityCharacterController::UpdateAnimator() {
    if (!playerAnimatorController) return;

    EntityAnimatorController& animation = *playerAnimatorController;
    if (animation.animator) animation.animator->speed = speedMultiplier;
    animation.UpdateSpeed(velocity);
    animation.UpdateRun(isRunning_);
    animation.UpdateFalling(isFalling_);
    animation.UpdateGrounded(isGrounded_);
}

void EntityCharacterController::AddForce(Vec3 force) {
    // The vertical part joins velocity, where gravity works against it, and the planar part joins
    // externalForce, whose total is capped. A force of (4, 6, 0) on a mass of 2 adds 3 upwards and
    // 2 sideways. The mass must not be zero.
    velocity.y += force.y / mass;
    externalForce = ClampLength(externalForce + Flat(force) / mass, maxExternalForce);
}

void EntityCharacterController::Stop() {
    velocity = externalForce = kZero;
    EndDash();
}

void EntityCharacterController::StartPushOrPulling() {
    isPushingOrPullingObject_ = true;
    if (playerAnimatorController) playerAnimatorController->StartPush();
}

void EntityCharacterController::EndPushOrPulling() {
    isPushingOrPullingObject_ = false;
    if (!playerAnimatorController) return;

    // Both are ended because the animation may have switched from push to pull in the meantime.
    playerAnimatorController->EndPush();
    playerAnimatorController->EndPull();
}

void EntityCharacterController::TogglePhysics(bool enablePhysics) {
    // The mover and the rigid body take turns: one is switched on as the other goes off, so they
    // never both move the body. Velocity is still computed while physics has it, but no longer
    // applied.
    updateMover = !enablePhysics;
    mover->SetEnabled(!enablePhysics);
    if (attachedRigidbody) attachedRigidbody->SetIsKinematic(!enablePhysics);
    if (physicsCollider) physicsCollider->SetEnabled(enablePhysics);
}

// The ground

void EntityCharacterController::GroundCheck() {
    ProbeGround();
    if (isGrounded_ && !isGroundedPreviously_) OnLanded();
    if (!isGrounded_ && isGroundedPreviously_) ProcessPlatformLeap();
}

void EntityCharacterController::ProbeGround() {
    isGrounded_ = hitGround_ = false;
    groundHitDistance_ = 0;
    // In the first slice of a jump the body is still within groundedDistance, and would be taken
    // for standing. On this path, as on a miss below, the collider and slope angle keep their last
    // values, which ProcessPlatformLeap and HoldOntoSlope read just after the ground is lost.
    if (velocity.y > 0) return;

    const Vec3 feet = groundCheckOrigin->position();
    const Vec3 up = object().up();
    // The sphere's lowest point starts at the feet and travels the check distance less the radius.
    // With 0.5 and 0.2 it reaches 0.3 down, while the ray that stands in on a miss reaches the
    // full 0.5.
    auto hit = Physics::CastSphere(feet + up * groundCheckRadius, groundCheckRadius, -up,
                                   groundCheckDistance - groundCheckRadius, platformLayers, Triggers::Ignore);
    if (!hit) hit = CastSolid(feet, -up, groundCheckDistance, platformLayers);
    if (!hit) return;

    hitGround_ = true;
    groundHitCollider_ = hit->collider;
    groundHitDistance_ = hit->distance;
    isGrounded_ = hit->distance < groundedDistance;
    slopeAngle_ = Angle(hit->normal, kUp);
    // A rim counts as level, so HoldOntoSlope doesn't drag a runner down over the edge.
    if (slopeAngle_ > 0 && IsOnRimOfLedge(hit->point)) slopeAngle_ = 0;
}

// A sphere that hangs over the rim of a flat ledge feels a slope there.
bool EntityCharacterController::IsOnRimOfLedge(Vec3 point) const {
    constexpr float kReach = kProbeMargin + 0.01f;
    const Vec3 outwards = Normalized(Flat(position() - point));

    // The first ray looks for a level top just inside the edge. The tolerance admits a tilt of
    // about 0.8 degrees, so a real slope fails here and keeps its angle.
    const auto top = CastSolid(point - outwards * kLedgeInset + kUp * kProbeMargin, kDown, kReach, platformLayers);
    if (!top || Dot(top->normal, kUp) < 1 - kNormalTolerance) return false;

    // The second ray comes from outside, just under the edge, and wants a side at a right angle to
    // the top or undercut.
    const auto side = CastSolid(point - kUp * kLedgeInset + outwards * kProbeMargin, -outwards, kReach, platformLayers);
    return side && Dot(top->normal, side->normal) < kNormalTolerance;
}

void EntityCharacterController::OnLanded() {
    // Locks go first, so a listener to LandedEvent can already dash or hover again.
    ReleaseAirLocks();
    if (playerAnimatorController) playerAnimatorController->Landed(hasMovementInput());
    LandedEvent();
}

void EntityCharacterController::ReleaseAirLocks() { dashStartInAir_ = dashLocked_ = hoverLocked_ = isLeaping_ = false; }

// Leaving the ground

void EntityCharacterController::ProcessPlatformLeap() {
    // The speed of this frame counts, not the state of the last: at a low frame rate a body that set off from the
    // rim leaves it in its first frame of motion, before it was ever seen running.
    const bool isRunningNow = LengthSquared(Flat(velocity)) > minPlanarSpeedForRunning;
    // UpdatePlayerState hasn't run yet in this slice, so the elapsed time is that of the last one.
    // With a minimum of 0 a start right at the rim can leap at once.
    const bool hasRunUp = hasMovementInput() && isRunningNow && runElapsedTime_ >= minRunElapsedTimeToLeap;
    // A body going upwards has already jumped or hopped in this slice, and must not get a leap as
    // well.
    if (!canJump || !hasRunUp || velocity.y > 0) return;
    if (groundHitCollider_ && groundHitCollider_->object().tag() == ProjectConstants::Tags::DISABLE_PLATFORM_LEAP)
        return;

    const auto below =
        CastSolid(groundCheckOrigin->position(), -object().up(), platformHeightCheckDistance, platformLayers);
    // A ray that hits nothing means a drop deeper than the check distance, which also allows the
    // leap.
    if (below && below->distance <= minPlatformHeightToLeap) return;

    // Leaping out of a dash uses up the dash until the next landing.
    if (isDashing_) dashLocked_ = true;
    Jump(platformLeapHeight * (isDashing_ ? dashLeapHeightMultiplier : 1));
    velocity += forward() * platformLeapForce;
    isLeaping_ = true;
}

void EntityCharacterController::ProcessPlatformHop() {
    if (!canJump || !isGrounded_ || !hasMovementInput()) return;

    const Vec3 feet = groundCheckOrigin->position();
    const auto face = CastSolid(feet, forward(), radius + kProbeMargin, hoppableObjectLayers);
    // Only an almost upright face qualifies, met nearly head-on. A limit of -0.7 accepts
    // approaches up to about 45 degrees off straight.
    if (!face || std::abs(face->normal.y) > kMaxLedgeLean || Dot(face->normal, forward()) > maxHopDirectionDot) return;

    const Vec3 above = face->point - face->normal * kLedgeInset + kUp * maxPlatformHeightForHopping;
    // This ray drops from the greatest hoppable height down to the feet, just behind the face, to
    // find the top. With limits of 0.2 and 1, a ledge of 0.5 is hopped and one of 0.1 is left
    // alone.
    const auto top = CastSolid(above, kDown, maxPlatformHeightForHopping, hoppableObjectLayers);
    if (top && top->point.y - feet.y >= minPlatformHeightForHopping) Jump(platformHopHeight);
}

float EntityCharacterController::CalculateJumpSpeed(float jumpHeight) const {
    // From v² = 2gh: a height of 2 under a gravity of 9 needs a speed of 6. Scaled gravity is
    // used, so a jump keeps its height when the scale changes beforehand. Speeds above
    // maxVerticalSpeed are cut in the next move.
    return std::sqrt(2 * jumpHeight * std::abs(gravity().y));
}

void EntityCharacterController::SetJumpVelocity(Vec3 jumpVelocity) {
    velocity = jumpVelocity;
    // A jump begun after UpdatePlayerState, as from an action, would otherwise still be shown as
    // falling this frame.
    isFalling_ = false;
}

void EntityCharacterController::SetJumpVelocity(float jumpHeight) {
    SetJumpVelocity(WithY(velocity, CalculateJumpSpeed(jumpHeight)));
}

void EntityCharacterController::Jump(float jumpHeight) {
    SetJumpVelocity(jumpHeight);
    if (playerAnimatorController) playerAnimatorController->Jump();
}

void EntityCharacterController::WallLeap(float jumpHeight) {
    SetJumpVelocity(jumpHeight);
    if (playerAnimatorController) playerAnimatorController->WallLeap();
}

// Dash and hover

Vec3 EntityCharacterController::DashDirection() const {
    return hasMovementInput() ? planarMovementDirection_ : forward();
}

void EntityCharacterController::StartDash() {
    const bool isTooSoon = Time::realNow() - dashStartTime_ < minDashInterval;
    // The last condition allows one airborne dash per flight. A dash begun on the ground leaves
    // dashStartInAir_ false, so one more may follow in the air.
    if (isDashing_ || dashLocked_ || isTooSoon || (dashStartInAir_ && !isGrounded_)) return;

    isDashing_ = true;
    elapsedDashTime_ = 0;
    dashStartTime_ = Time::realNow();
    dashStartInAir_ = !isGrounded_;
    externalForce = kZero;
    // Vertical speed and pushes are dropped, so a dash starts level whether the body was rising,
    // falling or being knocked back.
    velocity = Flat(velocity) + DashDirection() * dashForce;
    if (playerAnimatorController) playerAnimatorController->StartDash();
}

void EntityCharacterController::UpdateDash() {
    elapsedDashTime_ += deltaTime_;
    if (elapsedDashTime_ >= dashDuration) return EndDash();
    // The direction is read anew in each slice, so the stick can bend a dash under way.
    velocity += DashDirection() * dashAccel * deltaTime_;
}

void EntityCharacterController::EndDash() {
    // Ending twice is harmless: the exchange lets the animator hear of it only when a dash was
    // running. The air locks stay until landing.
    if (std::exchange(isDashing_, false) && playerAnimatorController) playerAnimatorController->EndDash();
}

void EntityCharacterController::ResetDash() {
    EndDash();
    // Unlike EndDash, this also frees a new dash in mid-air, though minDashInterval still applies.
    dashStartInAir_ = dashLocked_ = false;
}

void EntityCharacterController::StartHover() {
    if (isHovering_ || hoverLocked_) return;

    isHovering_ = hoverLocked_ = true;
    elapsedHoverTime_ = 0;
    // From the ground the body first rises by a jump, and UpdateHover holds it at the top; in the
    // air it stops at its present height. The hover's time includes the rise.
    if (isGrounded_) {
        Jump(hoverJumpHeight);
    } else {
        HoldHeight();
    }
    if (playerAnimatorController) playerAnimatorController->StartHover();
}

void EntityCharacterController::UpdateHover() {
    elapsedHoverTime_ += deltaTime_;
    if (elapsedHoverTime_ >= hoverDuration) return EndHover();
    if (velocity.y <= 0) HoldHeight();
}

void EntityCharacterController::HoldHeight() {
    velocity.y = 0;
    // Barring jumps here keeps hops and leaps from breaking the hover.
    applyGravity = canJump = false;
}

void EntityCharacterController::EndHover() {
    // Both flags come back as true whatever they were before the hover. The exchange keeps a call
    // without a hover from touching them.
    if (std::exchange(isHovering_, false)) applyGravity = canJump = true;
}

}  // namespace kova
