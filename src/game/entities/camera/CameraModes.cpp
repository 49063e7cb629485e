/*
 * Places and turns the camera for levels that need more than the plain follow. Each mode overrides
 * LateTick, works out a goal position and a direction of view from the target, and leaves the
 * easing to MoveSmoothly and TurnSmoothly; the skydiving mode instead sets its position directly
 * or uses the plain follow. Modes with an enable flag hand over to the base LateTick while it is
 * off. Without a target no mode moves the camera by its own rules.
 */
#include "game/entities/camera/CameraModes.h"

#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "game/entities/bodies/PlayerDiveController.h"
#include "game/entities/bodies/PlayerRunnerController.h"
#include "game/framework/transforms/AutoMotion.h"

namespace kova {

KOVA_TYPE(MainCameraController_FPSMode, MainCameraController) { KOVA_FIELDS(rotateSpeed); }

void MainCameraController_FPSMode::LateTick() {
    if (!target) return;

    // A negative distance puts the camera behind. For a target at the origin facing +z, distance
    // -5 and offset (0, 2, 0) give (0, 2, -5). The offset's frame is built from the facing alone,
    // so a roll of the target does not swing the camera.
    const Vec3 goal = target->position() + target->forward() * distance + LookRotation(target->forward()) * offset;
    const Vec3 aimPoint = target->position() + target->rotation() * targetOffset;
    MoveSmoothly(goal);
    // Aims from the goal, not from where the camera is now, so lag in the movement does not tilt
    // the view. While the target is inactive the camera still moves but keeps its direction.
    if (target->isActiveInScene()) TurnSmoothly(LookRotation(aimPoint - goal), rotateSpeed);
}

KOVA_TYPE(MainCameraController_OrbitMode, MainCameraController) { KOVA_FIELDS(rotateSpeed, enableOrbitMode); }

void MainCameraController_OrbitMode::LateTick() {
    if (!enableOrbitMode) return MainCameraController::LateTick();
    if (!target) return;

    const Vec3 pivot = FindPivot();
    TurnSmoothly(LookRotation(pivot - position()), rotateSpeed);
    // Only the height follows. With defaultPosition (4, 9, -6), a pivot at height 1 and offset.y
    // 3, the goal is (4, 4, -6).
    MoveSmoothly(WithY(defaultPosition, pivot.y + offset.y));
}

KOVA_TYPE(MainCameraController_RunnerMode, MainCameraController) {
    KOVA_FIELDS(inverseLookDirection, rotateSpeed, enableRunnerMode, targetRunnerController);
}

void MainCameraController_RunnerMode::OnFirstFrame() {
    MainCameraController::OnFirstFrame();
    Start(DelaySetRunnerController());
}

// A runner that starts by itself attaches to its character only in its own first frame.
Routine MainCameraController_RunnerMode::DelaySetRunnerController() {
    co_await NextPhysicsStep();
    FindRunnerController();
}

void MainCameraController_RunnerMode::SetTarget(Ref<SceneObject> newTarget) {
    MainCameraController::SetTarget(newTarget);
    // Runs after the base call, because the search starts from the target that call has set.
    FindRunnerController();
}

void MainCameraController_RunnerMode::FindRunnerController() {
    if (target) targetRunnerController = target->GetInChildren<PlayerRunnerController>();
}

void MainCameraController_RunnerMode::LateTick() {
    if (!enableRunnerMode) return MainCameraController::LateTick();
    // Without a runner the camera holds still; the plain follow is used only when the flag is off.
    if (!target || !targetRunnerController) return;

    const Vec3 course = targetRunnerController->runDirection;
    // Reversing this flips the placement along with the view: a negative distance, which trails
    // the runner otherwise, now puts the camera in front of it.
    const Vec3 ahead = inverseLookDirection ? -course : course;
    const Quat alongCourse = LookRotation(ahead);

    // Aiming only within the course's own plane keeps the view from swinging as the runner weaves.
    const Vec3 toAimPoint = target->position() + alongCourse * targetOffset - position();
    // Drops the sideways part: on a course along +z, (2, -1, 8) becomes (0, -1, 8).
    const Quat aim = LookRotation(ProjectOnPlane(toAimPoint, Cross(course, kUp)));
    MoveSmoothly(target->position() + ahead * distance + alongCourse * offset);
    if (target->isActiveInScene()) TurnSmoothly(aim, rotateSpeed);
}

KOVA_TYPE(MainCameraController_TargetLockOnMode, MainCameraController) {
    KOVA_FIELDS(enableLockOnMode, primaryLockedOnTarget, rotateSpeed);
}

void MainCameraController_TargetLockOnMode::LateTick() {
    if (!enableLockOnMode) return MainCameraController::LateTick();
    if (!target || !primaryLockedOnTarget) return;

    const Vec3 shoulder = target->position() + target->rotation() * offset;
    const Vec3 aimPoint = primaryLockedOnTarget->position() + primaryLockedOnTarget->rotation() * targetOffset;
    const Quat aim = LookRotation(aimPoint - shoulder);
    // Slides along the line of sight, so the aim stays true at any distance. From a shoulder at
    // (0, 2, 0) towards (0, 2, 10), distance -4 gives (0, 2, -4).
    MoveSmoothly(shoulder + aim * kForward * distance);
    TurnSmoothly(aim, rotateSpeed);
}

KOVA_TYPE(MainCameraController_TopDown, MainCameraController) {
    KOVA_FIELDS(targetDuplicator, shouldFollowTargetVerticallyOnly);
}

void MainCameraController_TopDown::OnFirstFrame() {
    MainCameraController::OnFirstFrame();
    PlayerDiveController::OnDiveBegins->Subscribe(this, &MainCameraController_TopDown::StartDiving);
}

void MainCameraController_TopDown::LateTick() {
    if (!target) return ClearEffectors();
    // Before the dive begins the camera stays where it was placed.
    if (!startDiving_) return;
    if (shouldFollowTargetVerticallyOnly) return MoveToTarget();
    MainCameraController::LateTick();
}

void MainCameraController_TopDown::StartDiving() {
    DuplicateTarget();
    startDiving_ = true;
    if (autoFall_) autoFall_->moveImmediately = true;
    MoveToTarget();
}

void MainCameraController_TopDown::DuplicateTarget() {
    if (!targetDuplicator) return;

    targetDuplex_ = Pool::Spawn(targetDuplicator, target->position());
    autoFall_ = targetDuplex_->Get<AutoFalling>();
    target = targetDuplex_->children().at(0);
}

void MainCameraController_TopDown::MoveToTarget() {
    const Vec3 goal = (targetDuplex_ ? targetDuplex_ : target)->position() + targetOffset;
    // Keeps the camera's own x and jumps to the goal's y and z without easing.
    object().SetPosition({position().x, goal.y, goal.z});
}

float MainCameraController_TopDown::GetScreenWidthAt(const Camera& camera, const SceneObject& at) {
    const float depth = at.position().z - camera.position().z;
    return camera.ViewportToWorld({1, 1, depth}).x - camera.ViewportToWorld({0, 1, depth}).x;
}

float MainCameraController_TopDown::GetScreenHeightAt(const Camera& camera, const SceneObject& at) {
    const float depth = at.position().z - camera.position().z;
    return camera.ViewportToWorld({0, 1, depth}).y - camera.ViewportToWorld({0, 0, depth}).y;
}

Vec3 MainCameraController_TopDown::GetLocationOnScene(Vec2 viewportPoint) const {
    const Ray ray = mainCamera()->ViewportRay(viewportPoint);
    // Solves for the ray's crossing of the horizontal plane at the target's height: from y 50 down
    // to y 10 with direction.y -0.8, along is -40 / -0.8 = 50. A level ray divides by zero and
    // fails the finite test; a negative result lies behind the origin. Both return kZero.
    const float along = (target->position().y - ray.origin.y) / ray.direction.y;
    if (std::isfinite(along) && along >= 0) return ray.At(along);

    Log::Info("Fail");
    return kZero;
}

}  // namespace kova
