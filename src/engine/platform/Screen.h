#pragma once

#include "engine/core/Math.h"

namespace kova {

/// The surface the game is shown on, in pixels. Without a window it is 1280×720 until someone says otherwise.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return Vec2(width(), height()); }
    static float aspect() { return float(width()) / float(height()); }
    static void SetSize(int width, int height);

    /// 0 when the display doesn't say.
    static float dpi();
    static void SetDpi(float dpi);

    /// Frames a second, never more than 60: several of the game's rules are per frame. Below 1 asks for that most.
    static int frameRate();
    static void SetFrameRate(int frameRate);
};

}  // namespace kova
