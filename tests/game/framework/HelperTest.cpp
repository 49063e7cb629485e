/*
 * Checks the stateless helper functions for random picks, sorting, angles, throws, layers,
 * colours, dates, text and files, mostly by comparing a result with a value worked out by hand.
 * The edge cases matter as much as the normal ones: empty lists, counts out of range, targets out
 * of reach and limits of zero. Some helpers signal bad input with an exception and others with a
 * special return value, and the tests pin down which.
 */
#include "engine/io/Files.h"
#include "engine/ui/Text3D.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/helpers/ColorHexConverter.h"
#include "game/framework/helpers/DateTimeHelper.h"
#include "game/framework/helpers/FileHelper.h"
#include "game/framework/helpers/LayerHelper.h"
#include "game/framework/helpers/ListHelper.h"
#include "game/framework/helpers/MathHelper.h"
#include "game/framework/helpers/ProjectileTrajectoryHelper.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/framework/helpers/StringHelper.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using HelperTest = EngineTest;

TEST_F(HelperTest, RandomPicksKeepToTheirWeightsAndCounts) {
    std::array<int, 4> wins{};
    for (int i = 0; i < 4000; ++i) ++wins.at(RandomHelper::ChooseProbability(std::vector{1.f, 0.f, 1.f, 2.f}));
    EXPECT_EQ(wins[1], 0);
    // The weights add up to 4, so index 3 should win 2/4 of 4000 draws, or 2000. The spread of
    // such a count is about 32, which makes a margin of 120 nearly four times that and a chance
    // failure rare.
    EXPECT_NEAR(wins[3], 2000, 120);
    // When no weight is above zero the last index is returned, and an empty list gives -1.
    EXPECT_EQ(RandomHelper::ChooseProbability(std::vector{0.f, 0.f}), 1);
    EXPECT_EQ(RandomHelper::ChooseProbability({}), -1);

    EXPECT_THAT(RandomHelper::GetRandomArrayIndexes(5, 3), UnorderedElementsAre(0, 1, 2));
    for (const int wanted : {-1, 0, 2, 9}) {
        const std::vector<int> chosen = ListHelper::ChooseSet(std::vector{1, 2, 3, 4}, wanted);
        EXPECT_EQ(std::ssize(chosen), Clamp(wanted, 0, 4));
        // The source list ascends, so a descending result shows that picks come out in reverse
        // order and that none is taken twice.
        EXPECT_TRUE(std::ranges::is_sorted(chosen, std::greater()));
    }
}

TEST_F(HelperTest, SortingIsStableBothWays) {
    const std::vector<std::string> words = {"bb", "a", "cc"};
    // Descending order still keeps bb before cc, as in the input; reversing an ascending sort
    // would swap them. A direction of 0 has no meaning and throws.
    EXPECT_THAT(LinqExtensions::SortBy(words, &std::string::size, -1), ElementsAre("bb", "cc", "a"));
    EXPECT_THROW(LinqExtensions::SortBy(words, &std::string::size, 0), std::invalid_argument);
}

TEST_F(HelperTest, AnglesGoRound) {
    // Blends take the short way round. From 350 to 10 is 20 degrees, 0.75 of that is 15, and 365
    // wraps to 5; the other way, 10 - 15 = -5 wraps to 355. A blend factor of 2 is held at the end
    // value, 30.
    const std::pair<float, float> cases[] = {
        {MathHelper::Wrap(370.f, 0.f, 360.f), 10},           {MathHelper::Wrap(-10.f, 0.f, 360.f), 350},
        {MathHelper::GetWrapDistance(350, 10, 0, 360), 20},  {MathHelper::WrapLerp(350, 10, 0, 360, 0.75f), 5},
        {MathHelper::WrapLerp(10, 350, 0, 360, 0.75f), 355}, {MathHelper::WrapLerp(10, 30, 0, 360, 2), 30},
        {MathHelper::InverseLerpAngle(-10, 10, 5), 0.75f},   {MathHelper::InverseLerpAngle(0, 90, 180), 2 / 3.f},
    };
    for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 0.001f);
    EXPECT_FALSE(MathHelper::IsAngleBetween(0, -10, 10));
    EXPECT_TRUE(MathHelper::IsAngleBetween(90, -10, 10));
}

TEST_F(HelperTest, ThrowsLandOnTheirTargetOrAreRefused) {
    using Throw = ProjectileTrajectoryHelper;
    const Vec3 from{1, 0, 1};
    const Vec3 to{-2, 1, 5};
    for (const Vec3& velocity : {Throw::CalculateProjectileVelocityWithAngle(50, from, to, 10),
                                 Throw::CalculateProjectileVelocityWithSpeed(12, from, to, 10)}) {
        // The flat distance is 5, from sides of 3 and 4, so dividing it by the flat speed gives
        // the moment of arrival.
        EXPECT_THAT(Throw::CalculateProjectilePositionAtTime(5 / Length(Flat(velocity)), from, velocity, 10),
                    IsNear(to));
    }
    // At speed 12 two angles reach this target, about 22 and 79 degrees; the steeper one is
    // expected.
    EXPECT_GT(Throw::CalculateFiringAngleInDegree(12, from, to, 10), 45);
    // Speed 2 is too slow to get there at any angle, and the refusal is a zero velocity. The speed
    // helper refuses with an empty result, here because a level throw cannot meet a target at its
    // own height.
    EXPECT_EQ(Throw::CalculateProjectileVelocityWithSpeed(2, from, to, 10), kZero);
    EXPECT_FALSE(Throw::CalculateProjectileSpeed(0, kZero, kForward, 10));
}

