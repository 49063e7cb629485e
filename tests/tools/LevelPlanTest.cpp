/*
 * Builds small level plans from text maps and checks the ground derived for each cell. A map's
 * first row is y 0 and later rows lie further south, at lower z. The legend callback can name the
 * ground under a character.
 */
#include "content/levels/Plan.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

// Digits count half units, so 2 is 1 high and 3 is 1.5, while '.' and ',' lie at 0. For 'c' the
// legend gives '\0', which leaves the ground to the neighbours.
TEST(LevelPlan, GivesEveryCellItsGround) {
    const Plan plan(Value("#2cc2#\n"
                          "#.>3 p\n"
                          "#,c,c#"),
                    ".,", [](char character, Cell) { return character == 'p' ? ' ' : '\0'; });

    const struct {
        Cell cell;
        // The ramp at {2, 1} runs from '.' at 0 to '3' at 1.5, so its centre is at 0.75.
        Plan::Kind kind;
        float height;
        const char* why;
    } cases[] = {
        {{2, 0}, Plan::Kind::Floor, 1, "an object stands on its neighbours' floor"},
        {{2, 1}, Plan::Kind::Ramp, 0.75f, "a ramp joins the floors at its ends"},
        {{0, 0}, Plan::Kind::Wall, 1, "a wall stands as high as the highest floor beside it"},
        {{5, 1}, Plan::Kind::Pit, 0, "the legend can put an object over a pit"},
        {{9, -1}, Plan::Kind::Pit, 0, "all around is pit"},
    };
    for (const auto& [cell, kind, height, why] : cases) {
        EXPECT_EQ(plan[cell].kind, kind) << why;
        EXPECT_THAT(plan.CenterOf(cell), IsNear({cell.x * 2, height, cell.y * -2})) << why;
    }
    EXPECT_EQ((plan[{2, 2}].paving), ',');
    // Kept apart from the table because the ramp's right edge has the full 1.5, not the height of
    // its centre.
    EXPECT_EQ(plan.HeightAt({2, 1}, kRight), 1.5f);
}

// The camera looks north, so a wall keeps low where its height would cover floor behind it.
TEST(LevelPlan, KeepsLowTheWallsThatWouldHideFloor) {
    const Plan plan(Value(".#..#\n"
                          "##.##\n"
                          "#####\n"
                          "# #.#"),
                    ".", [](char, Cell) { return '\0'; });

    const struct {
        Cell cell;
        bool hides;
        const char* why;
    } cases[] = {
        {{0, 1}, true, "floor right behind it"},
        {{1, 1}, true, "floor behind it to one side"},
        {{0, 2}, true, "floor past the wall in front of it"},
        {{0, 3}, false, "the third row of a thick wall"},
        {{3, 2}, false, "floor in front of it: that floor's back wall"},
        {{4, 0}, false, "nothing behind it"},
    };
    for (const auto& [cell, hides, why] : cases) EXPECT_EQ(plan.HidesFloorBehind(cell), hides) << why;
}

}  // namespace
}  // namespace kova
