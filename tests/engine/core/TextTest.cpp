/*
 * Checks formatting, number parsing, case changes and ISO dates against literal results. Most
 * cases sit in tables whose loops add the input to the failure message, so a broken case can be
 * told from its neighbours.
 */
#include "engine/core/Text.h"

#include "support/EngineTest.h"

namespace kova {
namespace {

TEST(Text, FillsInFormatsFromContent) {
    // A placeholder without an argument stays as written, doubled braces become single ones, 2.25
    // rounds up to 2.3, and -0.001 loses its sign once it rounds to zero.
    const struct {
        const char* format;
        double number;
        const char* expected;
    } cases[] = {
        {"{0}", 12, "12"},          {"{0:00}", 7, "07"},    {"{0:0.0}", 2.25, "2.3"},  {"{0:N0}", 1234567, "1,234,567"},
        {"{0:F2}", -0.001, "0.00"}, {"{0:D3}", -5, "-005"}, {"{0:0.##}", 1.5, "1.5"},  {"{0:0}%", 69.97, "70%"},
        {"{1} {0}", 1, "{1} 1"},    {"{{{0}}}", 1, "{1}"},  {"{0:#,##0}", 999, "999"}, {"open {", 1, "open {"},
    };
    for (const auto& [format, number, expected] : cases) EXPECT_EQ(Format(format, number), expected) << format;
    EXPECT_EQ(Format("{1} x {0}", 0.1f, "Medkit"), "Medkit x 0.1");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    // The last text is a whole number, but too large for an int.
    for (const char* text : {"", "1x", "1,5", "99999999999"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Text, ChangesTheCaseOfSpanish) {
    EXPECT_EQ(ToUpper("¡misión 1 × niño!"), "¡MISIÓN 1 × NIÑO!");
    EXPECT_EQ(ToLower("ÉXITO_@"), "éxito_@");
}

TEST(DateTime, ReadsAndWritesIsoDates) {
    // A tick is 100 nanoseconds, counted from the start of year 1: 719,162 days of 864,000,000,000
    // ticks each.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Parse("2028-02-29 23:59:59.25")->AddSeconds(1).ToIso(), "2028-03-01T00:00:00.25");
    EXPECT_EQ(DateTime::Parse("2026-03-01T10:00:00Z")->dayOfWeek(), 0);
    for (const char* text : {"2026-02-29", "2026-03-01 24:00", "soon", "2026-03-01x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace kova
