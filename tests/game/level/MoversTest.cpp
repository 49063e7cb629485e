/*
 * Puts each moving level piece under or near a real hero, lets the game run, and checks where he,
 * the piece or its load ends up. The fixture takes the room's floor away, so in many tests a hero
 * whom nothing carries falls, and the position of his feet is the proof that he rode along. Tests
 * that need ground lay blocks of their own, usually before the hero is stood on them. Settings are
 * written to a piece right after it is placed, because its first frame only comes with the next
 * step. Waits with a condition follow the piece's own progress, while fixed waits pin down its
 * timing.
 */
#include "KitTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/GameScript.h"
#include "game/level/hazards/Props.h"
#include "game/level/movers/ConveyorBelt.h"
#include "game/level/movers/Crane.h"
#include "game/level/movers/Elevator.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/movers/SimpleMovers.h"
#include "game/level/movers/Tracks.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

/// A story beat that keeps the squad still through a line of dialog, as a boss's arrival does.
class Aside : public GameScript {
public:
    // The controls stay locked for as long as the line is up, since the wait for it stands between
    // the lock and the unlock. A skipped dialog therefore also leads to the unlock.
    Routine Play() override {
        LockControls();
        co_await Say("Dialog_TestParade");
        UnlockControls();
    }
};

// Registers the type under GameEventObject, so that a test can place it and play it like the
// game's own events.
KOVA_PLAIN_TYPE(Aside, GameEventObject);

class MoversTest : public KitTest {
public:
    // The base constructor has spawned the hero at the origin before the floor goes, so a piece
    // put at kZero is what he stands on.
    MoversTest() { RemoveFloor(); }

    // Places the piece on the first point and hands it the whole route before its first frame. The
    // list must not be empty, and the piece must have a WaypointMover on the same object as T,
    // which need not be the mover itself.
    template <class T>
    Ref<T> PutOnRoute(std::string_view name, std::initializer_list<Vec3> points) {
        const auto placed = Put<T>(name, *points.begin());
        placed->template Get<WaypointMover>()->path = Route(points);
        return placed;
    }

    // The top face lies at height 0, level with pieces placed at kZero, and reaches 20 to each
    // side.
    void PlaceFloor() { PlaceBlock({-20, -1, -20}, {20, 0, 20}); }
};

TEST_F(MoversTest, PlatformCarriesAHeroUpAlongAndBack) {
    const auto platform = PutOnRoute<MovingPlatform>("MovingPlatform", {kZero, {6, 3, 0}});
    // The exact comparison holds only if the platform lands precisely on its waypoint; the
    // tolerance is left to the hero's feet.
    ASSERT_TRUE(RunUntil([&] { return platform->position().x == 6; }));
    EXPECT_THAT(feet(), IsNear({6, 3, 0}, 0.1f));
    ASSERT_TRUE(RunUntil([&] { return platform->position().x == 0; }));
    EXPECT_THAT(feet(), IsNear(kZero, 0.1f));
}

TEST_F(MoversTest, PoweredPlatformWaitsForItsPower) {
    const auto platform = PutOnRoute<EnergyMovingPlatform>("PoweredPlatform", {kZero, {6, 0, 0}});
    // Two seconds without power would be time enough for a platform that ignored its switch to
    // show itself.
    RunFor(2s);
    EXPECT_THAT(platform->position(), IsNear(kZero));
    platform->SetIsOn(true);
    EXPECT_TRUE(RunUntil([&] { return feet().x > 5.9f; }));
}

TEST_F(MoversTest, SwitchedPlatformCanGoOneWaypointForEachPress) {
    const auto control = PutOnRoute<MovingPlatformSwitchController>("SwitchedPlatform", {kZero, {2, 0, 0}, {4, 0, 0}});
    // The control switches itself off at each waypoint, which is why the loop has to open it again
    // for the second leg.
    control->turnOffWhenReachedWaypoint = true;
    Step();
    for (const float stop : {2.f, 4.f}) {
        control->SetIsOpened(true);
        // Three seconds are more than one leg takes, so feet at x = 2 after the first press also
        // show that the platform stopped there and did not run on to 4.
        RunFor(3s);
        EXPECT_THAT(feet(), IsNear({stop, 0, 0}, 0.1f));
    }
}

