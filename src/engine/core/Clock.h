#pragma once

#include <functional>

#include "engine/core/Time.h"

namespace kova {

/// The state behind `Time`. Only the engine, and tests that set the date, write to it.
struct Clock {
    static constexpr int kMaxStepsPerFrame = 8;

    static Clock& Get();

    void BeginFrame(double seconds);
    bool BeginPhysicsStep();  ///< False once the steps have caught up with the frame.
    void EndPhysicsStep() { isInPhysicsStep = false; }

    /// Stops following `utcClock`: from here on the date moves with the frames.
    void SetDate(DateTime local);

    std::function<double()> realClock;   ///< Without one, real time is the sum of the whole frames.
    std::function<DateTime()> utcClock;  ///< Without one, the date is `utcAtStart` plus real time.
    DateTime utcAtStart = DateTime::From(2026, 3, 2, 12);
    TimeSpan utcOffset;

    double scaledTime = 0;
    double unscaledTime = 0;
    double realTime = 0;  ///< The whole frames, however long.
    double physicsTime = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t physicsStep = 0;
    int stepsThisFrame = 0;
    bool isInPhysicsStep = false;
};

}  // namespace kova
