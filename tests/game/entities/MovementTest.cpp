#include "game/entities/control/GameInput.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using ProjectConstants::Layers::WALL;

class MovementTest : public HeroTest {
protected:
    MovementTest() { SpawnHero(); }

    /// Floor up to z = 3, then one cell of pit, then floor again from z = 5.
    void PlaceOneCellGap() {
        RemoveFloor();
        PlaceBlock({-5, -4, -5}, {5, 0, 3});
        PlaceBlock({-5, -4, 5}, {5, 0, 30});
    }

    void StandAt(Vec3 place) {
        ReleaseStick();
        movement().Stop();
        hero->object().SetPose(place + kUp * (kCenterHeight + 0.01f), kIdentity);
        RunFor(0.5s);
    }

    /// The highest that the feet get.
    float PeakDuring(Duration time) {
        float peak = -kInfinity;
        for (double left = time.count(); left > 0; left -= frameTime) {
            Step();
            peak = std::max(peak, feet().y);
        }
        return peak;
    }
};

TEST_F(MovementTest, RunsWhereTheStickPointsOnScreenAndStopsShort) {
    camera().object().SetEulerAngles({50, 90, 0});
    PushStick({0, 0.3f});
    RunFor(0.5s);
    EXPECT_THAT(movement().velocity, IsNear({6, 0, 0}, 0.05f));
    EXPECT_THAT(hero->forward(), IsNear(kRight, 0.01f));

    const Vec3 released = feet();
    ReleaseStick();
    RunFor(0.5s);
    EXPECT_LT(Distance(feet(), released), 0.6f);
    EXPECT_FALSE(movement().isRunning());
    EXPECT_THAT(hero->forward(), IsNear(kRight, 0.01f));
}

TEST_F(MovementTest, StandsStillWhilePausedOrHeldByAScript) {
    GameInput::instance()->enableInput = false;
    PushStick({1, 0});
    RunFor(0.3s);
    EXPECT_THAT(feet(), IsNear(kZero, 0.02f));

    GameInput::instance()->enableInput = true;
    RunFor(0.3s);
    game().PauseGame();
    const Vec3 paused = feet();
    RunFor(0.3s);
    EXPECT_GT(paused.x, 1);
    EXPECT_EQ(feet(), paused);
    EXPECT_FALSE(VirtualPadController::instance()->content->isActive());
}

TEST_F(MovementTest, HopsOntoLowLedgesThatItFaces) {
    struct Case {
        float height;
        Vec2 stick;
        bool getsUp;
    };
    for (const double fps : {60, 20}) {
        frameTime = 1 / fps;
        for (const Case& ledge : {Case{0.25f, {0, 1}, true}, Case{1, {0, 1}, true}, Case{1, {0.5f, 0.8f}, true},
                                  Case{1, {0.9f, 0.4f}, false}, Case{1.1f, {0, 1}, false}}) {
            SCOPED_TRACE(fmt::format("{} high at {} fps, stick x {}", ledge.height, fps, ledge.stick.x));
            const auto block = PlaceBlock({-30, 0, 1}, {30, ledge.height, 30});
            StandAt(kZero);
            PushStick(ledge.stick);
            RunFor(2s);
            EXPECT_NEAR(feet().y, ledge.getsUp ? ledge.height : 0, 0.03f);
            block->SetActive(false);
        }
    }
}

// Also from a standstill on the rim, where a hero that stopped to look sets off again, even one that stands with half
// its body over the pit and leaves the ground in its first frame of running.
TEST_F(MovementTest, LeapsOneCellOfPitButNotTwo) {
    RemoveFloor();
    PlaceBlock({-5, -4, -5}, {5, 0, 3});
    for (const double fps : {60, 30, 20}) {
        frameTime = 1 / fps;
        for (const float start : {0.f, 2.95f, 3.2f}) {
            for (const auto& [gap, clears] : {std::pair{2.f, true}, {2.6f, true}, {4.f, false}}) {
                SCOPED_TRACE(fmt::format("{} wide at {} fps, from {}", gap, fps, start));
                const auto farSide = PlaceBlock({-5, -4, 3 + gap}, {5, 0, 30});
                StandAt(kForward * start);
                PushStick({0, 1});
                EXPECT_GT(PeakDuring(2.5s), 0.6f);
                EXPECT_EQ(feet().y > -0.1f, clears) << feet().z;
                farSide->SetActive(false);
            }
        }
    }
}

