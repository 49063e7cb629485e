#include "engine/render/SunView.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace kova {
namespace {

/// Little is ever close to a camera that looks down on a level, so the sun's pixels are spent further out.
constexpr float kMiddleShare = 0.62f;
/// How far the sun looks up and down its rays, in widths of its view.
constexpr float kDepthReach = 1.5f;

}  // namespace

SunView SunView::Around(const Camera& camera, const Mat4& projection, const Ambience& ambience) {
    // A sphere, moved by whole pixels: that way the shadows' edges hold still while the camera moves and turns.
    const float middle = ambience.shadowDistance * kMiddleShare;
    const Vec4 onAxis = projection * Vec4(0, 0, middle, 1);
    const Vec2 scale(projection[0][0], projection[1][1]);
    const Vec2 halfView = onAxis.w / scale;
    const float radius = Length(Vec3(halfView, ambience.shadowDistance - middle));
    const float pixelSize = 2 * radius / kPixels;

    // Round the middle of the view, which a lens shift takes off the camera's axis.
    const Vec3 middleOfView = camera.position() + camera.rotation() * Vec3(-Vec2(onAxis) / scale, middle);
    const Quat toSunSpace = Inverse(Euler(ambience.sunAngles));
    const Vec3 centre = glm::round(toSunSpace * middleOfView / pixelSize) * pixelSize;
    const float depth = 2 * radius * kDepthReach;
    return {glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) * PoseMatrix(-centre, toSunSpace, kOne),
            pixelSize};
}

}  // namespace kova
