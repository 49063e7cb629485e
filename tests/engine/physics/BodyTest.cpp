/*
 * Exercises rigid bodies through falls, sleep, pushes, moves by hand, compound colliders and a
 * sliding joint, checking both where they end and which contacts they hear. The fixture's helpers
 * put the body on the object that already holds a collider and its Witness, so one reference
 * reaches all three. Reading a witness empties its list, so a second check in the same test sees
 * just the newer contacts.
 */
#include "PhysicsTest.h"

namespace kova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BodyTest : public PhysicsTest {
public:
    template <class T = BoxCollider>
    Ref<RigidBody> Body(Vec3 position) {
        return Solid<T>("Body", position)->object().template Add<RigidBody>();
    }

    // Takes the capsule's centre, where Mover takes the feet: at height 2 it stands on Floor with
    // y at 1.
    Ref<RigidBody> Walker(Vec3 position) {
        const auto walker = Body<CapsuleCollider>(position);
        walker->Get<CapsuleCollider>()->SetHeight(2);
        walker->freezeRotation = {true, true, true};
        return walker;
    }
};

// An object none of whose components hears of contacts going on is left out of those reports, until one that does
// joins it.
TEST_F(BodyTest, HearsContactsGoOnOnceAListenerJoinsItsObject) {
    // Floor and Body would go through Solid, which adds a Witness, and this object must start
    // without a listener.
    Place<BoxCollider>({0, -0.5f, 0})->object().SetLocalScale({40, 1, 40});
    const Ref<RigidBody> crate = Place<BoxCollider>({0, 0.5f, 0})->object().Add<RigidBody>();
    Step(5);
    ASSERT_FALSE(crate->isSleeping());

    const Ref<Witness> witness = crate->object().Add<Witness>();
    Step();
    EXPECT_THAT(witness->heard, IsEmpty());  // The contact began before.
    EXPECT_GT(witness->impulse.y, 0);
}

TEST_F(BodyTest, FallsLandsSleepsAndWakesWhenItsFloorGoes) {
    const auto floor = Floor();
    const auto crate = Body({0, 2, 0});
    crate->mass = 2;
    Step(10);
    // Ten steps of 0.02 s at 9.81 give 1.962.
    EXPECT_NEAR(crate->velocity().y, -1.962f, 1e-3);

    ASSERT_TRUE(RunUntil([&] { return crate->isSleeping(); }, 3s));
    EXPECT_THAT(crate->position(), IsNear({0, 0.5f, 0}, 0.01f));
    EXPECT_THAT(Heard(crate), ElementsAre("contact Floor"));
    EXPECT_THAT(Heard(floor), ElementsAre("contact Body"));
    EXPECT_THAT(crate->Get<Witness>()->normal, IsNear(kUp));
    EXPECT_THAT(floor->Get<Witness>()->normal, IsNear(kDown));
    EXPECT_THAT(crate->Get<Witness>()->impulse, IsNear({0, 2 * 9.81f * 0.02f, 0}, 0.02f));

    // The floor's top drops to -3, so the crate lands again with its centre near -2.5. Once the
    // floor is gone, a further second of falling takes it about 4.9 lower, well past -5.
    floor->object().Move(kDown * 3.f);
    RunFor(2s);
    EXPECT_THAT(Heard(crate), ElementsAre("end Floor", "contact Floor"));
    floor->object().Destroy();
    RunFor(1s);
    EXPECT_LT(crate->position().y, -5);
}

TEST_F(BodyTest, DebrisThatIsPutToSleepWithoutCollisionsStaysWhereItIs) {
    Floor();
    const Ref<RigidBody> shards[] = {Body({0, 0.5f, 0}), Body({1, 0.5f, 0})};
    Step(5);
    for (const Ref<RigidBody>& shard : shards) {
        shard->SetDetectsCollisions(false);
        // Sleep alone holds a shard here: awake and without collisions, it would fall through the
        // floor.
        shard->Sleep();
    }
    RunFor(1s);
    for (const Ref<RigidBody>& shard : shards) EXPECT_NEAR(shard->position().y, 0.5f, 0.01f);
}

TEST_F(BodyTest, EachForceModeGivesItsVelocity) {
    using enum ForceMode;
    // A force acts for one step of 0.02 s, although two are run: 10 / 4 * 0.02 = 0.05, or 0.2
    // where mass is left out. An impulse gives 10 / 4 = 2.5 at once.
    for (const auto [mode, speed] :
         {std::pair(Force, 0.05f), {Acceleration, 0.2f}, {Impulse, 2.5f}, {VelocityChange, 10.f}}) {
        const auto body = Place<RigidBody>();
        body->mass = 4;
        body->freezePosition.y = true;
        body->AddForce({10, 10, 0}, mode);
        Step(2);
        EXPECT_THAT(body->velocity(), IsNear({speed, 0, 0}));
    }

    const auto shard = Body({3, 0, 0});
    // The expected velocity fits a push of 10 halved at 3 of the 6 units of reach, aimed from 4
    // below the centre: 5 along (3, 4, 0) / 5.
    shard->AddExplosionForce(10, kZero, 6, 4, ForceMode::Impulse);
    EXPECT_THAT(shard->velocity(), IsNear({3, 4, 0}));
    shard->SetIsKinematic(true);
    shard->AddForce(kUp, Impulse);
    Step(5);
    EXPECT_THAT(shard->position(), IsNear({3, 0, 0}));
    // Had the earlier upward speed of 4 outlasted the kinematic spell, the shard would rise about
    // 0.4 in these five steps instead of sinking.
    shard->SetIsKinematic(false);
    Step(5);
    EXPECT_LT(shard->position().y, 0);
}