TEST_F(MovementTest, CoastsToAStopAtTheRimAndLeapsFromThere) {
    PlaceOneCellGap();
    for (const double fps : {60, 30}) {
        frameTime = 1 / fps;
        for (const float letGo : {0.1f, 0.4f, 0.8f}) {
            SCOPED_TRACE(fmt::format("let go {} before the rim at {} fps", letGo, fps));
            StandAt(kZero);
            PushStick({0, 1});
            ASSERT_TRUE(RunUntil([&] { return feet().z >= 3 - letGo; }, 2s));
            // A long frame may already have carried it a little over the rim when the finger lifts.
            const float lifted = feet().z;
            ReleaseStick();
            RunFor(1s);
            EXPECT_NEAR(feet().y, 0, 0.03f);
            EXPECT_LT(feet().z, std::max(lifted, 3.f) + 0.05f);

            PushStick({0, 1});
            RunFor(1.5s);
            EXPECT_NEAR(feet().y, 0, 0.03f);
            EXPECT_GT(feet().z, 6);
        }
    }
}

// A player who lets go of the stick once the hero is in the air sees the same leap as one who holds it.
TEST_F(MovementTest, ALeapLandsWhereItWouldWithTheStickHeld) {
    PlaceOneCellGap();
    for (const double fps : {60, 30}) {
        frameTime = 1 / fps;
        std::vector<float> touchdowns;
        for (const bool letsGo : {false, true}) {
            StandAt(kZero);
            PushStick({0, 1});
            ASSERT_TRUE(RunUntil([&] { return !movement().isGrounded(); }, 2s));
            if (letsGo) ReleaseStick();
            ASSERT_TRUE(RunUntil([&] { return movement().isGrounded(); }, 2s));
            touchdowns.push_back(feet().z);
            ReleaseStick();
            RunFor(1s);
            EXPECT_NEAR(feet().y, 0, 0.03f) << "lets go " << letsGo << " at " << fps << " fps";
        }
        EXPECT_NEAR(touchdowns[1], touchdowns[0], 0.15f) << fps << " fps";
    }
}

TEST_F(MovementTest, WalksDownSmallDropsAndOffMarkedEdges) {
    for (const auto& [height, tag] : {std::pair{0.8f, "Untagged"}, {3.f, "DisablePlatformLeap"}}) {
        const auto block = PlaceBlock({-5, 0, -5}, {5, height, 2});
        block->SetTag(tag);
        StandAt(kUp * height);
        PushStick({0, 1});
        EXPECT_LT(PeakDuring(1.5s), height + 0.05f) << tag;
        EXPECT_NEAR(feet().y, 0, 0.03f);
        block->SetActive(false);
    }
}

TEST_F(MovementTest, KeepsItsFeetOnSlopesBothWays) {
    const auto ramp = PlaceBlock({-4, -0.5f, -2}, {4, 0.5f, 26});
    ramp->SetPose(Vec3{0, 0, 2} + Euler(-20, 0, 0) * Vec3{0, -0.5f, 12}, Euler(-20, 0, 0));

    for (const float way : {1.f, -1.f}) {
        PushStick({0, way});
        RunFor(0.6s);
        for (int frame = 0; frame < 90; ++frame) {
            const Vec3 before = feet();
            Step();
            ASSERT_TRUE(movement().isGrounded()) << "at " << feet().z;
            ASSERT_GT((feet().z - before.z) * way, 0.05f) << "at " << feet().z;
            ASSERT_GE((feet().y - before.y) * way, -0.001f) << "at " << feet().z;
        }
    }

    ASSERT_TRUE(WalkTo({0, 0, 8}));
    RunFor(0.5s);
    const Vec3 rest = feet();
    RunFor(2s);
    EXPECT_THAT(feet(), IsNear(rest, 0.01f));
}

TEST_F(MovementTest, SurvivesAFrameWithoutTimeOnASlope) {
    PlaceBlock({-4, -0.5f, -8}, {4, 0.5f, 8})->SetPose({0, 3, 0}, Euler(20, 0, 0));
    StandAt({0, 3.7f, 0});
    PushStick({0, 1});
    Time::SetScale(0);
    Step();
    const Vec3 before = feet();

    movement().velocity = kDown;
    Step();
    EXPECT_THAT(feet(), IsNear(before));
    EXPECT_THAT(movement().velocity, IsNear(kZero));
}

TEST_F(MovementTest, NeverDashesThroughAThinWall) {
    PlaceBlock({-30, 0, 3}, {30, 3, 3.05f}, WALL);
    actions().EquipGadget(GadgetId::DashBoots, 0);
    for (const double fps : {60, 20}) {
        frameTime = 1 / fps;
        StandAt(kZero);
        PushStick({0.3f, 1});
        Press(2);
        EXPECT_TRUE(movement().isDashing());
        RunFor(1s);
        Release(2);
        EXPECT_NEAR(feet().z, 2.64f, 0.03f);
    }
}

