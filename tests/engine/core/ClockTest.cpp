#include "support/EngineTest.h"

namespace kova {
namespace {

using ClockTest = EngineTest;

// A slow device draws frames far longer than the game lets one count. Both game clocks take no more than the longest
// frame of it, so that everything timed on either slows down with the game; the real clock and the date take it all.
TEST_F(ClockTest, ALongFrameCountsAsTheLongestOnTheGameClocksAndWhollyOnTheWallClocks) {
    const struct {
        double frame;
        float timeScale;
        double scaled;
        double unscaled;
    } cases[] = {
        {1.0 / 60, 1, 1.0 / 60, 1.0 / 60},
        {0.16, 1, 0.16, 0.16},
        {0.3, 1, 0.16, 0.16},
        {2, 0.5f, 0.08, 0.16},
        {0.3, 0, 0, 0.16},
        {0.1, 3, 0.16, 0.1},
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