TEST_F(BodyTest, MovedByHandItStillFallsAndStopsAtAThinWall) {
    frameTime = 1.0 / 60;
    Floor();
    Solid("Wall", {0, 2, 4.1f}, {10, 4, 0.2f});
    const auto walker = Walker({0, 2, 0});
    // Frames are shorter than physics steps, so some steps see two moves, 0.2 together, as much as
    // the wall is thick.
    for (int i = 0; i < 180; ++i, Step()) walker->object().Move(kForward * 0.1f);
    EXPECT_THAT(walker->position(), IsNear({0, 1, 3.58f}, 0.1f));
    EXPECT_THAT(Heard(walker), ElementsAre("contact Floor", "contact Wall"));
    EXPECT_LT(walker->Get<Witness>()->impulse.z, -1);
    EXPECT_LT(Length(walker->velocity()), 0.1f);
}

TEST_F(BodyTest, FeelsAMoverThatWalksIntoItEvenInItsSleep) {
    Floor();
    const auto guard = Walker({0, 1, 2});
    const auto hero = Mover(kZero);
    ASSERT_TRUE(RunUntil([&] { return guard->isSleeping(); }));
    for (int i = 0; i < 30; ++i, Step()) hero->Move(kForward * 0.1f);
    EXPECT_THAT(Heard(guard), ElementsAre("contact Floor", "contact Mover"));
    EXPECT_THAT(Heard(hero), Contains("contact Body"));
    EXPECT_THAT(guard->position(), IsNear({0, 1, 2}, 0.01f));
}

// A slow frame takes two steps, and in the second nothing is moved by hand: a hero pressing on a foe that drifts off
// must not meet it afresh at every frame, or what hits on contact hits far more often at 30 frames a second.
TEST_F(BodyTest, AMoverFollowingADriftingBodyMeetsItOnceAtAnyFrameRate) {
    constexpr float kDrift = 1;
    constexpr float kChase = 3;
    float x = 0;
    for (const int framesPerSecond : {15, 30, 60, 120}) {
        SCOPED_TRACE(framesPerSecond);
        frameTime = 1.0 / framesPerSecond;
        const auto guard = Walker({x, 1, 1});
        guard->useGravity = false;
        guard->SetVelocity(kForward * kDrift);
        const auto hero = Mover({x, 0, 0});
        // Earlier pairs stay in the scene, so each new pair gets a lane of its own.
        x += 10;

        const double start = Time::now();
        while (Time::now() - start < 2) {
            hero->Move(kForward * kChase * Time::delta());
            Step();
        }
        EXPECT_THAT(Heard(guard), ElementsAre("contact Mover"));
        EXPECT_GT(guard->position().z, 2.5f);
    }
}

TEST_F(BodyTest, SeveralCollidersMakeOneBodyAndEachKeepsItsOwnIgnoredPairs) {
    Floor();
    const auto table = Body({0, 4, 0});
    table->freezeRotation = {true, true, true};
    const auto leg = Solid("Leg", {2, 3, 0});
    leg->object().SetParent(table->object());
    // The shelf lies under the leg, with its top at 2. Ignoring that pair lets the leg reach the
    // floor, which leaves the table at 1.5, and the table's witness hears the leg's contact too.
    Physics::IgnorePair(*leg, *Solid("Shelf", {2, 1.5f, 0}));
    RunFor(2s);
    EXPECT_THAT(table->position(), IsNear({0, 1.5f, 0}, 0.01f));
    EXPECT_THAT(Heard(leg), ElementsAre("contact Floor"));
    EXPECT_THAT(Heard(table), ElementsAre("contact Floor"));

    leg->object().Destroy();
    RunFor(1s);
    EXPECT_THAT(table->position(), IsNear({0, 0.5f, 0}, 0.01f));
    // Without its body the table's collider stays as scenery, so the ball rests on its top at 1: 1
    // + 0.5 = 1.5.
    table->DestroyComponent();
    Step(2);
    const auto ball = Body<SphereCollider>({0, 3, 0});
    RunFor(2s);
    EXPECT_NEAR(ball->position().y, 1.5f, 0.01f);
}

TEST_F(BodyTest, ASlidingJointHoldsItsTrackAndItsEnds) {
    const auto anchor = SceneObject::Create("Anchor");
    // The turn lays the anchor's X axis along world Z, and the limit counts from the anchor, not
    // from where the head starts: 1 + 2 = 3 and 1 - 2 = -1.
    anchor->SetPose({0, 0, 1}, Euler(0, -90, 0));
    const auto head = Body({0, 1, 0});
    head->object().SetEulerAngles({0, 30, 0});
    head->object().Add<SlidingJoint>([&](SlidingJoint& joint) {
        joint.anchor = anchor;
        joint.limit = 2;
    });
    for (const auto [push, end] : {std::pair(30.f, 3.f), {-30.f, -1.f}}) {
        for (int i = 0; i < 100; ++i, Step()) head->AddForce({5, 0, push});
        EXPECT_THAT(head->position(), IsNear({0, 1, end}, 0.03f));
    }
}

}  // namespace
}  // namespace kova