TEST_F(MoversTest, FerryFencesItsRiderInAndGoesBackOnTheNextTrip) {
    // The quays end at x = -1 and begin again at x = 9, and the ferry docks at 0 and 8. Nothing
    // but the ferry bridges the gap between them.
    PlaceBlock({-5, -1, -1}, {-1, 0, 1});
    PlaceBlock({9, -1, -1}, {13, 0, 1});
    StandAt({-3, 0, 0});
    const auto ferry = PutOnRoute<MovingPlatformElevator>("Ferry", {kZero, {8, 0, 0}});

    ASSERT_TRUE(WalkTo(kZero));
    // He pushes against the side of the deck while it travels. Without the fence he would walk off
    // and fall, and the check at x = 8 would fail.
    HoldStick({0, 1}, 1.5s);
    // The door must have shut by now, or this wait would end at once with the ferry still short of
    // the far quay.
    ASSERT_TRUE(RunUntil([&] { return ferry->door->isOpened(); }));
    EXPECT_THAT(feet(), IsNear({8, 0, 0}, 1));

    // Arriving does not start the way back. He has to step off and board again before the ferry
    // takes him home.
    ASSERT_TRUE(WalkTo({11, 0, 0}));
    ASSERT_TRUE(WalkTo({8, 0, 0}));
    RunFor(4s);
    EXPECT_THAT(feet(), IsNear(kZero, 1));
}

TEST_F(MoversTest, PoweredFerryLeavesOnlyWithPowerAndShowsItsWay) {
    PlaceBlock({-5, -1, -1}, {-1, 0, 1});
    StandAt({-3, 0, 0});
    const auto ferry = PutOnRoute<EnergyMovingElevator>("PoweredFerry", {kZero, {8, 0, 0}});
    ASSERT_TRUE(WalkTo(kZero));
    // He is aboard but the power is off, so the door must still stand open after a second.
    RunFor(1s);
    EXPECT_TRUE(ferry->door->isOpened());

    ferry->Get<ISwitchable>()->SetIsOn(true);
    // The power came on while he was already aboard, so he leaves and boards again to start a
    // trip. The second walk is only tried if the first one succeeds.
    ASSERT_TRUE(WalkTo({-3, 0, 0}) && WalkTo(kZero));
    RunFor(1s);
    // The effect is looked at in mid-crossing, and again on arrival, when it has to have stopped.
    EXPECT_TRUE(ferry->effectForward->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return ferry->door->isOpened(); }));
    EXPECT_THAT(feet(), IsNear({8, 0, 0}, 1));
    EXPECT_FALSE(ferry->effectForward->isPlaying());
}

TEST_F(MoversTest, HeavingRaftPushesItsRiderOnlyWhileItIsUp) {
    Put("HeavingRaft", kZero);
    // He starts behind the middle of the raft, so that a push forward shows as a growing z.
    StandAt({0, 0, -0.6f});
    RunFor(2.3s);
    const float pushedTo = feet().z;
    EXPECT_GT(pushedTo, -0.3f);
    // The second stretch falls in the part of the heave that does not push: from the place he was
    // pushed to, he may drift by no more than 0.05.
    RunFor(1.3s);
    EXPECT_NEAR(feet().z, pushedTo, 0.05f);
}

