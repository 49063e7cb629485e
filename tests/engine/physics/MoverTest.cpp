#include <random>

#include "PhysicsTest.h"

namespace kova {
namespace {

using testing::ElementsAre;

void Walk(CapsuleMover& mover, Vec3 distance) {
    constexpr float kStrides = 40;
    for (int i = 0; i < kStrides; ++i) mover.Move(distance / kStrides + kDown * 0.03f);
}

TEST_F(PhysicsTest, TheMoverSlidesAlongAWallAndStopsInACorner) {
    Solid("Wall", {0, 0, 2.5f}, {20, 4, 1});
    Solid("Side", {5.5f, 0, 0}, {1, 4, 20});
    const auto mover = Mover(kZero);
    mover->Move({3, 0, 3});
    EXPECT_THAT(mover->position(), IsNear({3, 0.01f, 1.74f}));
    EXPECT_THAT(Heard(mover), ElementsAre("hit Wall"));
    EXPECT_THAT(mover->Get<Witness>()->normal, IsNear(kBack));
    EXPECT_FALSE(mover->isGrounded());

    mover->Move({50, 0, 10});
    EXPECT_THAT(mover->position(), IsNear({4.74f, 0.01f, 1.74f}));

    mover->object().SetPosition(kZero);
    mover->Move(kLeft);
    EXPECT_THAT(mover->position(), IsNear(kLeft));
}

// Where a wall is turned after the mover has met it unturned, the mover meets it as it stands now.
TEST_F(PhysicsTest, AWallTurnedSinceTheMoverMetItStopsItWhereItNowStands) {
    const auto wall = Solid("Wall", {0, 0, 2.5f}, {20, 4, 1});
    const auto mover = Mover({-3, 0, 0});
    mover->Move({0, 0, 3});
    EXPECT_THAT(mover->position(), IsNear({-3, 0.01f, 1.74f}));
    EXPECT_THAT(mover->Get<Witness>()->normal, IsNear(kBack));

    // Now a unit wide across, and twenty deep.
    wall->object().SetEulerAngles({0, 90, 0});
    mover->object().SetPosition({-3, CapsuleMover::kSkin, 0});
    mover->Move({3, 0, 0});
    EXPECT_THAT(mover->position(), IsNear({-0.76f, 0.01f, 0}));
    EXPECT_THAT(mover->Get<Witness>()->normal, IsNear({-1, 0, 0}));
}

// A wall that a level puts up and takes down again, as round a fight, is gone for good once it is down, also after a
// crowd that comes later has the scenery laid out anew.
TEST_F(PhysicsTest, AWallTakenDownAgainLetsTheMoverThroughAfterTheSceneryIsLaidOutAnew) {
    Floor();
    const auto wall = Solid("Wall", {0, 1, 2}, {6, 2, 0.2f});
    wall->object().SetActive(false);
    Step();
    wall->object().SetActive(true);
    Step();
    const auto mover = Mover(kZero);
    Walk(*mover, kForward * 4.f);
    EXPECT_LT(mover->position().z, 2) << "the wall did not stand";

    wall->object().SetActive(false);
    Step();
    for (int i = 0; i < 40; ++i) Solid(fmt::format("Crate{}", i), {float(i) * 2, 0.5f, -20});
    Step();
    Walk(*mover, kForward * 4.f);
    EXPECT_GT(mover->position().z, 3);
    EXPECT_FALSE(Physics::CastRay({0, 1, 0}, kForward, 5));
}

TEST_F(PhysicsTest, TheMoverWalksUpStepsButNotLedges) {
    Floor();
    float x = -15;
    for (const auto [height, climbs] :
         {std::pair(0.f, true), {0.05f, true}, {0.14f, true}, {0.19f, false}, {0.6f, false}}) {
        SCOPED_TRACE(height);
        Solid("Step", {x += 5, height - 0.5f, 4}, {3, 1, 6});
        const auto mover = Mover({x, 0, 0});
        Walk(*mover, {0, 0, 3});
        EXPECT_THAT(mover->position(),
                    climbs ? IsNear({x, height + 0.01f, 3}, 0.01f) : IsNear({x, 0.01f, 0.745f}, 0.01f));
        EXPECT_TRUE(mover->isGrounded());
    }
}

TEST_F(PhysicsTest, TheMoverClimbsAndStandsOnGentleSlopesOnly) {
    Floor();
    Solid("Ramp", {0, 0, 1}, {3, 0.01f, 20})->object().SetEulerAngles({-30, 0, 0});
    Solid("Cliff", {5, 0, 1}, {3, 0.01f, 20})->object().SetEulerAngles({-60, 0, 0});
    const auto climber = Mover(kZero);
    Walk(*climber, {0, 0, 3});
    Walk(*climber, kZero);
    EXPECT_THAT(climber->position(), IsNear({0, 1.2f, 3}, 0.02f));

    const auto slipper = Mover({5, 1.5f, 1.5f});
    for (int i = 0; i < 3; ++i) Walk(*slipper, kZero);
    Walk(*slipper, {0, 0, 3});
    EXPECT_THAT(slipper->position(), IsNear({5, 0.01f, 0.85f}, 0.02f));
}

TEST_F(PhysicsTest, TheMoverIsPushedOutOfSceneryAndPassesThroughWhatIsNotInItsWay) {
    const auto lift = Floor();
    const auto mover = Mover(kZero);
    lift->object().Move(kUp * 0.4f);
    mover->Move(kZero);
    EXPECT_NEAR(mover->position().y, 0.41f, 1e-3);

    Zone("Zone", {0, 1, 1});
    Mover({0, 0.4f, 2})->SetDetectsCollisions(false);
    Solid("Carried", {0, 1, 3})->object().SetParent(mover->object());
    Mover({0, 0.4f, 5});
    mover->Move({0, 0, 9});
    EXPECT_NEAR(mover->position().z, 4.49f, 1e-3);
}

TEST_F(PhysicsTest, TheMoverNeverSinksIntoClutterNorSticksOnTheSeamsOfATiledFloor) {
    for (int i = 0; i < 400; ++i) Solid("Tile", Vec3(i % 20 - 10, -0.5f, i / 20 - 10));
    const auto mover = Mover({-8, 0, -8});
    Walk(*mover, {8, 0, 8});
    EXPECT_THAT(mover->position(), IsNear({0, 0.01f, 0}));

    std::mt19937 random(1);
    const auto within = [&](float reach) {
        return Vec3(random() % 201, random() % 201, random() % 201) * (reach / 100) - reach;
    };
    for (int i = 0; i < 60; ++i) {
        const Vec3 place = Flat(within(7));
        if (Length(place) < 2) continue;
        const Ref<Collider> thing =
            i % 4 ? Ref<Collider>(Solid("Box", place, kOne + within(0.8f))) : Solid<SphereCollider>("Ball", place);
        thing->object().SetEulerAngles(i % 2 ? within(180) : within(180) * kUp);
    }
    Vec3 stride;
    for (int i = 0; i < 5000; ++i) {
        if (i % 20 == 0) stride = Flat(within(0.4f) - mover->position() * 0.04f);
        mover->Move(stride + kDown * 0.1f);
        for (const float height : {0.25f, 0.75f}) {
            ASSERT_THAT(Physics::FindInSphere(mover->position() + kUp * height, 0.25f), ElementsAre(mover)) << i;
        }
        ASSERT_GT(mover->position().y, 0);
    }
}

// A move writes its object's pose at once where the mover alone watches it. What it carries and its object's other
// colliders must follow all the same, and a mover under another object must move as far in the world.
TEST_F(PhysicsTest, WhatAMoverCarriesAndItsOtherCollidersFollowEachMove) {
    Floor();
    struct Case {
        const char* name;
        bool carries;
        bool hasSecondCollider;
        bool isHeld;
    };
    const Vec3 lift = kUp * 2.f;
    float lane = -9;
    for (const Case& each : {Case{"alone", false, false, false}, Case{"carrying", true, false, false},
                             Case{"with a second collider", false, true, false}, Case{"held", true, false, true}}) {
        SCOPED_TRACE(each.name);
        const auto mover = Mover({0, 0, lane += 3});
        if (each.isHeld) {
            const Ref<SceneObject> holder = SceneObject::Create("Holder");
            holder->SetPose({1, 0, 0}, Euler({0, 90, 0}));
            mover->object().SetParent(holder);
        }
        Ref<BoxCollider> carried;
        if (each.carries) {
            carried = Place<BoxCollider>(mover->position() + lift);
            carried->SetIsTrigger(true);
            carried->object().SetParent(mover->object());
        }
        Ref<SphereCollider> second;
        if (each.hasSecondCollider) {
            second = mover->object().Add<SphereCollider>();
            second->SetIsTrigger(true);
        }
        const Vec3 start = mover->position();
        const std::uint32_t version = mover->object().poseVersion();
        for (int i = 1; i <= 10; ++i) {
            mover->Move(kRight * 0.1f);
            const Vec3 expected = start + kRight * 0.1f * float(i);
            EXPECT_THAT(mover->position(), IsNear(expected));
            EXPECT_THAT(mover->bounds().center, IsNear(expected + mover->center()));
            if (carried) EXPECT_THAT(carried->bounds().center, IsNear(expected + lift));
            if (second) EXPECT_THAT(second->bounds().center, IsNear(expected));
        }
        EXPECT_NE(mover->object().poseVersion(), version);
        const Ref<SceneObject> holder = mover->object().parent();
        const Vec3 local = mover->object().localPosition();
        EXPECT_THAT(holder ? holder->PointToWorld(local) : local, IsNear(mover->position()));
    }
}

// The tree of what moves, which rays go down, hears of a mover's moves out of its slack only when a search needs it.
TEST_F(PhysicsTest, RaysFindMoversWhereTheirLastMovesTookThem) {
    std::vector<Ref<CapsuleMover>> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(Mover({float(i) * 3, 0, 0}));
    for (int step = 0; step < 8; ++step) {
        for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i]->Move(Vec3(0.5f, 0, float(i % 2) * 0.2f));
        for (const auto& mover : crowd) {
            const auto hit = Physics::CastRay(mover->position() + kUp * 5.f, kDown);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, mover);
        }
    }
}