TEST_F(MovementTest, DashesOnceInTheAirAndWithoutFalling) {
    hero->object().Move(kUp * 20.f);
    Step(2);
    movement().StartDash();
    const Vec3 start = feet();
    ASSERT_TRUE(RunUntil([&] { return !movement().isDashing(); }));
    EXPECT_FLOAT_EQ(feet().y, start.y);
    EXPECT_GT(feet().z, 2.5f);

    RunFor(0.3s);
    movement().StartDash();
    EXPECT_FALSE(movement().isDashing());

    ASSERT_TRUE(RunUntil([&] { return movement().isGrounded(); }));
    movement().StartDash();
    EXPECT_TRUE(movement().isDashing());
}

TEST_F(MovementTest, HoversAtThePeakOfItsJumpWhileTheButtonIsHeld) {
    actions().EquipGadget(GadgetId::HoverSuit, 0);
    Press(2);
    RunFor(0.6s);
    const float height = feet().y;
    EXPECT_NEAR(height, 1, 0.12f);
    RunFor(0.6s);
    EXPECT_FLOAT_EQ(feet().y, height);

    Release(2);
    Press(2);
    EXPECT_FALSE(movement().isHovering()) << "A second hover needs a landing.";
    EXPECT_TRUE(RunUntil([&] { return movement().isGrounded(); }, 1s));
}

TEST_F(MovementTest, LockedDirectionAllowsOnlyItsAxis) {
    movement().lockMovementDirection = true;
    movement().allowedMovementDirection = kRight;
    for (const auto& [stick, expected] :
         {std::pair{Vec2{-0.9f, 0.4f}, kLeft}, {{0.4f, 0.9f}, kZero}, {{1, 0}, kRight}}) {
        PushStick(stick);
        EXPECT_THAT(movement().planarMovementDirection(), IsNear(expected));
    }
}

// A slow phone's hero goes as far and as high as the levels were laid out for: a dash from a standstill, a jump, and a
// dash off a rim into a pit, each measured where the feet come to rest or drop a unit below the rim.
TEST_F(MovementTest, DashesAndJumpsAlikeAtThirtyFramesASecondAndBelow) {
    actions().EquipGadget(GadgetId::DashBoots, 0);
    RemoveFloor();
    PlaceBlock({-5, -40, -5}, {5, 0, 6});
    struct Figures {
        float slack = 0;  // Of the figure at 60, the share a rate may differ by.
        float dash = 0, jumpPeak = 0, jumpTime = 0, leapPeak = 0, leap = 0;
    };
    std::vector<Figures> figures;
    // 57 is a sixty-frame phone's late frame: it moves through the steps of a 60th, one a frame and now and then two,
    // never as two short ones, which dashed 13 % farther, nor as one long one, which dashed 2 % short. 50 is a phone
    // whose frames are a 60th and a fifth: as two short steps it dashed 11 % farther.
    for (const auto [fps, slack] : {std::pair{60., 0.f}, {57., 0.005f}, {50., 0.01f}, {30., 0.02f}, {15., 0.02f}}) {
        SCOPED_TRACE(fmt::format("{} fps", fps));
        frameTime = 1 / fps;
        Figures& measured = figures.emplace_back();
        measured.slack = slack;

        StandAt(kZero);
        Press(2);
        ASSERT_TRUE(movement().isDashing());
        ASSERT_TRUE(RunUntil([&] { return !movement().isDashing(); }, 1s));
        Release(2);
        RunFor(1s);
        measured.dash = feet().z;

        StandAt(kZero);
        movement().Jump(1.2f);
        ASSERT_TRUE(RunUntil(
            [&] {
                measured.jumpPeak = std::max(measured.jumpPeak, feet().y);
                measured.jumpTime += float(std::min(frameTime, 1.0 / 30));
                return movement().isGrounded() && measured.jumpTime > 0.1f;
            },
            2s));

        StandAt(kForward * 3.5f);
        PushStick({0, 1});
        Press(2);
        ASSERT_TRUE(RunUntil(
            [&] {
                measured.leapPeak = std::max(measured.leapPeak, feet().y);
                return feet().y < -1;
            },
            3s));
        measured.leap = feet().z;
        Release(2);
        ReleaseStick();
    }
    const Figures& atSixty = figures.front();
    EXPECT_GT(atSixty.dash, 3);
    EXPECT_GT(atSixty.leapPeak, 0.5f);
    for (const Figures& slow : std::span(figures).subspan(1)) {
        EXPECT_NEAR(slow.dash, atSixty.dash, slow.slack * atSixty.dash);
        EXPECT_NEAR(slow.jumpPeak, atSixty.jumpPeak, slow.slack * atSixty.jumpPeak);
        EXPECT_NEAR(slow.jumpTime, atSixty.jumpTime, 0.04f);
        EXPECT_NEAR(slow.leapPeak, atSixty.leapPeak, (slow.slack + 0.01f) * atSixty.leapPeak);
        EXPECT_NEAR(slow.leap, atSixty.leap, slow.slack * atSixty.leap);
    }
}

}  // namespace
}  // namespace kova