TEST_F(MoversTest, ElevatorTakesAHeroUpAndIsWaitingAtEitherLanding) {
    // The lower landing has its top at 0 and ends at z = -1, the upper one has its top at 3 and
    // begins at z = 1. The cab fills the shaft between them.
    PlaceBlock({-3, -1, -9}, {3, 0, -1});
    PlaceBlock({-3, 0, 1}, {3, 3, 9});
    StandAt({0, 0, -6});
    const auto cab = Put<SimpleElevator>("Elevator", kZero);

    ASSERT_TRUE(WalkTo(kZero));
    RunFor(2s);
    EXPECT_NEAR(feet().y, 3, 0.1f);
    ASSERT_TRUE(WalkTo({0, 0, 6}));

    // The cab was left at the top. Finding it at kZero once he has walked up to z = -2.5 shows
    // that it came down empty to meet him.
    StandAt({0, 0, -6});
    ASSERT_TRUE(WalkTo({0, 0, -2.5f}));
    EXPECT_THAT(cab->position(), IsNear(kZero));
    ASSERT_TRUE(WalkTo(kZero));
    RunFor(2s);
    EXPECT_NEAR(feet().y, 3, 0.1f);
}

// A hero who steps on and stops short of the deck's middle has boarded it too, and rides it each way.
TEST_F(MoversTest, ElevatorGoesForAHeroWhoStopsOnTheNearHalfOfItsDeck) {
    PlaceBlock({-3, -1, -9}, {3, 0, -1});
    PlaceBlock({-3, 0, 1}, {3, 3, 9});
    StandAt({0, 0, -6});
    const auto cab = Put<SimpleElevator>("Elevator", kZero);

    // The deck's near rim is at z = -1, so he stops 0.2 inside it and well short of the middle.
    ASSERT_TRUE(WalkTo({0, 0, -0.8f}));
    RunFor(2s);
    EXPECT_NEAR(feet().y, 3, 0.1f);

    ASSERT_TRUE(WalkTo({0, 0, 2.5f}));
    // The same is tried from the upper landing: he steps off to z = 2.5, comes back, and stops 0.2
    // inside the far rim.
    ASSERT_TRUE(WalkTo({0, 0, 0.8f}));
    RunFor(2s);
    EXPECT_NEAR(feet().y, 0, 0.1f);
    EXPECT_THAT(cab->position(), IsNear(kZero));
}

// One who is still on the landing, though he brushes the deck's rim as he passes or stands there, has not boarded:
// the cab waits for him, so that the step he takes next is onto its deck and not into the open shaft.
TEST_F(MoversTest, ElevatorWaitsForAHeroWhoIsOnlyAtItsRim) {
    PlaceBlock({-4, -1, -9}, {4, 0, -1});
    PlaceBlock({-3, 0, 1}, {3, 3, 9});
    const auto cab = Put<SimpleElevator>("Elevator", kZero);

    // At z = -1.1 his feet are 0.1 outside the deck while his body reaches over its rim. The
    // landing is wider here than in the other elevator tests, to give him room to walk along the
    // whole side.
    StandAt({-3.5f, 0, -1.1f});
    ASSERT_TRUE(WalkTo({3.5f, 0, -1.1f}));
    RunFor(2s);
    EXPECT_THAT(cab->position(), IsNear(kZero)) << "passing along the rim";

    StandAt({0, 0, -1.1f});
    RunFor(2s);
    EXPECT_THAT(cab->position(), IsNear(kZero)) << "standing at the rim";
    // Half a unit further his feet are on the deck, and now the cab must go. This shows that the
    // waits above were not passed by an elevator that never moves.
    ASSERT_TRUE(WalkTo({0, 0, -0.6f}));
    RunFor(2s);
    EXPECT_NEAR(feet().y, 3, 0.1f) << "a step on";
}