// In a great crowd each move fetches ahead what the mover that followed it last time will read. What it has learnt goes
// stale as members are destroyed and made anew, which must neither crash nor change where anyone ends.
TEST_F(PhysicsTest, AMoverInAGreatCrowdThatComesAndGoesEndsWhereItWouldAlone) {
    Floor();
    for (int i = 0; i < 12; ++i) Solid("Crate", {float(i % 4) * 2 - 3, 0.5f, float(i / 4) * 2 - 1});
    const auto walk = [&](std::vector<Ref<CapsuleMover>>& crowd) {
        std::vector<Ref<CapsuleMover>> walkers;
        for (int i = 0; i < 4; ++i) walkers.push_back(Mover({float(i) - 2, 0, -4}));
        for (int step = 0; step < 60; ++step) {
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                const float heading = float(step) * 0.1f + float(i);
                walkers[i]->Move(Vec3(std::sin(heading), -0.25f, std::cos(heading)) * 0.2f);
                // Far away, so that the walkers never meet them, but between them in the order of moves.
                for (std::size_t j = i; j < crowd.size(); j += walkers.size()) crowd[j]->Move(kForward * 0.1f);
            }
            if (step % 10 != 5) continue;
            for (std::size_t j = std::size_t(step); j < crowd.size(); j += 3) crowd[j]->object().Destroy();
            Step();
            for (std::size_t j = std::size_t(step); j < crowd.size(); j += 3) {
                crowd[j] = Place<CapsuleMover>({float(j) * 2, 0, 500});
            }
        }
        std::vector<Vec3> ends;
        for (const auto& walker : walkers) {
            ends.push_back(walker->position());
            walker->object().Destroy();
        }
        Step();
        return ends;
    };

    std::vector<Ref<CapsuleMover>> crowd;
    const std::vector<Vec3> alone = walk(crowd);
    for (int i = 0; i < CapsuleMover::kCrowdToFetchAhead; ++i)
        crowd.push_back(Place<CapsuleMover>({float(i) * 2, 0, 500}));
    EXPECT_EQ(walk(crowd), alone);
}

}  // namespace
}  // namespace kova
