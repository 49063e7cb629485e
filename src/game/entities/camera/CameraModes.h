// The rigs of special levels. While its flag is off, a mode follows as the plain rig does.
#pragma once

#include "game/entities/camera/MainCameraController.h"

namespace kova {

class AutoFalling;
class PlayerRunnerController;

/// Looks along the target's facing, from behind it.
class MainCameraController_FPSMode : public MainCameraController {
public:
    static void Describe(TypeBuilder<MainCameraController_FPSMode>& type);

    float rotateSpeed = 0.2f;

protected:
    void LateTick() override;
};

/// Stays on the vertical line it was placed on, and turns to keep the target in view.
class MainCameraController_OrbitMode : public MainCameraController {
public:
    static void Describe(TypeBuilder<MainCameraController_OrbitMode>& type);

    float rotateSpeed = 0.2f;
    bool enableOrbitMode = true;

protected:
    void LateTick() override;
};

/// Looks along a runner's course, or back down it at whatever is chasing.
class MainCameraController_RunnerMode : public MainCameraController {
public:
    static void Describe(TypeBuilder<MainCameraController_RunnerMode>& type);

    bool inverseLookDirection = false;
    float rotateSpeed = 0.2f;
    bool enableRunnerMode = true;
    Ref<PlayerRunnerController> targetRunnerController;

    void SetTarget(Ref<SceneObject> newTarget) override;

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    Routine DelaySetRunnerController();
    void FindRunnerController();
};

/// A duel: looks past the target at its opponent. Here `offset` is in the target's frame, `targetOffset` in the
/// opponent's.
class MainCameraController_TargetLockOnMode : public MainCameraController {
public:
    static void Describe(TypeBuilder<MainCameraController_TargetLockOnMode>& type);

    bool enableLockOnMode = true;
    Ref<SceneObject> primaryLockedOnTarget;
    float rotateSpeed = 20;

protected:
    void LateTick() override;
};

/// Skydiving. From the start of the dive it follows a stand-in that falls straight, so steering moves the diver across
/// the screen.
class MainCameraController_TopDown : public MainCameraController {
public:
    static void Describe(TypeBuilder<MainCameraController_TopDown>& type);

    Ref<SceneObject> targetDuplicator;  ///< The stand-in: an `AutoFalling` object whose first child is followed.
    bool shouldFollowTargetVerticallyOnly = false;

    void StartDiving();
    void DuplicateTarget();
    void MoveToTarget();

    // The size of the view at the depth of `at`.
    static float GetScreenWidthAt(const Camera& camera, const SceneObject& at);
    static float GetScreenHeightAt(const Camera& camera, const SceneObject& at);
    /// Where a point of the viewport lies at the target's height.
    Vec3 GetLocationOnScene(Vec2 viewportPoint) const;

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    Ref<SceneObject> targetDuplex_;
    Ref<AutoFalling> autoFall_;
    bool startDiving_ = false;
};

}  // namespace kova
