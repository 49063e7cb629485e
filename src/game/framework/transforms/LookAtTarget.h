#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Camera;

/// Keeps its object facing another. Without one to start with, it switches its object off.
class LookAtTarget : public Component {
public:
    static void Describe(TypeBuilder<LookAtTarget>& type);

    Ref<SceneObject> target;

protected:
    void OnCreate() override;
    void Tick() override;
};

/// Faces whoever is the selected player when it is created.
class LookAtTarget_PlayerOnly : public LookAtTarget {
protected:
    void OnCreate() override;
};

/// Keeps its object facing a camera.
class LookAtCamera : public Component {
public:
    static void Describe(TypeBuilder<LookAtCamera>& type);

    Ref<Camera> targetCamera;     ///< The main camera, when not set.
    float lookDirectionSign = 1;  ///< -1 turns its back, which is the side that sprites and texts are read from.
    Vec3 upwards = kUp;
    bool followTargetCameraUpwards = false;

private:
    void Tick() override;
};

}  // namespace kova
