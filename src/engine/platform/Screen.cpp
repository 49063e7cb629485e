/*
 * Keeps the surface's size, density and frame rate in one shared state, with size and frame rate
 * clamped as they are set.
 */
#include "engine/platform/Screen.h"

#include "engine/core/AppState.h"

namespace kova {
namespace {

constexpr int kMostFramesPerSecond = 60;

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 0;
    int frameRate = kMostFramesPerSecond;
};

AppState<ScreenState> state;

}  // namespace

int Screen::width() { return state->width; }
int Screen::height() { return state->height; }

void Screen::SetSize(int width, int height) {
    // Neither side may be 0, since `aspect` divides by the height.
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
}

float Screen::dpi() { return state->dpi; }
void Screen::SetDpi(float dpi) { state->dpi = dpi; }

int Screen::frameRate() { return state->frameRate; }

void Screen::SetFrameRate(int frameRate) {
    // So 0 gives 60, 30 stays 30 and 144 gives 60.
    state->frameRate = frameRate < 1 ? kMostFramesPerSecond : std::min(frameRate, kMostFramesPerSecond);
}

}  // namespace kova