TEST_F(MoversTest, TurntableAndSwingBridgeTurnTheirRiders) {
    const auto table = Put<RotatingPlatform>("Turntable", kZero);
    StandAt({0, 0, 2});
    RunFor(3s);
    // A quarter turn clockwise takes him from z = 2 to x = 2.
    EXPECT_THAT(feet(), IsNear({2, 0, 0}, 0.15f));
    // The bridge goes to the same place, so the table must be gone before the hero is stood on it.
    table->object().Destroy();

    const auto bridge = Put<RotatingBridge>("SwingBridge", kZero);
    StandAt({0, 0, 2});
    // The turns are routines, and one that is started while another runs is ignored. Had the
    // clockwise one counted too, he would not end up at x = -2 facing left.
    bridge->Start(bridge->Rotate_Counterclockwise());
    bridge->Start(bridge->Rotate_Clockwise());  // Dropped.
    RunFor(2s);
    EXPECT_THAT(feet(), IsNear({-2, 0, 0}, 0.1f));
    EXPECT_THAT(hero->forward(), IsNear(kLeft, 0.05f));
}

TEST_F(MoversTest, CraneSwingsItsRiderRoundTheMastAndUpAndRestsAtEachEnd) {
    const auto jib = Put<CraneJib>("Crane", kZero);
    // Short, round values make the waits below easy to follow: one second of rest, then two
    // seconds of swing that lift the load by 2.
    jib->rise = 2;
    jib->swingDuration = 2;
    jib->waitDuration = 1;
    StandAt({0, 0, 6});
    const Ref<SceneObject> rest = jib->load->FindChild("Rest");
    EXPECT_TRUE(rest->isActive());

    // The first swing is a quarter turn out and up, from z = 6 to x = 6 at height 2, and the
    // second goes back home. His heading must turn with the load at both ends.
    for (const Vec3& stop : {Vec3{6, 2, 0}, Vec3{0, 0, 6}}) {
        ASSERT_TRUE(RunUntil([&] { return jib->isSwinging(); }, 2s));
        EXPECT_FALSE(rest->isActive());
        ASSERT_TRUE(RunUntil([&] { return !jib->isSwinging(); }, 3s));
        EXPECT_THAT(feet(), IsNear(stop, 0.15f));
        EXPECT_THAT(hero->forward(), IsNear(stop.z > 0 ? kForward : kRight, 0.05f));
        EXPECT_TRUE(rest->isActive());
        // This stays within the one second of rest, so he must still be where the swing set him
        // down.
        RunFor(0.8s);
        EXPECT_THAT(feet(), IsNear(stop, 0.15f));
    }
}

TEST_F(MoversTest, CranesStartAsFarIntoTheirCycleAsTheyAreAhead) {
    const auto first = Put<CraneJib>("Crane", kZero);
    const auto second = Put<CraneJib>("Crane", {20, 0, 0});
    // By its defaults the crane rests 2.5 seconds and swings for 3, so this is 5 + 3 + 1.5 = 9.5
    // seconds into a cycle of 11.
    second->ahead = 2 * 2.5f + 3 + 1.5f;  // rested at both ends, gone out, and halfway back
    Step(2);
    EXPECT_EQ(first->shareOut(), 0);
    EXPECT_FALSE(first->isSwinging());
    EXPECT_NEAR(second->shareOut(), 0.5f, 0.03f);
    EXPECT_TRUE(second->isSwinging());
    // Half of a quarter turn is 45 degrees, so the load hangs 6 out from the mast along the
    // diagonal between forward and right.
    EXPECT_THAT(second->load->position(), IsNear(Vec3{20, 0, 0} + Normalized(Vec3{1, 0, 1}) * 6.f, 0.25f));
}

