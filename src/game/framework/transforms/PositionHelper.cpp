/*
 * Turns viewport corners into world points at a given distance from a camera, and builds anchor
 * positions and the size of a pixel on top of that.
 */
#include "game/framework/transforms/PositionHelper.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace kova {

// The order matters: `GetAnchorWorldPosition` reads the value as row times 3 plus column.
KOVA_ENUM(Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
          LowerRight);

Vec3 PositionHelper::GetScreenBottomLeftWorldPoint(const Camera& renderCamera, float distanceToRenderCamera) {
    return renderCamera.ViewportToWorld({0, 0, distanceToRenderCamera});
}

Vec3 PositionHelper::GetScreenTopRightWorldPoint(const Camera& renderCamera, float distanceToRenderCamera) {
    return renderCamera.ViewportToWorld({1, 1, distanceToRenderCamera});
}

Vec3 PositionHelper::GetAnchorWorldPosition(const Camera& renderCamera, Anchor anchor, float marginX, float marginY,
                                            float distanceToRenderCamera) {
    const float z = renderCamera.position().z + distanceToRenderCamera;
    // A number outside the enum, which a cast can produce, would index past the arrays below.
    if (anchor < Anchor::UpperLeft || anchor > Anchor::LowerRight) return {0, 0, z};

    const Vec3 low = GetScreenBottomLeftWorldPoint(renderCamera, distanceToRenderCamera);
    const Vec3 high = GetScreenTopRightWorldPoint(renderCamera, distanceToRenderCamera);
    const float columns[] = {low.x + marginX, (low.x + high.x) / 2, high.x - marginX};
    const float rows[] = {high.y - marginY, (low.y + high.y) / 2, low.y + marginY};
    // `LowerRight` is 8, so column 2 and row 2 give high.x - marginX and low.y + marginY.
    return {columns[int(anchor) % 3], rows[int(anchor) / 3], z};
}

float PositionHelper::GetWorldUnitPerPixel(const Camera& renderCamera, float distanceToRenderCamera) {
    // An orthographic view is equally high at any distance. A size of 5 on 1000 pixels gives 0.01,
    // as does a 90 degree field of view at distance 5.
    const float halfHeight = renderCamera.isOrthographic
                                 ? renderCamera.orthographicSize
                                 : distanceToRenderCamera * std::tan(Radians(renderCamera.fieldOfView / 2));
    return 2 * halfHeight / float(Screen::height());
}

}  // namespace kova
