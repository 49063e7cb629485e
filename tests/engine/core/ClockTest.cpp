#include "support/EngineTest.h"

namespace kova {
namespace {

using ClockTest = EngineTest;

// A slow device draws frames far longer than the game lets one count. Both game clocks take no more than the 30th of a
// second that gameplay moves by at most, so that everything timed on either slows down with what moves; the real
// clock and the date take the whole frame.
TEST_F(ClockTest, ALongFrameCountsAsTheLongestOnTheGameClocksAndWhollyOnTheWallClocks) {
    const struct {
        double frame;
        float timeScale;
        double scaled;
        double unscaled;
    } cases[] = {
        {1.0 / 60, 1, 1.0 / 60, 1.0 / 60},  // a steady phone
        {1.0 / 30, 1, 1.0 / 30, 1.0 / 30},  // the longest frame counted whole
        {0.04, 1, 1.0 / 30, 1.0 / 30},
        {0.3, 1, 1.0 / 30, 1.0 / 30},   // three frames a second
        {2, 0.5f, 1.0 / 60, 1.0 / 30},  // a hitch in slow motion
        {0.3, 0, 0, 1.0 / 30},          // a pause
        {0.02, 3, 1.0 / 30, 0.02},      // fast motion
    };
    for (const auto& [frame, timeScale, scaled, unscaled] : cases) {
        SCOPED_TRACE(fmt::format("a frame of {} s at the time scale {}", frame, timeScale));
        Time::SetScale(timeScale);
        frameTime = frame;
        const double scaledBefore = Time::now();
        const double unscaledBefore = Time::unscaledNow();
        const double realBefore = Time::realNow();
        const DateTime dateBefore = Time::utcDate();
        Step();

        EXPECT_NEAR(Time::now() - scaledBefore, scaled, 1e-9);
        EXPECT_NEAR(Time::delta(), scaled, 1e-6);
        EXPECT_NEAR(Time::unscaledNow() - unscaledBefore, unscaled, 1e-9);
        EXPECT_NEAR(Time::unscaledDelta(), unscaled, 1e-6);
        EXPECT_NEAR(Time::realNow() - realBefore, frame, 1e-9);
        EXPECT_NEAR(Time::realDelta(), frame, 1e-6);
        EXPECT_NEAR((Time::utcDate() - dateBefore).totalSeconds(), frame, 1e-6);
    }
}

}  // namespace
}  // namespace kova