TEST_F(MoversTest, ContainerCraneWarnsSetsItsLoadDownAndHoistsItBeforeEachSwing) {
    // The ground reaches under both places where the load comes down, and the hero waits at x =
    // -6, clear of both.
    PlaceBlock({-8, -1, -4}, {12, 0, 12});
    StandAt({-6, 0, 0});
    const auto jib = Put<CraneJib>("ContainerCrane", kZero);
    const Ref<SceneObject> telegraph = jib->object().FindChild("Telegraph");
    Step(2);
    EXPECT_TRUE(telegraph->isActive()) << "it starts its rest over the home place, warning";
    EXPECT_NEAR(jib->load->position().y, 4, 0.01f);

    // The load comes down first at home, z = 8, and then at the other end, x = 8.
    for (const Vec3& place : {Vec3{0, 0, 8}, Vec3{8, 0, 0}}) {
        // The lowered share runs from 0, hanging at full height, to 1, standing on the ground.
        ASSERT_TRUE(RunUntil([&] { return jib->lowered() == 1; }, 14s));
        EXPECT_FALSE(telegraph->isActive());
        EXPECT_THAT(jib->load->position(), IsNear(place, 0.05f));
        RunFor(3s);
        EXPECT_EQ(jib->lowered(), 1) << "it stands a while as a stack";
        ASSERT_TRUE(RunUntil([&] { return jib->isSwinging(); }, 5s));
        EXPECT_NEAR(jib->load->position().y, 4, 0.01f) << "hoisted all the way before it swings";
        ASSERT_TRUE(RunUntil([&] { return telegraph->isActive(); }, 4s));
        const Vec3 next = place.z > 0 ? Vec3{8, 0, 0} : Vec3{0, 0, 8};
        EXPECT_THAT(telegraph->position(), IsNear(next, 0.1f)) << "the ring lies under the hook's next stop";
    }
    EXPECT_EQ(hpLost(), 0);
}

TEST_F(MoversTest, ContainerThatFallsOnAHeroHurtsHimAndLeavesHimBesideIt) {
    PlaceBlock({-4, -1, 2}, {4, 0, 14});
    StandAt({0, 0, 8});
    const auto jib = Put<CraneJib>("ContainerCrane", kZero);
    ASSERT_TRUE(RunUntil([&] { return jib->lowered() == 1; }, 3s));
    RunFor(1s);
    EXPECT_EQ(hpLost(), 1);
    const Vec3 offset = feet() - jib->load->position();
    // Being outside the container along one axis is enough. An offset of 2.0 in x and 0.3 in z
    // passes, while 1.5 and 0.3 at ground level would put him inside.
    EXPECT_TRUE(std::abs(offset.x) > 1.9f || std::abs(offset.z) > 0.95f || offset.y > 2.2f) << "not inside it";
    EXPECT_LT(Length(Flat(offset)), 6) << "thrown clear, not across the quay";
}

TEST_F(MoversTest, ContainerCraneHangsOnWhileTheStoryHoldsTheHeroUnderIt) {
    PlaceBlock({-4, -1, 2}, {4, 0, 14});
    StandAt({0, 0, 8});
    const auto jib = Put<CraneJib>("ContainerCrane", kZero);
    // One step lets the crane begin its warning before the story takes the controls away.
    Step();
    Place<Aside>()->PlayEvent();
    // The pad's content is hidden while the controls are locked, so its state tells when the squad
    // may move.
    const Ref<SceneObject> pad = VirtualPadController::instance()->content;
    ASSERT_TRUE(RunUntil([&] { return !pad->isActive(); }, 1s));

    float lowest = 0;
    bool wasHeldThroughout = true;
    // Three times the warning is long enough for the load to have fallen if the lock did not hold
    // it up.
    for (int step = 0; step * frameTime < 3 * jib->dropWarning; ++step) {
        Step();
        // The largest share over all the steps is kept, as a look at the end alone would miss a
        // load that dipped and rose again.
        lowest = std::max(lowest, jib->lowered());
        // One step with the pad showing makes this false for good. Without that check, a dialog
        // that ended early would leave the hanging load proving nothing.
        wasHeldThroughout &= !pad->isActive();
    }
    ASSERT_TRUE(wasHeldThroughout) << "the dialog outlasts the warning";
    EXPECT_EQ(lowest, 0) << "the load hangs while the hero may not step aside";
    EXPECT_EQ(hpLost(), 0);

    // Skipping ends the wait inside Aside, which then unlocks the controls.
    GameUIManager::instance()->dialogPanelController->Skip();
    ASSERT_TRUE(RunUntil([&] { return pad->isActive(); }, 2s));
    ASSERT_TRUE(RunUntil([&] { return jib->lowered() == 1; }, 3s)) << "and falls once the squad moves again";
    RunFor(0.5s);
    EXPECT_EQ(hpLost(), 1);
}

