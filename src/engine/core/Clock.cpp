#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/AppState.h"

namespace kova {
namespace {

constexpr double kStep = 0.02;
constexpr double kLongestFrame = kStep * Clock::kMaxStepsPerFrame;
constexpr double kRoundingSlack = 1e-9;

AppState<Clock> clock;

}  // namespace

Clock& Clock::Get() { return *clock; }

// A slow device's long frame counts as the longest frame on both game clocks, so that the game and its timers in
// unscaled time slow down together. Only the real clock and the date follow the whole frame.
void Clock::BeginFrame(double seconds) {
    const double unscaledSeconds = std::min(seconds, kLongestFrame);
    const double scaledSeconds = std::min(unscaledSeconds * scale, kLongestFrame);
    scaledTime += scaledSeconds;
    unscaledTime += unscaledSeconds;
    realTime += seconds;
    scaledDelta = float(scaledSeconds);
    unscaledDelta = float(unscaledSeconds);
    realDelta = float(seconds);
    stepsThisFrame = 0;
    ++frame;
}

bool Clock::BeginPhysicsStep() {
    if (scaledDelta == 0 || stepsThisFrame == kMaxStepsPerFrame) return false;
    if (physicsTime + kStep > scaledTime + kRoundingSlack) return false;
    physicsTime += kStep;
    ++stepsThisFrame;
    ++physicsStep;
    return isInPhysicsStep = true;
}

void Clock::SetDate(DateTime local) {
    utcClock = {};
    utcAtStart = (local - utcOffset).AddSeconds(-realTime);
}

double Time::now() { return clock->scaledTime; }
double Time::unscaledNow() { return clock->unscaledTime; }
double Time::realNow() { return clock->realClock ? clock->realClock() : clock->realTime; }
float Time::delta() { return clock->isInPhysicsStep ? kPhysicsStep : clock->scaledDelta; }
float Time::unscaledDelta() { return clock->unscaledDelta; }
float Time::realDelta() { return clock->realDelta; }
std::int64_t Time::frame() { return clock->frame; }
float Time::scale() { return clock->scale; }
void Time::SetScale(float scale) { clock->scale = std::max(0.f, scale); }

DateTime Time::localDate() { return utcDate() + clock->utcOffset; }
DateTime Time::utcDate() { return clock->utcClock ? clock->utcClock() : clock->utcAtStart.AddSeconds(clock->realTime); }

}  // namespace kova
