#include "PhysicsTest.h"

namespace kova {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PhysicsTest, BothSidesHearOfEnteringStayingAndLeaving) {
    const auto zone = Zone("Zone", kZero, Vec3(2));
    const Ref<Collider> visitors[] = {Solid("Wall", {9, 0, 0}), Zone<SphereCollider>("Aura", {12, 0, 0}),
                                      Mover({15, 0, 0})};
    for (const Ref<Collider>& visitor : visitors) {
        const std::string name = visitor->object().name();
        const Vec3 home = visitor->position();
        visitor->object().SetPosition({1.1f, 0, 0});
        Step(4);
        visitor->object().SetPosition(home);
        Step(2);
        EXPECT_THAT(Heard(zone), ElementsAre("enter " + name, "exit " + name));
        EXPECT_THAT(Heard(visitor), ElementsAre("enter Zone", "exit Zone"));
        EXPECT_EQ(visitor->Get<Witness>()->stays, 3);
    }
}

TEST_F(PhysicsTest, SwitchingOffReportsNoExitAndSwitchingOnEntersAfresh) {
    const auto zone = Zone("Zone", kZero);
    const auto crate = Solid("Crate", kZero);
    Step();
    zone->object().SetActive(false);
    zone->object().SetActive(true);
    Step();
    zone->SetEnabled(false);
    Step();
    zone->SetEnabled(true);
    Step();
    zone->object().Destroy();
    Step(2);
    EXPECT_THAT(Heard(crate), ElementsAre("enter Zone", "enter Zone", "enter Zone"));
}

TEST_F(PhysicsTest, AChildReportsToTheObjectOfItsBodyUnlessItHasItsOwn) {
    const auto guard = Solid("Guard", {0, 0, 3});
    guard->object().Add<RigidBody>()->SetIsKinematic(true);
    const auto sight = Zone("Sight", kZero, Vec3(8));
    const auto fist = Zone("Fist", {20, 0, 0});
    fist->object().Add<RigidBody>()->SetIsKinematic(true);
    for (const auto& child : {sight, fist}) child->object().SetParent(guard->object());
    Solid("Hero", kZero);
    Solid("Dummy", {20, 0, 0});
    Step();
    EXPECT_THAT(Heard(sight), ElementsAre("enter Hero"));
    EXPECT_THAT(Heard(fist), ElementsAre("enter Dummy"));
    EXPECT_THAT(Heard(guard), ElementsAre("enter Hero"));
}

TEST_F(PhysicsTest, LayersIgnoredPairsAndBlindBodiesKeepCollidersApart) {
    const auto zone = Zone("Zone", kZero);
    Layers::SetColliding(0, 5, false);
    Solid("OtherLayer", kZero)->object().SetLayer(5);
    Physics::IgnorePair(*zone, *Solid("Ignored", kZero));
    const auto blind = Solid("Blind", kZero)->object().Add<RigidBody>();
    blind->SetIsKinematic(true);
    blind->SetDetectsCollisions(false);
    Step();
    EXPECT_THAT(Heard(zone), IsEmpty());
    blind->SetDetectsCollisions(true);
    Step();
    EXPECT_THAT(Heard(zone), ElementsAre("enter Blind"));
}

TEST_F(PhysicsTest, ASweptShotMeetsTheNearestThingFirstAndNothingOnceItIsGone) {
    const auto far = Solid("Far", {0, 0, 1}, {2, 2, 0.05f});
    const auto near = Solid("Near", {0, 0, 0.5f}, {2, 2, 0.05f});
    for (const Ref<Collider> shot : {Ref<Collider>(Zone<SphereCollider>("Shot", kZero, Vec3(0.2f))),
                                     Ref<Collider>(Zone("Shot", {0.5f, 0, 0}, Vec3(0.2f)))}) {
        shot->swept = true;
        Step();
        shot->object().Move({0, 0, 1.4f});
        Step(2);
        EXPECT_THAT(Heard(shot), ElementsAre("enter Near", "enter Far", "exit Near", "exit Far"));
        Heard(near);
        Heard(far);

        shot->Get<Witness>()->onEnter = [&](Collider& other) {
            EXPECT_THAT(Heard(other), IsEmpty());
            shot->object().SetActive(false);
        };
        shot->object().Move({0, 0, -1.4f});
        Step();
        EXPECT_THAT(Heard(shot), ElementsAre("enter Far"));
        EXPECT_THAT(Heard(far), ElementsAre("enter Shot"));
        EXPECT_THAT(Heard(near), IsEmpty());

        shot->object().Move({0, 0, 5});
        shot->object().SetActive(true);
        Step();
        EXPECT_THAT(Heard(shot), IsEmpty()) << "Activation restarts the sweep.";
        shot->object().SetActive(false);
    }
}

TEST_F(PhysicsTest, AShotIsSweptFromWhereItWasSpawned) {
    Solid("Wall", {0, 0, 0.5f}, {2, 2, 0.05f});
    const auto shot = Zone<SphereCollider>("Shot", kZero, Vec3(0.2f));
    shot->swept = true;
    shot->SetEnabled(false);
    shot->SetEnabled(true);
    shot->object().Move({0, 0, 1.2f});
    Step();
    EXPECT_THAT(Heard(shot), ElementsAre("enter Wall"));
}

}  // namespace kova
