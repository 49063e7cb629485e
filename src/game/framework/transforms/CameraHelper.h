#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Camera;

class CameraHelper {
public:
    static Ref<Camera> FindCameraByTag(std::string_view tag);  ///< The main camera when no live one has the tag.
    static Ref<Camera> FindCameraByTag(std::string_view tag, Ref<Camera> defaultCamera);
};

/// Blends a camera between perspective and orthographic, in scaled time. The new projection then stays in force.
/// `firstHalfAdjust`, from 0 to 2, is the speed of the first half of the blend; the second half makes up the rest.
class CameraProjectionSwitcher {
public:
    static Routine SwitchOrthographic(Ref<Camera> camera, int orthographicSize, float duration,
                                      float firstHalfAdjust = 1.9f);
    static Routine SwitchPerspective(Ref<Camera> camera, float duration, float firstHalfAdjust = 0.5f);
    static Routine LerpProjection(Ref<Camera> camera, Mat4 dest, float duration, float firstHalfAdjust = 1);
    static Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float time, float firstHalfAdjust = 1);
};

}  // namespace kova
