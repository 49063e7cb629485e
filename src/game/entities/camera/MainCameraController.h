#pragma once

#include <map>

#include "engine/tween/Tween.h"
#include "game/entities/camera/CameraShakeSettings.h"
#include "game/framework/Singleton.h"

namespace kova {

class Camera;
class CameraEffector;
class TimeScaleController;

/// The level's camera rig. It follows one target from a fixed angle, and frames locked-on targets along with it.
/// Its object needs a `TimeScaleController`. Disable it to move the camera from a script.
class MainCameraController : public Singleton<MainCameraController> {
public:
    static void Describe(TypeBuilder<MainCameraController>& type);

    // They scale the shakes of a scene; a new rig sets them back to 1.
    static inline AppState<float> GlobalShakeStrengthMultiplier{[] { return 1.f; }};
    static inline AppState<float> GlobalShakeVibratoMultiplier{[] { return 1.f; }};

    static Ref<Camera> mainCamera();
    static Ref<SceneObject> mainCameraTransform();

    Ref<SceneObject> target;  ///< Writing it directly leaves the effectors alone; see `SetTarget`.
    Vec3 offset;              ///< In the camera's own frame.
    float distance = -10;     ///< Along the view, so negative is behind the target.
    float followSpeed = 0.2f;
    Vec3 targetOffset;  ///< In the target's frame.
    bool shouldAdjustDistanceForLockedOnTargets = false;
    bool shouldFollowTargetRotation = false;  ///< Rigidly, without smoothing or offsets.

    // Maps how far the target is from the middle of the frame to the camera's distance. It isn't clamped.
    float remapTargetDistanceRangeMin = 0;
    float remapTargetDistanceRangeMax = 20;
    float remapCameraDistanceMin = -20;
    float remapCameraDistanceMax = -10;

    // Recorded at creation, for effectors and scripts to go back to.
    Vec3 defaultPosition;
    Quat defaultRotation;
    Vec3 defaultOffset;
    Vec3 defaultTargetOffset;
    float defaultDistance = 0;

    /// Also trades the old target's effectors for those that the new one stands in.
    virtual void SetTarget(Ref<SceneObject> newTarget);
    virtual Vec3 GetTargetFollowPosition();
    void SnapToTarget();

    // A target added with a lock object stays for as long as any of the lock objects it was added with exists and has
    // not removed it: a lock-on that looks away leaves a boss zone's framing alone. A call without one holds nothing.
    void AddLockedOnTarget(const Ref<SceneObject>& lockedOn, const Ref<SceneObject>& lockObject = {});
    void RemoveLockedOnTarget(const Ref<SceneObject>& lockedOn, const Ref<SceneObject>& lockObject = {});
    void ForceRemoveLockedOnTarget(Ref<SceneObject> lockedOn);
    void ClearAllLockedOnTargets();
    Vec3 GetAverageLockedOnTargetPosition();  ///< Drops those that are gone or inactive.
    const std::vector<Ref<SceneObject>>& lockedOnTargets() const { return lockedOnTargets_; }

    // Both ignore a `triggerTarget` other than the one being followed.
    void AddEffector(const Ref<SceneObject>& triggerTarget, CameraEffector& effector);
    void RemoveEffector(const Ref<SceneObject>& triggerTarget, CameraEffector& effectorToRemove);
    void ClearEffectors();
    void AssignEffectorsOfCurrentTarget();
    const std::vector<Ref<CameraEffector>>& cameraEffectors() const { return cameraEffectors_; }

    void ChangeRotation(Vec3 eulerAngles, float duration, Ease easeType = Ease::OutQuad);
    void ChangeOffset(Vec3 newOffset, float duration, Ease easeType = Ease::OutQuad);
    void ChangeDistance(float newDistance, float duration, Ease easeType = Ease::OutQuad);
    /// Turns the view away from the target's facing, while `shouldFollowTargetRotation`.
    void ChangeLookRotation(Vec3 eulerAngles) { followRotationTargetOffset_ = eulerAngles; }

    /// Glides until `targetPosition` is in the middle. Clear `target` first, or following fights it.
    Routine Focus(Vec3 targetPosition, float duration, bool isIndependentUpdate = false);
    void Shake(const CameraShakeSettings& settings);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LateTick() override;

    /// The point to look at: on the target, or halfway to the locked-on targets.
    Vec3 FindPivot();
    void MoveSmoothly(Vec3 goal);
    void TurnSmoothly(Quat goal, float speed);

private:
    Vec3 HeldOverFall(Vec3 anchor);
    Vec3 PositionLookingAt(Vec3 point, float fromDistance) const;

    std::vector<Ref<SceneObject>> lockedOnTargets_;
    std::map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> lockedOnTargetLocks_;
    std::vector<Ref<CameraEffector>> cameraEffectors_;
    Tween rotationTween_;
    Tween offsetTween_;
    Tween distanceTween_;
    Ref<TimeScaleController> timeScaleController_;
    Vec3 followRotationTargetOffset_;
    Ref<SceneObject> standingTarget_;
    float standingHeight_ = 0;  ///< Of the anchor, where the target last stood.
};

}  // namespace kova
