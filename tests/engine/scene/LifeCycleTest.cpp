/*
 * Steps a scene by hand and compares the calls its components received with an expected list. Each
 * Witness notes its calls as name.call, with steps, ticks and late ticks noted only when
 * notesTicks is set, and Witness::Take returns the notes so far and clears them. Handlers put into
 * a witness's map by call name let a test act in the middle of a phase. Many tests call Take only
 * to drop the notes of the preparation.
 */
#include "Witness.h"
#include "engine/scene/Broadcaster.h"

namespace kova {
namespace {

using LifeCycle = EngineTest;

TEST_F(LifeCycle, PhasesRunInOrderAndComponentsInTheOrderTheyWereMade) {
    // As long as one physics step, so each frame has exactly one.
    frameTime = 0.02;
    const auto a = Witness::Make("a"), b = Witness::Make("b");
    a->notesTicks = b->notesTicks = true;
    Step();
    EXPECT_EQ(Witness::Take(), "a.create a.on b.create b.on a.first b.first a.step b.step a.tick b.tick a.late b.late");

    a->SetEnabled(false);
    Step(2);
    a->SetEnabled(true);
    Witness::Take();
    Step();
    // After being switched off and on, a is again ahead of b and gets no second first call.
    EXPECT_EQ(Witness::Take(), "a.step b.step a.tick b.tick a.late b.late");
}

// Longer than the pass fetches ahead, so that its last few are visited apart from the rest.
TEST_F(LifeCycle, ALongTickPassVisitsEachOnceInOrderAndSkipsWhatLeavesDuringIt) {
    constexpr int kCrowd = 20;
    std::vector<int> ticked;
    std::vector<Ref<Witness>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(Witness::Make(fmt::format("w{}", i)));
        crowd.back()->on["tick"] = [&ticked, i] { ticked.push_back(i); };
    }
    const auto allBut = [](std::set<int> left) {
        std::vector<int> expected;
        for (int i = 0; i < kCrowd; ++i) {
            if (!left.contains(i)) expected.push_back(i);
        }
        return expected;
    };
    Step();
    // Exchanging empties the list for the next frame while its old content is compared.
    EXPECT_EQ(std::exchange(ticked, {}), allBut({}));

    // One that has ticked already leaves, one among the first of the pass and one among its last.
    const auto plain = crowd[5]->on["tick"];
    crowd[5]->on["tick"] = [&] {
        plain();
        // Number 2 has ticked before 5 and stays in the list; 9 and 17 are still to come and must
        // be skipped.
        for (const int i : {2, 9, 17}) crowd[i]->SetEnabled(false);
    };
    Step();
    EXPECT_EQ(std::exchange(ticked, {}), allBut({9, 17}));

    crowd[5]->on["tick"] = plain;
    for (const int i : {2, 9, 17}) crowd[i]->SetEnabled(true);
    Step();
    // Back on, they tick in their old places, not at the end.
    EXPECT_EQ(ticked, allBut({}));
}

TEST_F(LifeCycle, PhysicsStepsFollowScaledTime) {
    // With a step of 0.02 s, 100 frames of 0.01 s make 50 steps. A single frame of 5 s would hold
    // 250 but runs only 8, and 200 frames of 0.1 s at scale 0.001 add up to 0.02 s, which is one
    // step.
    const struct {
        float scale;
        double frameTime;
        int frames, steps;
    } cases[] = {{1, 0.01, 100, 50}, {0, 0.02, 10, 0}, {0.5f, 0.02, 100, 50}, {1, 5, 1, 8}, {0.001f, 0.1, 200, 1}};

    int steps = 0;
    // Counts a step only if the delta seen inside it is the fixed one, whatever the scale.
    Witness::Make("a")->on["step"] = [&] { steps += Time::delta() == Time::kPhysicsStep; };
    for (const auto& test : cases) {
        Time::SetScale(test.scale);
        frameTime = test.frameTime;
        steps = 0;
        Step(test.frames);
        EXPECT_EQ(steps, test.steps) << "at scale " << test.scale;
    }
}

TEST_F(LifeCycle, WhatIsMadeMidFrameStartsBeforeTheNextPhaseEvenInAPause) {
    Time::SetScale(0);
    const auto maker = Witness::Make("a");
    maker->on["tick"] = [] { Witness::Make("b")->notesTicks = true; };
    Step();
    // Made during the tick phase, b gets its first call before the late phase of the same frame
    // but no tick in it. The pause leaves out the physics steps only.
    EXPECT_EQ(Witness::Take(), "a.create a.on a.first b.create b.on b.first b.late");
}

TEST_F(LifeCycle, InactiveAndDisabledComponentsWait) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const auto child = Witness::Make("a", parent);
    child->SetEnabled(false);
    Step();
    // Under an inactive parent not even create is called.
    EXPECT_EQ(Witness::Take(), "");
    EXPECT_FALSE(Scenes::Find<Witness>());
    EXPECT_EQ(Scenes::Find<Witness>(Inactive::Include), child);