TEST_F(MoversTest, FrailPlatformDropsItsGuestAndComesBack) {
    const auto frail = Put<FloatingPlatform>("FrailPlatform", kZero);
    // The platform still bears him after one second, has let him drop by two, and is back by three
    // and a half.
    RunFor(1s);
    EXPECT_TRUE(hero->isGrounded());
    RunFor(1s);
    EXPECT_LT(feet().y, -2);
    RunFor(1.5s);
    EXPECT_TRUE(frail->platform->isActive());
}

TEST_F(MoversTest, CrackedFrailPlatformDropsOnceAndComesBack) {
    // Ten units away from the hero, so that only the calls below can crack it.
    const auto frail = Put<FloatingPlatform>("FrailPlatform", {0, 0, 10});
    frail->Crack();
    RunFor(0.6s);
    frail->Crack();
    // The check comes 1.4 seconds after the first crack but only 0.8 after the second, so a fade
    // that started afresh would still show the platform.
    RunFor(0.8s);
    EXPECT_FALSE(frail->platform->isActive()) << "a second crack does not start the fade again";
    RunFor(2.3s);
    EXPECT_TRUE(frail->platform->isActive());
}

TEST_F(MoversTest, RockingKeepsTheHeadingItWasPlacedWith) {
    // Placed at a yaw of 90, it faces right, and the rocking has to add its tilt to that heading
    // without replacing it.
    const auto raft = Put<RockingShipMovement>("Raft", kZero, kEast);
    raft->rollFrontToBack = true;
    RunFor(1.3s);
    EXPECT_THAT(raft->forward(), IsNear(kRight, 0.05f));
    EXPECT_GT(Angle(raft->object().up(), kUp), 3);
    EXPECT_NEAR(feet().y, raft->position().y, 0.1f);
}

TEST_F(MoversTest, BeltCarriesAtItsSpeedWhileItIsOn) {
    PlaceFloor();
    const auto belt = Put<ConveyorBelt>("Belt", kZero);
    // Two steps let the belt take hold of him before the start is measured.
    Step(2);
    const float start = feet().z;
    RunFor(1s);
    EXPECT_NEAR(feet().z - start, 3, 0.1f);

    belt->SetIsOn(false);
    RunFor(1s);
    belt->SetInverseDirection();
    belt->SetIsOn(true);
    // The belt moves 3 a second, so he went from 0 to 3, stood still while it was off, and comes
    // back by 1.5 in half a second.
    RunFor(0.5s);
    EXPECT_NEAR(feet().z - start, 1.5f, 0.1f);
}

TEST_F(MoversTest, SortingBeltSendsCratesEachWayInTurn) {
    PlaceFloor();
    // The hero is moved aside so that he neither blocks the crates nor rides the belt.
    StandAt({8, 0, 0});
    Put("SortingBelt", kZero);
    const auto first = Put("CarryCrate", {0, 0.6f, 2});
    RunFor(3s);
    // Both crates start at z = 2, so only their turn decides that one ends beyond 5 and the other
    // below -1.
    const auto second = Put("CarryCrate", {0, 0.6f, 2});
    RunFor(3s);
    EXPECT_GT(first->position().z, 5);
    EXPECT_LT(second->position().z, -1);
}

TEST_F(MoversTest, DeactivatedCarrierLetsGoOfLivingAndDeadPassengers) {
    const auto platform = Put<MovingPlatform>("Raft", kZero);
    Step(3);
    // The empty entry stands for a passenger who no longer exists. It goes in front, so that the
    // carrier has to get past it to release the hero.
    platform->passengers.insert(platform->passengers.begin(), nullptr);
    platform->object().SetActive(false);
    Step();
    EXPECT_TRUE(platform->passengers.empty());
    EXPECT_FALSE(hero->Get<ObjectCarrierPassenger>());
}

