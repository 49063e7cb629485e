#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

namespace kova {

/// How the sun sees the part of the world in which a camera shows shadows.
struct SunView {
    static constexpr int kPixels = 1536;

    static SunView Around(const Camera& camera, const Mat4& projection, const Ambience& ambience);

    Mat4 toClip;
    float pixelSize = 0;  ///< In world units.
};

}  // namespace kova
