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

void Clock::BeginFrame(double seconds) {
    const double scaledSeconds = std::min(std::min(seconds, kLongestFrame) * scale, kLongestFrame);
    scaledTime += scaledSeconds;
    unscaledTime += seconds;
    scaledDelta = float(scaledSeconds);
    unscaledDelta = float(seconds);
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
    utcAtStart = (local - utcOffset).AddSeconds(-unscaledTime);
}

double Time::now() { return clock->scaledTime; }
double Time::unscaledNow() { return clock->unscaledTime; }
double Time::realNow() { return clock->realClock ? clock->realClock() : clock->unscaledTime; }
float Time::delta() { return clock->isInPhysicsStep ? kPhysicsStep : clock->scaledDelta; }
float Time::unscaledDelta() { return clock->unscaledDelta; }
std::int64_t Time::frame() { return clock->frame; }
float Time::scale() { return clock->scale; }
void Time::SetScale(float scale) { clock->scale = std::max(0.f, scale); }

DateTime Time::localDate() { return utcDate() + clock->utcOffset; }
DateTime Time::utcDate() {
    return clock->utcClock ? clock->utcClock() : clock->utcAtStart.AddSeconds(clock->unscaledTime);
}

}  // namespace kova
