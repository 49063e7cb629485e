/*
 * Tests how overlapping colliders tell each other about entering, staying and leaving. A test
 * places named colliders through the fixture, moves or toggles them, advances physics with Step
 * and compares the events each one logged. Reading a log with Heard also empties it, so each check
 * covers only what came since the previous read. The later tests turn to swept colliders, which
 * are tested along the path moved and not just where they stop, and the last compares the events
 * with direct sphere queries over a long random run.
 */
#include "PhysicsTest.h"

namespace kova {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PhysicsTest, BothSidesHearOfEnteringStayingAndLeaving) {
    const auto zone = Zone("Zone", kZero, Vec3(2));
    // The homes lie 3 units apart and far from the zone, so only the visitor moved in by the loop
    // touches it.
    const Ref<Collider> visitors[] = {Solid("Wall", {9, 0, 0}), Zone<SphereCollider>("Aura", {12, 0, 0}),
                                      Mover({15, 0, 0})};
    for (const Ref<Collider>& visitor : visitors) {
        const std::string name = visitor->object().name();
        const Vec3 home = visitor->position();
        visitor->object().SetPosition({1.1f, 0, 0});
        // Of the four steps spent inside, the first gives the enter and the other three give the
        // stays counted below.
        Step(4);
        visitor->object().SetPosition(home);
        Step(2);
        // Reading drains the zone's log, so the next visitor's events are compared without this
        // one's.
        EXPECT_THAT(Heard(zone), ElementsAre("enter " + name, "exit " + name));
        EXPECT_THAT(Heard(visitor), ElementsAre("enter Zone", "exit Zone"));
        EXPECT_EQ(visitor->Get<Witness>()->stays, 3);
    }
}

