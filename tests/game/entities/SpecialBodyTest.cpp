/*
 * Drives heroes with unusual bodies through stick, button and tilt input and checks where they
 * move, face, aim and shoot. Each fixture passes its own name to HeroTest, and its tests then work
 * on the one `hero` that results. A test sets its input first and then runs simulated time with
 * RunFor, Step or RunUntil, because the effect shows only as time passes. A pushed stick or
 * pressed button stays so until the test changes it, so later steps build on earlier input.
 */
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/entities/bodies/PlayerDiveController.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/bodies/RobotEquipment.h"
#include "game/entities/bodies/VornaxMech.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/entities/status/StatusEffectController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

struct MechTest : HeroTest {
    MechTest() : HeroTest("TestMech") {}

    // Reads the rotator of the upper part instead of the hero's own forward, so that a test can
    // tell the aim from the walking direction.
    Vec3 aim() const { return hero->GetInChildren<EntityModel_VornaxMech>()->upperPartRotator->forward(); }
};

TEST_F(MechTest, WalksOneWayWhileItShootsAnother) {
    const Ref<Entity> dummy = PlaceDummy({-9, 0, 2});
    PushStick({0, 1});
    Press(1);
    Drag(1, {-10, 0});
    RunFor(0.2s);
    EXPECT_THAT(aim(), IsNear(kForward, 0.01f)) << "So short a drag doesn't aim.";

    // The stick is still forward while the drag goes left, so the body must keep its heading as
    // the aim leaves it.
    Drag(1, {-70, 0});
    RunFor(0.2s);
    EXPECT_THAT(hero->forward(), IsNear(kForward, 0.01f));
    ReleaseStick();
    RunFor(1s);
    EXPECT_THAT(aim(), IsNear(kLeft, 0.01f));
    // The dummy stands at z = 2, so leftward shots meet it only if the mech stopped near there;
    // the message prints how far it got.
    EXPECT_LT(dummy->hp(), 10) << feet().z;

    Release(1);
    RunFor(1s);
    EXPECT_THAT(hero->forward(), IsNear(kLeft, 0.01f)) << "Standing, it turns to where it last aimed.";
}

TEST_F(MechTest, DashesAndShovesWhatItRunsInto) {
    const Ref<SceneObject> crate = PlaceBlock({-0.75f, 0, 3}, {0.75f, 1.5f, 4.5f}, ProjectConstants::Layers::PROP);
    crate->Add<RigidBody>()->mass = 10;
    // With endless hp the crate can't be destroyed by the dash. Its far side starts at z = 4.5, so
    // a position beyond 6 means it was pushed.
    crate->Add<Entity>()->infiniteHp = true;
    PushStick({0, 1});
    Press(2);
    EXPECT_TRUE(movement().isDashing());
    RunFor(1.5s);
    EXPECT_GT(crate->position().z, 6);
}

struct RobotTest : HeroTest {
    RobotTest() : HeroTest("TestRobot") {}

    template <class Equipment>
    RobotEquipmentStats& StatsOf() const {
        // Returns the live stats by reference, so setting the ammunition here changes what the
        // weapon fires with. The hero must carry the asked equipment.
        return *hero->GetInChildren<Equipment>()->stats();
    }
};

TEST_F(RobotTest, SteersLikeATankWithTheCameraBehindIt) {
    // The slab is 0.1 high and lies across the path from z = 2 on, so the unchanged height at the
    // end shows that driving over it doesn't lift the robot.
    PlaceBlock({-30, 0, 2}, {30, 0.1f, 30});
    const float height = hero->position().y;
    PushStick({1, 0});
    RunFor(0.3s);
    EXPECT_THAT(Flat(hero->position()), IsNear(kZero));
    PushStick({0, 1});
    RunFor(2s);

    // Sideways input for 0.3 s turned it by about 33 degrees on the spot, or 110 a second. The
    // forward push then drives along that heading and not along the world's z.
    EXPECT_NEAR(hero->object().eulerAngles().y, 33, 3);
    EXPECT_THAT(Flat(hero->position()), IsNear(hero->forward() * 10.f, 0.5f));
    EXPECT_FLOAT_EQ(hero->position().y, height);
    EXPECT_THAT(Normalized(Flat(camera().forward())), IsNear(hero->forward(), 0.02f));
}

TEST_F(RobotTest, ItsGunsRunDryAndReloadAfterARest) {
    const Ref<Entity> dummy = PlaceDummy({2, 0, 10});
    RobotEquipmentStats& ammo = StatsOf<RobotMachineGun>();
    ammo.SetCurrentAmmo(3);
    Press(1);
    RunFor(1s);
    Release(1);
    EXPECT_EQ(ammo.currentAmmo(), 0);
    EXPECT_LT(dummy->hp(), 10);

    RunFor(1s);
    // The refill is checked while it is under way, so anything from 6 to 19 rounds passes.
    EXPECT_THAT(ammo.currentAmmo(), testing::AllOf(testing::Gt(5), testing::Lt(20)));
}