TEST_F(HelperTest, ContentHasTheLayersThatTheCodeNames) {
    using namespace ProjectConstants::Layers;
    EXPECT_EQ(LayerHelper::MaskToString(LayerMask::Of(GROUND, PLAYER, ENEMY, TRIGGER, PREVIEW)),
              "Ground, Player, Enemy, Trigger, Preview");
    EXPECT_EQ(LayerHelper::RemoveFromMask(LayerMask::Of(WALL, SENSOR), {"Sensor", "Nonsense"}), LayerMask::Of(WALL));
    // Shifting 2 by PREVIEW and subtracting 1 sets the bits from 0 up to PREVIEW itself, so layers
    // above it do not affect the comparison. For a layer number of 3 that would be 16 - 1 = 15,
    // bits 0 to 3.
    EXPECT_EQ(Layers::CollidingWith(DEBRIS) & LayerMask{(2 << PREVIEW) - 1},
              LayerMask::Of(DEFAULT, GROUND, WALL, PROP));
}

TEST_F(HelperTest, ConvertsColoursAndDates) {
    EXPECT_EQ(ColorHexConverter::ColorToHex(ColorHexConverter::HexToColor("35d00F")), "35D00F");
    EXPECT_THROW(ColorHexConverter::HexToColor("#35D0FF"), std::invalid_argument);

    settings.utcOffset = TimeSpan::FromSeconds(3600);
    Reboot();
    const DateTime date = DateTimeHelper::ConvertUnixTimestampToDateTime(7201.9);
    EXPECT_EQ(DateTimeHelper::ConvertDateTimeToUnixTimestamp(date, DateTimeHelper::Zone::Utc), 7201);
    // Without a zone the date is read as local time, one hour ahead of UTC, so 7201 becomes 7201 -
    // 3600 = 3601. The fraction of 7201.9 is dropped on the way.
    EXPECT_EQ(DateTimeHelper::ConvertDateTimeToUnixTimestamp(date), 3601);
}

TEST_F(HelperTest, WrapsByCharactersNotBytes) {
    EXPECT_EQ(StringHelper::ReverseString("año"), "oña");
    // The accented letters take two bytes each in UTF-8, so counting bytes would cut añejo, which
    // has exactly five characters. The blank line is kept, and a word longer than the limit is
    // split.
    EXPECT_EQ(StringHelper::WrapWord("añejo  y\n\nlarguísimo", 5), "añejo\ny\n\nlargu\nísimo\n");
    EXPECT_EQ(StringHelper::WrapWord("as is", 0), "as is");
}

TEST_F(HelperTest, FitsTextIntoABoxAndLeavesTheMeshAlone) {
    const auto mesh = Place<Text3D>();
    // The extra one percent lets five zeros fit in spite of rounding, without leaving room for a
    // sixth.
    const float width = StringHelper::MeasureTextMeshWidth(*mesh, *mesh, "00000") * 1.01f;
    mesh->SetText("before");

    EXPECT_EQ(StringHelper::WrapTextMesh(*mesh, "00 00 000\n\n0", width, 5, true), "00 00 \n000 \n0");
    EXPECT_EQ(StringHelper::WrapTextMesh(*mesh, "0000000", width, 2, true), "00000\n00");
    // The text needs more than two lines, so the second ends in dots. How many zeros fit beside
    // them depends on the glyph widths, hence three or four.
    EXPECT_THAT(StringHelper::WrapTextMesh(*mesh, "0000 0000000", width, 2, true),
                ::testing::MatchesRegex("0000 \n0{3,4}[.]{3}"));
    EXPECT_EQ(mesh->text(), "before");
}

TEST_F(HelperTest, FindsFilesByPatternAndKind) {
    for (const char* name : {"a1.png", "a22.png", "a1.txt", "b1.png"}) Files::Write(Files::dataFolder() / name, "x");
    // The question mark needs one character and the star takes the rest, so a1 and a22 both match;
    // results come without their extension.
    EXPECT_THAT(FileHelper::GetFileNamesInDirectory(Files::dataFolder(), "a?*.png"), UnorderedElementsAre("a1", "a22"));
    EXPECT_TRUE(FileHelper::HasImageExtension("photo.PNG"));
    EXPECT_FALSE(FileHelper::HasImageExtension("archive.png.zip"));
}

}  // namespace
}  // namespace kova