    parent->SetActive(true);
    Step();
    // In an active object a disabled component is created, but gets on and first only once it is
    // enabled.
    EXPECT_EQ(Witness::Take(), "a.create");
    child->SetEnabled(true);
    Step();
    parent->SetActive(false);
    EXPECT_EQ(Witness::Take(), "a.on a.first a.off");
}

TEST_F(LifeCycle, AHandlerMayReactivateWhatIsBeingDeactivated) {
    const auto a = Witness::Make("a"), child = Witness::Make("child", a->object());
    Step();
    Witness::Take();

    a->on["off"] = [&] { a->object().SetActive(true); };
    a->object().SetActive(false);
    a->on.clear();
    // The child sees neither off nor on, as its parent was active again before its turn came.
    EXPECT_EQ(Witness::Take(), "a.off a.on");

    a->notesTicks = child->notesTicks = true;
    Time::SetScale(0);
    Step();
    // Each is noted once, so the quick change has left neither out of the passes nor in them
    // twice.
    EXPECT_EQ(Witness::Take(), "a.tick child.tick a.late child.late");
}

TEST_F(LifeCycle, LookupsGoInHierarchyOrderAndSkipTheInactiveUnlessAsked) {
    const auto top = Witness::Make("top"), left = Witness::Make("left", top->object());
    const auto right = Witness::Make("right", top->object()), leaf = Witness::Make("leaf", left->object());
    // Depth first: leaf comes right after its parent left, before right.
    EXPECT_EQ(top->GetAllInChildren<Witness>(), (std::vector{top, left, leaf, right}));
    // The search upwards begins at the object itself.
    EXPECT_EQ(leaf->GetInParents<Component>(), leaf.get());

    right->object().SetSiblingIndex(0);
    left->object().SetActive(false);
    EXPECT_EQ(top->GetAllInChildren<Witness>(), (std::vector{top, right}));
    EXPECT_EQ(top->GetAllInChildren<Witness>(Inactive::Include), (std::vector{top, right, left, leaf}));
    // Here left is skipped because it is switched off itself, while leaf, inactive only through
    // left, is still listed.
    EXPECT_EQ(leaf->object().GetAllInParents<Witness>(), (std::vector{leaf, top}));
}

TEST_F(LifeCycle, ADestroyedBatchIsDeactivatedThenTornDownThenGone) {
    const auto a = Witness::Make("a"), child = Witness::Make("child", a->object()), b = Witness::Make("b");
    // During the teardown handles to others of the batch still hold; they become empty only after
    // all of it.
    b->on["down"] = [&] { EXPECT_TRUE(a); };
    a->object().Destroy();
    // Removes the component alone, so the object named b is still found at the end.
    b->DestroyComponent();
    // Destroying only marks; until the next frame everything can still be found.
    EXPECT_TRUE(Scenes::FindNamed("child"));
    Witness::Take();

    Step();
    EXPECT_EQ(Witness::Take(), "a.off child.off b.off b.down a.down child.down");
    EXPECT_FALSE(a || child || b);
    EXPECT_TRUE(Scenes::FindNamed("b"));
}

TEST_F(LifeCycle, AHandlerCanCarryAChildOutOfADyingParent) {
    const auto carrier = Witness::Make("carrier"), passenger = Witness::Make("passenger", carrier->object());
    // The off call comes before the teardown, early enough for the passenger to leave and get
    // neither off nor down.
    carrier->on["off"] = [&] { passenger->object().SetParent(nullptr); };
    carrier->object().DestroyAfter(0.5f);
    RunFor(0.4s);
    Witness::Take();

    RunFor(0.2s);
    EXPECT_EQ(Witness::Take(), "carrier.off carrier.down");
    EXPECT_TRUE(passenger->isLive());
}