TEST_F(RobotTest, FiresOneMissileAtEachTargetThatItHasAmmunitionFor) {
    const std::vector<Ref<Entity>> dummies{PlaceDummy({-7, 0, 12}), PlaceDummy({7, 0, 12}), PlaceDummy({0, 0, 16})};
    StatsOf<RobotMissileLauncher>().SetCurrentAmmo(2);
    Press(2);
    Step(2);
    Release(2);
    EXPECT_EQ(StatsOf<RobotMissileLauncher>().currentAmmo(), 0);

    RunFor(2s);
    // Two missiles for three targets leave one dummy at its full 10 hp. Had both hit the same
    // dummy, two would be unhurt.
    EXPECT_EQ(std::ranges::count(dummies, 10, &Entity::hp), 1);
}

TEST_F(RobotTest, ItsLaserBurnsForItsWholeTimeOnOneCharge) {
    const Ref<Entity> dummy = PlaceDummy({0, 0, 14});
    dummy->infiniteHp = true;
    Tap(3);
    RunFor(2.5s);
    // This tap falls within the burn. If it began another one, the dummy would still be hurt at 4
    // s, as a burn lasts at least 2.5 s.
    Tap(3);
    EXPECT_TRUE(dummy->isHurt());
    EXPECT_EQ(StatsOf<RobotMegaLaser>().currentAmmo(), 1);
    RunFor(1.5s);
    EXPECT_FALSE(dummy->isHurt());
}

TEST_F(RobotTest, ItsThrusterChargesUntilTheEnergyIsGone) {
    const auto tracks = hero->Get<RobotCharacterController>();
    hero->SetEnergy(4);
    Press(4);
    RunFor(0.5s);
    EXPECT_TRUE(tracks->isCharging());
    RunFor(1s);
    // The button is still held here, so it is the spent energy that ends the charge. The release
    // below is needed before a new press can count.
    EXPECT_FALSE(tracks->isCharging());
    EXPECT_NEAR(hero->position().z, 11, 0.5f);

    Release(4);
    Press(4);
    Step(2);
    EXPECT_FALSE(tracks->isCharging());
}

struct RunnerTest : HeroTest {
    RunnerTest() : HeroTest("TestRun") {}
};

TEST_F(RunnerTest, RunsOnByItselfWeavesAndTakesCorners) {
    // Pulling back doesn't slow the runner, and a sideways stick turns him by 45 degrees at the
    // same speed: 8.4 * 0.707 is about 5.9 along each axis.
    for (const auto& [stick, heading] :
         {std::pair{Vec2{0, -1}, kForward}, {{1, 0}, {0.707f, 0, 0.707f}}, {{0, 0}, kForward}}) {
        PushStick(stick);
        RunFor(0.5s);
        EXPECT_THAT(movement().velocity, IsNear(heading * 8.4f, 0.1f));
    }
    ASSERT_TRUE(RunUntil([&] { return feet().z > 9.5f; }));
    RunFor(1.5s);
    EXPECT_THAT(hero->forward(), IsNear(kRight, 0.01f));
    EXPECT_THAT(Normalized(Flat(camera().forward())), IsNear(kRight, 0.05f));
    EXPECT_TRUE(Rect(0.4f, 0.1f, 0.2f, 0.5f).Contains(InRigsFrame(hero->position())));
}

struct DiveTest : HeroTest {
    DiveTest() : HeroTest("TestDive") { RunFor(0.2s); }
};

TEST_F(DiveTest, TiltSteersTheDiverWithinTheScreenAndHeLevelsOutAfterwards) {
    const SceneObject& model = hero->GetInChildren<PlayerModel>()->object();
    const Quat pose = model.localRotation();
    const float start = hero->position().y;

    Input::SetTilt({0.6f, 0, 0});
    RunFor(3s);
    // 36 units in 3 s is a steady fall of 12 a second.
    EXPECT_NEAR(start - hero->position().y, 36, 0.5f);
    EXPECT_NEAR(OnScreen(hero->position()).x, 0.88f, 0.03f);
    EXPECT_GT(Angle(pose, model.localRotation()), 15);

    Input::SetTilt(kZero);
    RunFor(1s);
    // Compared exactly, not nearly: levelling out must end on the very pose it began with.
    EXPECT_EQ(model.localRotation(), pose);

    Scenes::Find<PlayerDiveController>()->StopDive();
    const Vec3 held = hero->position();
    RunFor(0.5s);
    EXPECT_THAT(hero->position(), IsNear(held));
}

struct EveryBodyTest : HeroTest, testing::WithParamInterface<const char*> {
    EveryBodyTest() : HeroTest(GetParam()) { RunFor(0.2s); }
};

TEST_P(EveryBodyTest, IsSteeredAgainAfterAStunADeathAndARevival) {
    hero->statusEffectController->AddStatusAilment(StatusAilmentType::Stun);
    // The hit lands during the stun, and of its 2 points 1 is taken from the hp.
    hero->ApplyDamage({.amount = 2, .type = EntityDamageType::Heavy});
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
    hero->Kill();
    RunFor(1s);
    game().RevivePlayersAndContinueGame();
    RunFor(1s);
    // Play is started here so that the half second of steering below falls wholly within it.
    game().StartGame();

    const Vec3 revivedAt = hero->position();
    PushStick({0, 1});
    RunFor(0.5s);
    EXPECT_TRUE(actions().isEnabled());
    EXPECT_GT(hero->position().z, revivedAt.z + 1);
    EXPECT_TRUE(Rect(0, 0, 1, 1).Contains(OnScreen(hero->position())));
}

// The parameter also becomes the test's name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Bodies, EveryBodyTest, testing::Values("TestMech", "TestRobot", "TestRun"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kova
