#pragma once

#include "engine/core/Math.h"

namespace kova {

class Camera;

enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Places on the edge of the view of a camera that looks along +Z.
class PositionHelper {
public:
    static Vec3 GetScreenBottomLeftWorldPoint(const Camera& renderCamera, float distanceToRenderCamera);
    static Vec3 GetScreenTopRightWorldPoint(const Camera& renderCamera, float distanceToRenderCamera);
    /// The margins lead inwards, in world units, and count only at an edge.
    static Vec3 GetAnchorWorldPosition(const Camera& renderCamera, Anchor anchor, float marginX, float marginY,
                                       float distanceToRenderCamera);
    static float GetWorldUnitPerPixel(const Camera& renderCamera, float distanceToRenderCamera);
};

}  // namespace kova
