/*
 * Moves the camera rig after its target in `LateTick`. `FindPivot` blends the target with the
 * locked-on list into one point, `PositionLookingAt` backs away from that point along the view,
 * and `MoveSmoothly` closes part of the gap. Scripted changes of offset and distance tween the
 * fields that this path reads, so they pass through the same smoothing. Effectors belong to the
 * current target and are added and removed along with it.
 */
#include "game/entities/camera/MainCameraController.h"

#include "engine/render/Camera.h"
#include "game/entities/camera/CameraEffector.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/helpers/MathHelper.h"
#include "game/framework/time/TimeScaleController.h"

namespace kova {
namespace {

AppState<Ref<Camera>> knownMainCamera;

}  // namespace

KOVA_TYPE(MainCameraController, Component) {
    KOVA_FIELDS(target, offset, distance, followSpeed, targetOffset, shouldAdjustDistanceForLockedOnTargets,
                shouldFollowTargetRotation, remapTargetDistanceRangeMin, remapTargetDistanceRangeMax,
                remapCameraDistanceMin, remapCameraDistanceMax);
    KOVA_METHODS(SetTarget, SnapToTarget, ClearAllLockedOnTargets, ForceRemoveLockedOnTarget, ChangeLookRotation);
}

Ref<Camera> MainCameraController::mainCamera() {
    Ref<Camera>& camera = *knownMainCamera;
    // Looks the camera up again only when the remembered one is gone or no longer live, as after a
    // scene change.
    if (!camera || !camera->isLive()) camera = Camera::main();
    return camera;
}

Ref<SceneObject> MainCameraController::mainCameraTransform() {
    const Ref<Camera> camera = mainCamera();
    return camera ? &camera->object() : nullptr;
}

void MainCameraController::OnCreate() {
    // Recorded before `OnFirstFrame` adds effectors, so that these are the values the rig began
    // with.
    defaultPosition = position();
    defaultRotation = rotation();
    defaultOffset = offset;
    defaultTargetOffset = targetOffset;
    defaultDistance = distance;
    *GlobalShakeStrengthMultiplier = *GlobalShakeVibratoMultiplier = 1;
}

void MainCameraController::OnFirstFrame() {
    timeScaleController_ = Get<TimeScaleController>();
    AssignEffectorsOfCurrentTarget();
}

// Following

void MainCameraController::SetTarget(Ref<SceneObject> newTarget) {
    // Compares with `target` itself, so after a direct write to that field this call does nothing
    // for the same object.
    if (newTarget == target) return;

    target = newTarget;
    ClearEffectors();
    // Must come after `target` changes, because `AddEffector` turns away effectors meant for any
    // other object.
    AssignEffectorsOfCurrentTarget();
}

void MainCameraController::LateTick() {
    // Without a target the camera stays where it is, free for scripts to move.
    if (!target) return ClearEffectors();
    if (!shouldFollowTargetRotation) return MoveSmoothly(GetTargetFollowPosition());

    // The rotation goes first, because the position is laid out along the resulting `forward()`.
    object().SetRotation(LookRotation(target->forward()) * Euler(followRotationTargetOffset_));
    object().SetPosition(target->position() + forward() * distance);
}

// Covers a share of the remaining way, `followSpeed` times the scaled frame time, so the camera
// slows as it nears the goal. It needs the controller that `OnFirstFrame` fetches.
void MainCameraController::MoveSmoothly(Vec3 goal) {
    object().SetPosition(Lerp(position(), goal, followSpeed * timeScaleController_->deltaTime()));
}

void MainCameraController::TurnSmoothly(Quat goal, float speed) {
    object().SetRotation(Lerp(rotation(), goal, speed * timeScaleController_->deltaTime()));
}

Vec3 MainCameraController::FindPivot() {
    const Vec3 anchor = HeldOverFall(target->position() + target->rotation() * targetOffset);
    // Runs before the `empty()` test because it drops dead entries. Tested the other way round, a
    // list that had just emptied would average the anchor with zero and pull the view towards the
    // world's origin. With the anchor at x = 0 and the others averaging x = 10, the pivot is at x
    // = 5.
    const Vec3 others = GetAverageLockedOnTargetPosition();
    return lockedOnTargets_.empty() ? anchor : (anchor + others) / 2.f;
}

// A fall is watched from the height that it began at. Going down with the hero would sink the view into the pit, where
// the hero drops out of it behind the scenery below the level, and would swing it back up to the checkpoint after.
Vec3 MainCameraController::HeldOverFall(Vec3 anchor) {
    const Ref<EntityCharacterController> movement = target->Get<EntityCharacterController>();
    if (!movement) return anchor;

    const bool isStanding = target->isActiveInScene() && movement->isGrounded();
    // A new target resets the height even in mid-air, so that it never inherits the last one's. An
    // inactive target doesn't count as standing and keeps the recorded height.
    if (isStanding || target != standingTarget_) {
        standingTarget_ = target;
        standingHeight_ = anchor.y;
        return anchor;
    }
    // Only drops are held back. After standing at 2, an anchor at 5 gives 5, so jumps are
    // followed, while one at -3 gives 2.
    return WithY(anchor, std::max(anchor.y, standingHeight_));
}

// A `fromDistance` of -10 puts the camera 10 units behind the point, before `offset` is added in
// the camera's frame.
Vec3 MainCameraController::PositionLookingAt(Vec3 point, float fromDistance) const {
    return point + forward() * fromDistance + rotation() * offset;
}

Vec3 MainCameraController::GetTargetFollowPosition() {
    const Vec3 pivot = FindPivot();
    if (lockedOnTargets_.empty() || !shouldAdjustDistanceForLockedOnTargets) return PositionLookingAt(pivot, distance);

    // With the default ranges, a target 5 units from the pivot gives a distance of -17.5, and one
    // at 30 overshoots the range to -5.
    return PositionLookingAt(
        pivot, MathHelper::Map(Distance(target->position(), pivot), remapTargetDistanceRangeMin,
                               remapTargetDistanceRangeMax, remapCameraDistanceMin, remapCameraDistanceMax));
}

// Goes to the same goal as following does, but in one step. The rotation is left alone.
void MainCameraController::SnapToTarget() {
    if (target) object().SetPosition(GetTargetFollowPosition());
}

// Locked-on targets

Vec3 MainCameraController::GetAverageLockedOnTargetPosition() {
    std::erase_if(lockedOnTargets_,
                  [](const Ref<SceneObject>& lockedOn) { return !lockedOn || !lockedOn->isActive(); });
    // Avoids a division by zero. Callers must check the list, since zero is also a valid position.
    if (lockedOnTargets_.empty()) return kZero;

    Vec3 sum = kZero;
    for (const Ref<SceneObject>& lockedOn : lockedOnTargets_) sum += lockedOn->position();
    return sum / float(lockedOnTargets_.size());
}

void MainCameraController::AddLockedOnTarget(const Ref<SceneObject>& lockedOn, const Ref<SceneObject>& lockObject) {
    if (!lockedOn) return;

    // A target listed twice would weigh double in the average.
    if (std::ranges::count(lockedOnTargets_, lockedOn) == 0) lockedOnTargets_.push_back(lockedOn);
    if (!lockObject) return;
    std::vector<Ref<SceneObject>>& locks = lockedOnTargetLocks_[lockedOn];
    if (std::ranges::count(locks, lockObject) == 0) locks.push_back(lockObject);
}

// With locks A and B, removing A only shortens the list, and removing B then drops the target.
// Locks that no longer exist are cleared on the way. A target without recorded locks goes at once,
// but a call without a lock object can't release one that a live lock still holds.
void MainCameraController::RemoveLockedOnTarget(const Ref<SceneObject>& lockedOn, const Ref<SceneObject>& lockObject) {
    const auto found = lockedOnTargetLocks_.find(lockedOn);
    if (found != lockedOnTargetLocks_.end()) {
        std::vector<Ref<SceneObject>>& locks = found->second;
        std::erase_if(locks, [&](const Ref<SceneObject>& lock) { return !lock || lock == lockObject; });
        if (!locks.empty()) return;
    }
    ForceRemoveLockedOnTarget(lockedOn);
}

// Takes its argument by value, so that it stays valid even if the caller passes an element of the
// list being erased from.
void MainCameraController::ForceRemoveLockedOnTarget(Ref<SceneObject> lockedOn) {
    std::erase(lockedOnTargets_, lockedOn);
    lockedOnTargetLocks_.erase(lockedOn);
}

void MainCameraController::ClearAllLockedOnTargets() {
    lockedOnTargets_.clear();
    lockedOnTargetLocks_.clear();
}

// Effectors

void MainCameraController::AddEffector(const Ref<SceneObject>& triggerTarget, CameraEffector& effector) {
    if (triggerTarget != target || std::ranges::count(cameraEffectors_, Ref(effector)) > 0) return;

    cameraEffectors_.push_back(effector);
    effector.OnAdded();
}

void MainCameraController::RemoveEffector(const Ref<SceneObject>& triggerTarget, CameraEffector& effectorToRemove) {
    if (!target || triggerTarget != target) return;

    // The link's list is expected to still hold the effector being removed, so two or more of its
    // class means that another one remains in force.
    std::vector<Ref<CameraEffector>> ofItsClass;
    if (const auto link = target->Get<CameraEffectorLink>())
        ofItsClass = link->GetEffectors(effectorToRemove.typeInfo());
    const bool isOverlapped = ofItsClass.size() > 1;
    // If the last of its class leaves, the one before it takes effect again. In a list of A and B,
    // removing B reapplies A, while removing A changes nothing. Either way `OnRemoved` gets false,
    // because the class still has an effector.
    if (isOverlapped && ofItsClass.back() == &effectorToRemove) ofItsClass[ofItsClass.size() - 2]->ApplyEffect();

    std::erase(cameraEffectors_, Ref(effectorToRemove));
    effectorToRemove.OnRemoved(!isOverlapped);
}

void MainCameraController::ClearEffectors() {
    // The member list is emptied before the callbacks run, so one that adds or removes effectors
    // can't disturb this loop.
    for (const Ref<CameraEffector>& effector : std::exchange(cameraEffectors_, {})) {
        if (effector) effector->OnRemoved(true);
    }
}

void MainCameraController::AssignEffectorsOfCurrentTarget() {
    const Ref<CameraEffectorLink> link = target ? target->Get<CameraEffectorLink>() : nullptr;
    if (!link) return;

    for (const Ref<CameraEffector>& effector : link->effectors()) {
        if (effector) AddEffector(target, *effector);
    }
}

// Scripted moves

void MainCameraController::ChangeRotation(Vec3 eulerAngles, float duration, Ease easeType) {
    // Stops the earlier turn, so that two tweens don't write the rotation at once.
    rotationTween_.Kill();
    rotationTween_ = Tween::Rotate(object(), Euler(eulerAngles), duration).Eased(easeType).InPhase(TweenPhase::Late);
}

void MainCameraController::ChangeOffset(Vec3 newOffset, float duration, Ease easeType) {
    offsetTween_.Kill();
    // Tweens the field, not the camera; the next follow step picks up each value.
    offsetTween_ = Tween::Field(this, &MainCameraController::offset, newOffset, duration);
    offsetTween_.Eased(easeType).InPhase(TweenPhase::Late);
}

void MainCameraController::ChangeDistance(float newDistance, float duration, Ease easeType) {
    distanceTween_.Kill();
    distanceTween_ = Tween::Field(this, &MainCameraController::distance, newDistance, duration);
    distanceTween_.Eased(easeType).InPhase(TweenPhase::Late);
}

Routine MainCameraController::Focus(Vec3 targetPosition, float duration, bool isIndependentUpdate) {
    // Worked out once from the present rotation, offset and distance, so later changes to them
    // don't bend the glide.
    const Vec3 goal = PositionLookingAt(targetPosition, distance);
    co_await Tween::Move(object(), goal, duration).InPhase(TweenPhase::Late).InRealTime(isIndependentUpdate);
}

void MainCameraController::Shake(const CameraShakeSettings& settings) {
    settings.Scaled().Shake(mainCameraTransform());
}

}  // namespace kova
