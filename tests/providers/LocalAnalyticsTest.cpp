/*
 * Checks that each analytics event adds one line to the log file, and that an event which can't be
 * written leaves the file exactly as it was.
 */
#include "providers/analytics/LocalAnalytics.h"

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using LocalAnalyticsTest = EngineTest;

// -1 for a file that couldn't be read keeps it apart from an empty one, which gives 0.
int LineCount(const std::optional<std::string>& text) { return text ? int(std::ranges::count(*text, '\n')) : -1; }

TEST_F(LocalAnalyticsTest, TheLogIsWrittenWholeSoAFullDiskLeavesItAsItWas) {
    LocalAnalytics analytics;
    analytics.SendEvent("First", {});
    analytics.SendEvent("Second", Value::Map({{"level", 2}}));
    const std::optional<std::string> written = Files::Read(analytics.file());
    ASSERT_EQ(LineCount(written), 2);
    EXPECT_NE(written->find(R"("event":"Second","parameters":{"level":2})"), std::string::npos);

    Files::SimulateWriteFailure(ENOSPC);
    analytics.SendEvent("Lost", {});
    Files::SimulateWriteFailure(0);
    EXPECT_EQ(Files::Read(analytics.file()), written);
    // The loss has to be logged below error level, because an untaken error would fail the test.
    EXPECT_TRUE(WasLogged("Lost the analytics event 'Lost'"));
}

}  // namespace
}  // namespace kova
