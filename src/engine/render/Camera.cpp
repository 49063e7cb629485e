/*
 * Converts points between the world, a camera's viewport and the screen, and keeps the list of
 * live cameras. A camera joins that list in OnActivated() and leaves it in OnDeactivated(), and
 * main() and all() draw on nothing else. The surface's size gives the pixel rectangle, that gives
 * the aspect, and the aspect shapes the projection. Points and rays go through that same
 * projection in both directions.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace kova {
namespace {

AppState<std::vector<Ref<Camera>>> liveCameras;

}  // namespace

KOVA_ENUM(CameraClear, Backdrop, Color, Nothing);

KOVA_TYPE(Camera, Component) {
    KOVA_FIELDS(fieldOfView, isOrthographic, orthographicSize, nearClip, farClip, order, visibleLayers, clear,
                clearColor, viewport, target, lensShift);
}

Ref<Camera> Camera::main() {
    // The tag wins even for a camera that draws into a texture; among several, the one activated
    // first is taken.
    for (const Ref<Camera>& camera : *liveCameras) {
        if (camera->object().tag() == "MainCamera") return camera;
    }
    for (const Ref<Camera>& camera : all()) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras;
    all(cameras);
    return cameras;
}

void Camera::all(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& camera : *liveCameras) {
        // Inserting after equals keeps activation order among cameras of one order: A, B and C
        // with orders 0, 5 and 0 come out as A, C, B.
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
}

Vec2 Camera::surfaceSize() const { return target ? Vec2(target->width(), target->height()) : Screen::size(); }

Rect Camera::pixelRect() const {
    const Vec2 size = surfaceSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

void Camera::SetPixelRect(Rect rect) {
    const Vec2 size = surfaceSize();
    viewport = {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 Camera::OrthographicProjection(float size, float aspect, float nearClip, float farClip) {
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearClip, farClip);
}

Mat4 Camera::ProjectionFor(float aspect) const {
    // A custom projection is returned as it is, so neither the aspect nor lensShift has an effect
    // on it.
    if (customProjection_) return *customProjection_;
    Mat4 projection = isOrthographic ? OrthographicProjection(orthographicSize, aspect, nearClip, farClip)
                                     : PerspectiveProjection(fieldOfView, aspect, nearClip, farClip);
    // A slide across the picture is one across clip space that grows with w, so that the divide leaves it whole.
    for (int column = 0; column < 4; ++column) projection[column] += Vec4(2.f * lensShift * projection[column].w, 0, 0);
    // With lensShift.x at -0.1, clip x gains -0.2 w, so a point on the axis moves from 0.5 to 0.4
    // of the viewport.
    return projection;
}

Mat4 Camera::worldToView() const {
    const Quat back = Inverse(rotation());
    // Scale is left at one, so scaling the camera's object doesn't resize what it sees.
    return PoseMatrix(back * -position(), back, kOne);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 inView = worldToView() * Vec4(point, 1);
    const Vec4 clip = projection() * inView;
    if (clip.w == 0) return {};
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Mat4 toClip = projection();
    const Vec4 onAxis = toClip * Vec4(0, 0, point.z, 1);
    // Solves clip = scale * across + onAxis for `across`, where onAxis holds the lens shift at
    // this depth. A custom projection must therefore let x and y act on their own clip axis alone,
    // and not on w.
    const Vec2 across = ((Vec2(point) * 2.f - 1.f) * onAxis.w - Vec2(onAxis)) / Vec2(toClip[0][0], toClip[1][1]);
    return position() + rotation() * Vec3(across, point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect rect = pixelRect();
    return {rect.min() + Vec2(point) * rect.size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect rect = pixelRect();
    return {(Vec2(point) - rect.min()) / rect.size(), point.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearClip});
    // Taking the direction between two depths serves both projections: perspective rays fan out,
    // orthographic ones stay parallel. farClip must differ from nearClip.
    return {origin, Normalized(ViewportToWorld({point, farClip}) - origin)};
}

Bitmap Camera::Photograph(int width, int height) const { return Graphics::Photograph(*this, width, height); }

void Camera::OnActivated() { liveCameras->push_back(this); }

void Camera::OnDeactivated() { std::erase(*liveCameras, Ref(this)); }

}  // namespace kova