/// A crate at the far end of a stopped belt, which already touches the next one.
class CrateBeltTest : public KitTest {
public:
    // The belts and the crate are members with initializers, so they are already placed when this
    // body runs. The first belt is stopped before the crate moves to its end, or it would carry
    // the crate on during the steps that follow.
    CrateBeltTest() {
        StandAt({-8, 0, 0});
        first->SetIsOn(false);
        Step(4);
        crate->object().SetPosition({0, 0.53f, 4.9f});
        Step(4);
    }

    Ref<ConveyorBeltCrate> first = Put<ConveyorBeltCrate>("CrateBelt", kZero);
    // Turned east, it carries along x while the first carries along z, so the crate's x tells
    // whether the second belt has taken it.
    Ref<ConveyorBeltCrate> second = Put<ConveyorBeltCrate>("CrateBelt", {0, 0, 6}, kEast);
    Ref<CrateOnBeltCheck> crate = Put<CrateOnBeltCheck>("CarryCrate", {0, 0.53f, 2});
};

TEST_F(CrateBeltTest, CrateChangesBeltsOnlyOnceItHasLeftTheFirst) {
    // The crate touches both belts, yet the stopped first one still holds it, so the running
    // second one may not pull it.
    RunFor(0.5s);
    EXPECT_NEAR(crate->position().x, 0, 0.01f);
    first->SetIsOn(true);
    RunFor(2s);
    EXPECT_GT(crate->position().x, 2);
}

TEST_F(CrateBeltTest, BeltStopsWaitingForACrateThatHasGoneElsewhere) {
    // First the crate goes back to the middle of its belt, out of the second one's reach, and then
    // right off both. A belt that still waited for it would drag it along x.
    crate->object().SetPosition({0, 0.53f, 2});
    Step(4);
    crate->object().SetPosition({-4, 0.53f, 2});
    RunFor(1s);
    EXPECT_NEAR(crate->position().x, -4, 0.01f);
}

TEST_F(CrateBeltTest, DeactivatedBeltFreesItsCrate) {
    // A belt that goes inactive never sees the crate leave, so it has to let go by itself before
    // the second one can take over.
    first->object().SetActive(false);
    RunFor(1s);
    EXPECT_GT(crate->position().x, 1);
}

TEST_F(MoversTest, ScrollersKeepTheirPiecesInTheirWindows) {
    const auto pieces = [] { return std::vector{SceneObject::Create("A"), SceneObject::Create("B")}; };
    const auto spiral = Place<SpiralRailwayScroller>();
    // Two pieces spaced 2 apart repeat every 4, so a scroll of 9 leaves 1, and they sit at 1 and
    // -1.
    spiral->segments = pieces();
    spiral->segmentOffsetY = 2;
    spiral->scrollAmount = 9;

    const auto line = Place<InfiniteRailwayScroller>();
    line->segments = pieces();
    line->segmentContainer = line->object();
    line->segmentLength = 10;
    line->followTarget = SceneObject::Create("Train");
    // The window is 20 long around the target, from 92 to 112. Pieces at -5 and 5 are moved by
    // five whole windows to 95 and 105.
    line->followTarget->SetPosition({0, 0, 102});
    Step();

    EXPECT_THAT(spiral->segments[0]->position(), IsNear({0, 1, 0}));
    EXPECT_THAT(spiral->segments[1]->position(), IsNear({0, -1, 0}));
    EXPECT_THAT(line->segments[0]->position(), IsNear({0, 0, 95}));
    EXPECT_THAT(line->segments[1]->position(), IsNear({0, 0, 105}));
}