TEST_F(PhysicsTest, AMoverThatWalksThroughAZoneOnItsOwnIsHeardComingAndGoing) {
    const auto zone = Zone("Zone", {3, 0.5f, 0});
    const auto mover = Mover(kZero);
    // Sixty moves of 0.1 carry the mover from x = 0 to x = 6, in at one side of the zone at x = 3
    // and out at the other. Nothing sets its position directly, so the events must come from its
    // own movement.
    for (int i = 0; i < 60; ++i) {
        mover->Move({0.1f, 0, 0});
        Step();
    }
    EXPECT_THAT(Heard(zone), ElementsAre("enter Mover", "exit Mover"));
    EXPECT_THAT(Heard(mover), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, SwitchingOffReportsNoExitAndSwitchingOnEntersAfresh) {
    const auto zone = Zone("Zone", kZero);
    const auto crate = Solid("Crate", kZero);
    Step();
    // Off and on again with no step between still counts as a fresh start: the step that follows
    // gives the crate its second enter. Disabling just the collider, with a step in between, leads
    // to the third.
    zone->object().SetActive(false);
    zone->object().SetActive(true);
    Step();
    zone->SetEnabled(false);
    Step();
    zone->SetEnabled(true);
    Step();
    // Destroying the zone while the crate is still inside is silent too, so the crate's list ends
    // on an enter.
    zone->object().Destroy();
    Step(2);
    EXPECT_THAT(Heard(crate), ElementsAre("enter Zone", "enter Zone", "enter Zone"));
}

TEST_F(PhysicsTest, AChildReportsToTheObjectOfItsBodyUnlessItHasItsOwn) {
    const auto guard = Solid("Guard", {0, 0, 3});
    guard->object().Add<RigidBody>()->SetIsKinematic(true);
    // Eight units wide, the zone reaches to z = 4 and so holds the guard at z = 3. The guard is
    // still missing from its list, because colliders that belong to one body do not report each
    // other.
    const auto sight = Zone("Sight", kZero, Vec3(8));
    const auto fist = Zone("Fist", {20, 0, 0});
    fist->object().Add<RigidBody>()->SetIsKinematic(true);
    // Parenting has to keep world positions: the fist stays at z = 0 beside the dummy although its
    // new parent stands at z = 3.
    for (const auto& child : {sight, fist}) child->object().SetParent(guard->object());
    Solid("Hero", kZero);
    Solid("Dummy", {20, 0, 0});
    Step();
    EXPECT_THAT(Heard(sight), ElementsAre("enter Hero"));
    EXPECT_THAT(Heard(fist), ElementsAre("enter Dummy"));
    // The sight has no body of its own, so its event also reaches the guard's object. The fist has
    // one, and "enter Dummy" stops there.
    EXPECT_THAT(Heard(guard), ElementsAre("enter Hero"));
}

TEST_F(PhysicsTest, LayersIgnoredPairsAndBlindBodiesKeepCollidersApart) {
    // All three solids sit in the middle of the zone, each held back by a different rule: its
    // layer, an ignored pair, or a body that does not detect collisions.
    const auto zone = Zone("Zone", kZero);
    Layers::SetColliding(0, 5, false);
    Solid("OtherLayer", kZero)->object().SetLayer(5);
    Physics::IgnorePair(*zone, *Solid("Ignored", kZero));
    const auto blind = Solid("Blind", kZero)->object().Add<RigidBody>();
    blind->SetIsKinematic(true);
    blind->SetDetectsCollisions(false);
    Step();
    EXPECT_THAT(Heard(zone), IsEmpty());
    // Only this obstacle is lifted, so only Blind arrives. It has not moved: already overlapping
    // is enough for an enter once detection is on.
    blind->SetDetectsCollisions(true);
    Step();
    EXPECT_THAT(Heard(zone), ElementsAre("enter Blind"));
}

TEST_F(PhysicsTest, ASweptShotMeetsTheNearestThingFirstAndNothingOnceItIsGone) {
    // Both plates are 0.05 thick. A shot 0.2 wide that jumps from z = 0 to z = 1.4 touches neither
    // at its start nor at its end, so only the sweep between can find them.
    const auto far = Solid("Far", {0, 0, 1}, {2, 2, 0.05f});
    const auto near = Solid("Near", {0, 0, 0.5f}, {2, 2, 0.05f});
    for (const Ref<Collider> shot : {Ref<Collider>(Zone<SphereCollider>("Shot", kZero, Vec3(0.2f))),
                                     Ref<Collider>(Zone("Shot", {0.5f, 0, 0}, Vec3(0.2f)))}) {
        shot->swept = true;
        Step();
        shot->object().Move({0, 0, 1.4f});
        // The second step leaves time for the exits, as the shot now rests beyond both plates.
        Step(2);
        EXPECT_THAT(Heard(shot), ElementsAre("enter Near", "enter Far", "exit Near", "exit Far"));
        // These reads throw away what the plates heard on the way out, so that the checks below
        // see the return flight alone.
        Heard(near);
        Heard(far);

        // On the way back Far is the nearer plate. The callback first checks that the other side
        // has heard nothing yet, then switches the shot off, which must end the sweep before it
        // reaches Near.
        shot->Get<Witness>()->onEnter = [&](Collider& other) {
            EXPECT_THAT(Heard(other), IsEmpty());
            shot->object().SetActive(false);
        };
        shot->object().Move({0, 0, -1.4f});
        Step();
        EXPECT_THAT(Heard(shot), ElementsAre("enter Far"));
        // Far is still told of the shot, although the shot was switched off inside its own
        // callback.
        EXPECT_THAT(Heard(far), ElementsAre("enter Shot"));
        EXPECT_THAT(Heard(near), IsEmpty());

        // Moved from z = 0 to z = 5 while inactive. If the sweep still began at the old place, it
        // would cross both plates on the next step.
        shot->object().Move({0, 0, 5});
        shot->object().SetActive(true);
        Step();
        EXPECT_THAT(Heard(shot), IsEmpty()) << "Activation restarts the sweep.";
        shot->object().SetActive(false);
    }
}

TEST_F(PhysicsTest, AShotHearsFirstThoughWhatItMeetsMovedBeforeItInTheSameStep) {
    // Guard and shot both end at z = 1, and the guard is moved first. The shot's callback reads
    // the guard's log to prove that order of movement does not decide who hears first.
    const auto guard = Zone("Guard", {0, 0, 5});
    const auto shot = Zone<SphereCollider>("Shot", kZero, Vec3(0.2f));
    shot->swept = true;
    Step();
    shot->Get<Witness>()->onEnter = [&](Collider& /*other*/) { EXPECT_THAT(Heard(guard), IsEmpty()); };
    guard->object().Move({0, 0, -4});
    shot->object().Move({0, 0, 1});
    Step();
    EXPECT_THAT(Heard(shot), ElementsAre("enter Guard"));
    EXPECT_THAT(Heard(guard), ElementsAre("enter Shot"));
}

TEST_F(PhysicsTest, AShotIsSweptFromWhereItWasSpawned) {
    Solid("Wall", {0, 0, 0.5f}, {2, 2, 0.05f});
    const auto shot = Zone<SphereCollider>("Shot", kZero, Vec3(0.2f));
    shot->swept = true;
    // No step runs between spawning and moving, so the start of the sweep has to be taken when the
    // collider is enabled. From z = 0 to z = 1.2 the shot passes the wall at 0.5 and ends clear of
    // it.
    shot->SetEnabled(false);
    shot->SetEnabled(true);
    shot->object().Move({0, 0, 1.2f});
    Step();
    EXPECT_THAT(Heard(shot), ElementsAre("enter Wall"));
}

TEST_F(PhysicsTest, ACrowdWanderingInAndOutOfSightsHearsWhatAnExhaustiveSearchFinds) {
    // The fixed seed makes a failure at a given step repeatable.
    RandomStream random(7);
    const auto anywhere = [&] {
        return Vec3(random.Range(-8.f, 8.f), random.Range(-2.f, 2.f), random.Range(-8.f, 8.f));
    };
    struct Walker {
        Ref<Collider> collider;
        Vec3 velocity;
        Vec3 spin;
    };
    std::vector<Walker> walkers;
    std::vector<Ref<SphereCollider>> sights;
    for (int i = 0; i < 24; ++i) {
        sights.push_back(Zone<SphereCollider>("Sight" + std::to_string(i), anywhere()));
        // Every third sight gets a radius of 1 to 3, the rest 0.1 to 1.
        sights.back()->SetRadius(i % 3 ? random.Range(0.1f, 1.f) : random.Range(1.f, 3.f));
        // Some sights walk with the crowd, as a guard's does.
        if (i % 2) walkers.push_back({sights.back(), random.InSphere() * 4.f, kZero});
    }
    for (int i = 0; i < 60; ++i) {
        // Names are the identity in the sets compared below, so each must be unique.
        const std::string name = "Walker" + std::to_string(i);
        Ref<Collider> collider;
        // Small and large, thin and long, so that many pass close by the rim of another.
        const float width = random.Range(0.1f, 1.5f);
        const float length = random.Range(0.1f, 6.f);
        switch (i % 4) {
            case 0: collider = Solid(name, anywhere(), {width, 1, length}); break;
            case 1: collider = Solid<SphereCollider>(name, anywhere(), Vec3(width)); break;
            case 2: collider = Solid<CapsuleCollider>(name, anywhere(), {width, length, width}); break;
            default: collider = Zone(name, anywhere(), {length, width, length});
        }
        walkers.push_back({collider, random.InSphere() * 3.f, random.InSphere() * 180.f});
    }

    std::map<std::string, std::set<std::string>> heard;
    int exits = 0;
    for (int step = 0; step < 600; ++step) {
        for (Walker& walker : walkers) {
            SceneObject& object = walker.collider->object();
            Vec3 position = object.position() + walker.velocity * float(Time::kPhysicsStep);
            for (int axis = 0; axis < 3; ++axis) {
                // The speed is turned round once the position is past 9, so a walker oversteps by
                // at most one step and then comes back.
                if (std::abs(position[axis]) > 9) walker.velocity[axis] = -walker.velocity[axis];
            }
            // Now and then one leaps right across the yard.
            if (random.Value() < 0.01f) position = anywhere();
            object.SetPosition(position);
            object.SetRotation(object.rotation() * Euler(walker.spin * float(Time::kPhysicsStep)));
        }
        Step();
        for (const Ref<SphereCollider>& sight : sights) {
            // This set lives on from step to step and is changed only by events, so one lost or
            // extra event shows up as a lasting difference from the query.
            std::set<std::string>& inside = heard[sight->object().name()];
            for (const std::string& event : Heard(sight)) {
                // The name is what follows the first space: "enter Walker7" gives "Walker7".
                const std::string other = event.substr(event.find(' ') + 1);
                if (event.starts_with("enter")) {
                    inside.insert(other);
                } else {
                    inside.erase(other);
                    ++exits;
                }
            }
            std::set<std::string> found;
            for (const Ref<Collider>& other : Physics::FindInSphere(sight->position(), sight->radius())) {
                // The query also returns the sight's own collider, which never reports itself.
                if (other != sight) found.insert(other->object().name());
            }
            ASSERT_EQ(inside, found) << sight->object().name() << " at step " << step;
        }
    }
    // Keeps the run meaningful: with hardly any exits, the sets could agree without leaving ever
    // being tested.
    EXPECT_GT(exits, 150);
}

}  // namespace kova
