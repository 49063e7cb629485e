/*
 * Finds cameras by tag and blends a camera's projection matrix to a new one. Both switches work
 * out their target matrix once at the start, so later changes to aspect or clip planes do not
 * affect a running blend, and then wait on the shared routine.
 */
#include "game/framework/transforms/CameraHelper.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace kova {

Ref<Camera> CameraHelper::FindCameraByTag(std::string_view tag) { return FindCameraByTag(tag, Camera::main()); }

Ref<Camera> CameraHelper::FindCameraByTag(std::string_view tag, Ref<Camera> defaultCamera) {
    for (const auto& camera : Camera::all()) {
        if (camera->object().tag() == tag) return camera;
    }
    return defaultCamera;
}

Routine CameraProjectionSwitcher::SwitchOrthographic(Ref<Camera> camera, int orthographicSize, float duration,
                                                     float firstHalfAdjust) {
    const Mat4 flat =
        Camera::OrthographicProjection(float(orthographicSize), Screen::aspect(), camera->nearClip, camera->farClip);
    co_await LerpProjection(camera, flat, duration, firstHalfAdjust);
}

Routine CameraProjectionSwitcher::SwitchPerspective(Ref<Camera> camera, float duration, float firstHalfAdjust) {
    const Mat4 deep =
        Camera::PerspectiveProjection(camera->fieldOfView, Screen::aspect(), camera->nearClip, camera->farClip);
    co_await LerpProjection(camera, deep, duration, firstHalfAdjust);
}

Routine CameraProjectionSwitcher::LerpProjection(Ref<Camera> camera, Mat4 dest, float duration, float firstHalfAdjust) {
    const Mat4 start = camera->projection();
    const double startTime = Time::now();
    // A duration of zero never enters the loop, so nothing is divided by zero.
    while (Time::now() - startTime < duration) {
        camera->SetProjection(MatrixLerp(start, dest, float(Time::now() - startTime) / duration, firstHalfAdjust));
        co_await NextFrame();
    }
    // The last blended frame falls short of the end, so the exact target is set here.
    camera->SetProjection(dest);
}

Mat4 CameraProjectionSwitcher::MatrixLerp(const Mat4& from, const Mat4& to, float time, float firstHalfAdjust) {
    // The two halves always add up to 1. With 1.9, time 0.25 gives 0.475, 0.5 gives 0.95 and 0.75
    // gives 0.975.
    const float warped = std::min(time, 0.5f) * firstHalfAdjust + std::max(time - 0.5f, 0.f) * (2 - firstHalfAdjust);
    return from + (to - from) * Clamp01(warped);
}

}  // namespace kova