TEST_F(MoversTest, StraightScrollerWrapsIntoItsClosedWindow) {
    // Two pieces of 10 around a target at the origin: the window runs from -10 to 10, and the pieces sit at
    // scroll - 5 and scroll + 5.
    const struct {
        // The last two numbers are the places expected for the pieces. A scroll of 7 puts them at
        // 2 and 12, and 12 lies beyond the window, so it goes back by 20 to -8.
        float scroll;
        float first, second;
    } cases[] = {
        {0, -5, 5},    // inside
        {5, 0, 10},    // on the upper edge, which is kept
        {-5, -10, 0},  // on the lower edge, which is kept
        {-25, 10, 0},  // a whole number of lengths below lands on the upper edge
        {25, 0, -10},  // a whole number of lengths above lands on the lower edge
        {7, 2, -8},    // a little above
        {-7, 8, -2},   // a little below
        {-47, 8, -2},  // far below
    };
    const auto line = Place<InfiniteRailwayScroller>();
    line->segments = {SceneObject::Create("A"), SceneObject::Create("B")};
    line->segmentContainer = line->object();
    line->segmentLength = 10;
    line->segmentMovement = 1;
    line->followTarget = SceneObject::Create("Train");
    for (const auto& [scroll, first, second] : cases) {
        line->scrollAmount = scroll;
        Step();
        EXPECT_THAT(line->segments[0]->position(), IsNear({0, 0, first})) << scroll;
        EXPECT_THAT(line->segments[1]->position(), IsNear({0, 0, second})) << scroll;
    }
}

TEST_F(MoversTest, LavaTrackSpacesItsTubsAndStopsAtItsCount) {
    const auto track = Put<LavaTrackController>("LavaTrack", kZero);
    // The track takes the object that holds the waypoints, not the path component on it.
    track->trackSegmentGroup = Route({kZero, {40, 0, 0}})->object();
    RunFor(10s);
    const auto& tubs = track->object().children();
    // The count must hold before the first two tubs are compared. The first child set out first
    // and so leads by the spacing of 5.
    ASSERT_EQ(tubs.size(), 5);
    EXPECT_NEAR(tubs[0]->position().x - tubs[1]->position().x, 5, 0.15f);
}

// Each round is quiet at first, then the lamp warns, then the train runs down whoever stands on the track and is
// gone when it has run its length.
TEST_F(MoversTest, TrainWarnsOnItsTimetableThenTakesWhoeverStandsOnTheTrack) {
    PlaceFloor();
    // It sets out 30 behind the hero and runs 60, so he stands halfway along. At a speed of 40 the
    // whole run takes 1.5 seconds.
    const auto timetable = Put<TrainTimetable>("Train", {0, 0, -30});
    const Ref<SceneObject> due = SceneObject::Create("Due");
    const Ref<SceneObject> clear = SceneObject::Create("Clear");
    timetable->lamps = {due};
    timetable->clearLamps = {clear};
    timetable->length = 60;
    timetable->speed = 40;
    timetable->interval = 6;
    timetable->warning = 2;
    Step();
    EXPECT_TRUE(clear->isActive());
    EXPECT_FALSE(due->isActive());
    EXPECT_FALSE(timetable->train->isActive());

    ASSERT_TRUE(RunUntil([&] { return due->isActive(); }, 3s));
    EXPECT_FALSE(clear->isActive());
    // The warning lasts 2 seconds, so half a second is still left and the train must not have
    // appeared.
    RunFor(1500ms);
    EXPECT_FALSE(timetable->train->isActive()) << "the lamp warns before the train comes";
    EXPECT_FALSE(isHeroAway());

    ASSERT_TRUE(WaitForRespawn()) << "the train takes the hero on its track";
    EXPECT_EQ(hpLost(), 1);
    ASSERT_TRUE(RunUntil([&] { return clear->isActive(); }, 3s));
    EXPECT_FALSE(timetable->train->isActive()) << "gone once it has run its length";
}

}  // namespace
}  // namespace kova
