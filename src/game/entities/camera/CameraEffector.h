#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

class CameraEffector;

/// Lists the effectors a character stands in, in order of entry, for when the camera switches to that character.
class CameraEffectorLink : public Component {
public:
    const std::vector<Ref<CameraEffector>>& effectors() const { return effectors_; }
    void AddEffector(CameraEffector& effector);
    void RemoveEffector(CameraEffector& effector);
    std::vector<Ref<CameraEffector>> GetEffectors(const TypeInfo& effectorType) const;  ///< Of exactly that class.

private:
    std::vector<Ref<CameraEffector>> effectors_;
};

/// A trigger volume that changes the camera while the followed character is inside. Of overlapping effectors of one
/// class the last entered wins, and leaving it brings back the one before.
class CameraEffector : public Component {
public:
    static void Describe(TypeBuilder<CameraEffector>& type);

    virtual void ApplyEffect() = 0;
    virtual void RevertEffect() = 0;
    virtual void OnAdded() { ApplyEffect(); }
    virtual void OnRemoved(bool shouldRevertEffect);

    void AddEffector(const Ref<SceneObject>& triggerTarget);
    void RemoveEffector(const Ref<SceneObject>& triggerTarget);
    bool IsWithinEffectorBounds(const SceneObject& target) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    struct Visitor {
        Ref<SceneObject> character;
        Ref<Collider> collider;
    };

    Routine DelayInitialized();
    bool HasSlippedOut(const Visitor& visitor) const;
    void Dismiss(Ref<SceneObject> character);

    std::vector<Visitor> visitors_;
    bool readyToTrigger_ = false;  ///< Entries during the first physics step are dropped.
};

class CameraTweenEffector : public CameraEffector {
public:
    static void Describe(TypeBuilder<CameraTweenEffector>& type);

    float transitionDuration = 1;
    Ease easeTypeWhenApply = Ease::OutQuad;
    Ease easeTypeWhenRevert = Ease::OutQuad;
};

class CameraEffector_Distance : public CameraTweenEffector {
public:
    static void Describe(TypeBuilder<CameraEffector_Distance>& type);

    float targetDistance = 0;

    void ApplyEffect() override;
    void RevertEffect() override;
};

class CameraEffector_Offset : public CameraTweenEffector {
public:
    static void Describe(TypeBuilder<CameraEffector_Offset>& type);

    Vec3 targetOffset;

    void ApplyEffect() override;
    void RevertEffect() override;
};

class CameraEffector_Rotation : public CameraTweenEffector {
public:
    static void Describe(TypeBuilder<CameraEffector_Rotation>& type);

    Vec3 targetRotation;                    ///< Euler degrees.
    bool overwriteDefaultRotation = false;  ///< The turn is for good.

    void ApplyEffect() override;
    void RevertEffect() override;
};

/// Keeps one more thing in frame.
class CameraEffector_FocusTarget : public CameraEffector {
public:
    static void Describe(TypeBuilder<CameraEffector_FocusTarget>& type);

    Ref<SceneObject> focusTarget;

    void ApplyEffect() override;
    void RevertEffect() override;
    void OnRemoved(bool shouldRevertEffect) override;
};

/// Makes an orbit rig follow as the plain one does.
class CameraEffector_ToggleOrbitMode : public CameraEffector {
public:
    void ApplyEffect() override;
    void RevertEffect() override;
};

/// Suspends the orbit, so that the offset shows.
class OrbitCameraEffector_Offset : public CameraEffector_Offset {
public:
    void ApplyEffect() override;
    void RevertEffect() override;
};

/// Suspends the orbit and turns the camera; afterwards the orbit turns it back.
class OrbitCameraEffector_Rotation : public CameraTweenEffector {
public:
    static void Describe(TypeBuilder<OrbitCameraEffector_Rotation>& type);

    Vec3 targetRotation;  ///< Euler degrees.

    void ApplyEffect() override;
    void RevertEffect() override;
};

}  // namespace kova
