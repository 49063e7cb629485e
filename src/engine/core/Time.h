#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace kova {

/// The game's clocks. All count seconds from the start of the app, so keep time stamps in doubles.
/// The scaled and unscaled clocks are the game's; the real clock and the date are the wall's.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    static double now();          ///< Scaled: stands still in a pause.
    static double unscaledNow();  ///< As of the start of this frame.
    static double realNow();      ///< Moves on within a frame too, where the engine was given a clock.
    static float delta();         ///< The scaled length of this frame; during a physics step, that step.
    /// The frame's length whatever the time scale. Like the scaled clock, it counts a long frame as 0.16 s: on a slow
    /// device the whole game slows down, its timers in unscaled time with it.
    static float unscaledDelta();
    /// The frame's whole length, for what must keep pace with the wall clock, such as sound and films.
    static float realDelta();
    static std::int64_t frame();

    static float scale();
    static void SetScale(float scale);  ///< Counts from the next frame on.

    static DateTime localDate();  ///< The wall clock, as the player's device shows it.
    static DateTime utcDate();
};

}  // namespace kova