TEST_F(LifeCycle, AChildCarriedOutBeforeItsFirstFrameStillGetsIt) {
    const auto carrier = Witness::Make("carrier"), passenger = Witness::Make("passenger", carrier->object());
    carrier->on["off"] = [&] { passenger->object().SetParent(nullptr); };
    passenger->notesTicks = true;
    carrier->object().Destroy();
    Step(2);
    // The passenger had no first call yet when its parent died; it must still get one, and before
    // any tick.
    EXPECT_THAT(Witness::Take(), ::testing::ContainsRegex("carrier.down passenger.first .*passenger.tick"));
}

TEST_F(LifeCycle, AFailingCallIsLoggedAndTheFrameGoesOn) {
    const auto a = Witness::Make("a", SceneObject::Create("parent"));
    // Going through an empty handle throws; the error names the object by its path, and b still
    // ticks in the same frame.
    a->on["tick"] = [] { Ref<SceneObject>()->SetActive(true); };
    Witness::Make("b")->notesTicks = true;
    Step();
    EXPECT_THAT(Witness::Take(), ::testing::HasSubstr("b.tick"));
    EXPECT_TRUE(WasLogged("parent/a"));
    ExpectError("failed in Tick: Went through a handle to SceneObject that is none.");
}

TEST_F(LifeCycle, ASceneLoadKeepsItsOrderAndThePersistentObjects) {
    Witness::Make("old");
    const auto kept = Witness::Make("kept", SceneObject::Create("managers"));
    // Takes the object out of its parent too: managers is gone after the load, while kept remains.
    kept->object().KeepAcrossScenes();
    Broadcaster::On("Ping").Subscribe(kept, [&] { kept->Note("pinged"); });
    Scenes::LoadedEvent().Subscribe([&](const std::string& scene) { kept->Note(scene); });
    Scenes::Define("Next", [] {
        const auto parent = Witness::Make("parent");
        // Already finds kept, parent and child, so the whole scene is built before the first
        // create call, and old is gone.
        parent->on["create"] = [] { EXPECT_EQ(Scenes::FindAll<Witness>().size(), 3u); };
        Witness::Make("child", parent->object());
    });
    Step();
    Witness::Take();

    LoadScene("Next");
    // No pinged is expected in the notes: the subscription ends with the load, though the
    // subscriber lives on.
    Broadcaster::Send("Ping");
    EXPECT_EQ(Witness::Take(),
              "old.off old.down parent.create parent.on child.create child.on kept.Next parent.first child.first");
    EXPECT_FALSE(Scenes::FindNamed("managers"));
}

TEST_F(LifeCycle, ABackgroundLoadHoldsUntilItMayActivate) {
    Scenes::Define("Next", [] {});
    const auto load = Scenes::LoadInBackground("Next");
    load->mayActivate = false;
    Step(20);
    // However many frames pass, the load waits at this mark and the old scene stays current.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_NE(Scenes::current(), "Next");

    load->mayActivate = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::current(), "Next");

    // An unknown name is refused with an error.
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    ExpectError("Nowhere");
}

TEST_F(LifeCycle, PosesComposeAndSurviveReparenting) {
    const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child->position(), IsNear({0, 0, 1}));
    parent->SetLocalPose({1, 0, 0}, Euler(0, 90, 0), Vec3(2));
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by 1
    // to x = 3.
    EXPECT_THAT(child->position(), IsNear({3, 0, 0}));

    // Leaving the parent keeps the pose in the world, so the turn and the scale pass into the
    // child's own values.
    child->SetParent(nullptr);
    EXPECT_THAT(child->position(), IsNear({3, 0, 0}));
    EXPECT_THAT(child->forward(), IsNear(kRight));
    EXPECT_THAT(child->localScale(), IsNear(Vec3(2)));

    // A scale of 0 cannot be divided by. It flattens the parent's x axis, which the turn has laid
    // along the world's z, so points with z = 0 can still be reached, such as the one set below.
    parent->SetLocalScale({0, -1, 1});
    child->SetParent(parent);
    child->SetPosition({1, 5, 0});
    EXPECT_THAT(child->position(), IsNear({1, 5, 0}));
    // An object under its own child would make a circle.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycle, MessagesReachListenersWithAndWithoutTheArgument) {
    int sum = 0;
    Broadcaster::On<int>("Scored").Subscribe([&](int points) { sum += points; });
    Broadcaster::On("Scored").Subscribe([&] { sum += 100; });
    Broadcaster::Send("Scored", 5);
    // The listener with an argument adds the 5, the one without adds 100.
    EXPECT_EQ(sum, 105);

    // A float does not fit the listener for int and is reported, not converted.
    Broadcaster::Send("Scored", 5.f);
    ExpectError("another argument");
}

}  // namespace
}  // namespace kova
