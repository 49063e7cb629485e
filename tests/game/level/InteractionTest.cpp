/*
 * Plays the level's interactive things through a player's input: a test puts a thing in front of
 * the hero near the origin, lets a few frames pass so that it can start, then acts with finger 1
 * and the stick and checks what became of the world. Fields such as ids, weights and links to
 * doors are set between placing a thing and stepping. Waits go by game time or by a condition, so
 * a test goes on once the lift, throw or door has had its time. Two fixtures build on the kit: one
 * picks a load up, the other takes hold of a box and keeps both fingers down until the test lets
 * go.
 */
#include <fmt/format.h>

#include "KitTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"
#include "game/data/save/GameDataManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/gadgets/gadgets/aiming/TrajectoryLine.h"
#include "game/gadgets/projectiles/YoyoBall.h"
#include "game/level/hazards/Blower.h"
#include "game/level/hazards/Props.h"
#include "game/level/interaction/Grabbing.h"
#include "game/level/interaction/InteractableWeapon.h"
#include "game/level/interaction/Pushing.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/movers/ConveyorBelt.h"
#include "game/level/switching/Door.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {
namespace {

using InteractionTest = KitTest;

// The terminal drives the door through the door's list of switches, so when its time of 3 seconds
// runs out the door shuts without a second tap.
TEST_F(InteractionTest, TimedTerminalCountsDownAndShutsItsDoorAgain) {
    const auto terminal = Put<DoorTerminal>("TimedTerminal", {0, 0, 1.2f}, kSouth);
    const auto door = Put<GenericDoor>("BarDoor", {4, 0, 0});
    door->switches = {terminal->doorSwitch};
    terminal->autoTurnOffTime = 3;
    Step(4);

    Tap(1);
    EXPECT_TRUE(door->isOpened());
    EXPECT_TRUE(terminal->screenOn->isActive());

    std::vector<std::string> shown;
    // The label is read before the door is tested, so the text of the very frame in which the door
    // shuts is still recorded. Repeats are dropped, which makes the list independent of how many
    // frames a number stays up.
    ASSERT_TRUE(RunUntil([&] {
        if (shown.empty() || shown.back() != terminal->textTimer->text()) shown.push_back(terminal->textTimer->text());
        return !door->isOpened();
    }));
    // Whole seconds are shown down to 1, then tenths: 3, 2, 1, 0.9 and so on to 0.
    EXPECT_EQ(fmt::format("{}", fmt::join(shown, " ")), "3 2 1 0.9 0.8 0.7 0.6 0.5 0.4 0.3 0.2 0.1 0");
    EXPECT_FALSE(terminal->timerUI->isActive());
}

TEST_F(InteractionTest, LeverSwitchesItsThingsAtOnceOrInACloseUp) {
    const auto lever = Put<PowerTerminal>("Lever", {0, 0, 1.2f}, kSouth);
    const auto belt = Put<ConveyorBelt>("Belt", {6, 0, 0});
    const auto updraft = Put<Blower>("Updraft", {-6, 0, 0});
    lever->switchableSceneObjects = {belt->object(), updraft->object()};
    ASSERT_TRUE(lever->playSwitchOnEvent && lever->playSwitchOffEvent) << "A lever shows what it changes.";
    // Switching on keeps its close-up while switching off goes without one, so a single lever
    // covers both ways.
    lever->playSwitchOffEvent = false;
    Step(4);
    EXPECT_FALSE(updraft->isOn());  // Although its own first frame came later.
    EXPECT_FALSE(belt->isOn());

    Tap(1);
    // With the close-up on, the tap merely starts an event; the belt is switched in the course of
    // it and is still off right after the tap.
    EXPECT_FALSE(belt->isOn());
    // Waiting for the belt alone would not do: the event may still be running then, and the next
    // tap has to come after it.
    ASSERT_TRUE(RunUntil([&] { return belt->isOn() && !GameEventManager::instance()->isProcessingEvent(); }));

    Step(4);
    Tap(1);
    // Without a close-up the belt is off as soon as the tap is done, with no wait in between.
    EXPECT_FALSE(belt->isOn());
}

TEST_F(InteractionTest, ChestIsSavedTogetherWithItsReward) {
    const int before = GameDataManager::gameData()->currency();
    const auto chest = Put<TreasureChest>("Chest", {0, 0, 1.2f});
    // The id ties the chest to its saved state, so the second chest below gets the same one before
    // its first frame.
    chest->id = "42";
    Step(4);
    Tap(1);
    EXPECT_FALSE(chest->object().isActive());

    // Loading puts the saved data in place of what is in memory, so the 100 coins and the opened
    // chest count here only if they were written when the chest was opened.
    GameDataManager::Load();
    EXPECT_EQ(GameDataManager::gameData()->currency(), before + 100);
    const auto again = Put<TreasureChest>("Chest", {0, 0, 1.2f});
    again->id = "42";
    Step();
    EXPECT_FALSE(again->object().isActive());
}

TEST_F(InteractionTest, PortalServesOnlyTheGadgetsOwnerAndThenOpensItsExit) {
    const auto portal = Put<GadgetPortal>("GadgetPortal", {0, 0, 1.4f});
    portal->doorExit = Put<Door>("BarDoor", {4, 0, 0});
    // The hero has no claim to this gadget, so the tap must leave the game running; the same
    // portal is then given one that fits him.
    portal->gadgetId = GadgetId::HoverSuit;
    Step(4);
    Tap(1);
    EXPECT_FALSE(game().isPaused());

    portal->gadgetId = GadgetId::YoyoHook;
    Tap(1);
    const auto view = GameUIManager::instance()->gadgetUnlockViewController;
    ASSERT_TRUE(RunUntil([&] { return view->viewState() == ViewState::Ready; }));
    EXPECT_EQ(view->textGadgetDescription->text(), "Pull things to you, or yourself to them.")
        << "It says what it does.";
    // The exit is awaited after the view is closed, and the portal must be off by the time the
    // door has opened.
    view->Close();

    ASSERT_TRUE(RunUntil([&] { return portal->doorExit->isOpened(); }));
    EXPECT_FALSE(portal->isActivated());
    EXPECT_TRUE(GameDataManager::gameData()->IsGadgetUnlocked(GadgetId::YoyoHook));

    LocalizationManager::ChangeLanguage("Spanish");
    // The view is shown again after the change of language, since its description is checked as
    // Show fills it in.
    view->Show(GadgetId::SCANRA);
    EXPECT_EQ(view->textGadgetDescription->text(), "Un visor que ralentiza el mundo a tu alrededor.");
}

TEST_F(InteractionTest, CannonIsAimedWithinItsLimitsFiredAndLeftAtGameOver) {
    const auto cannon = Put<InteractableWeapon>("Cannon", {0, 0, 1.2f});
    const auto dummy = PlaceDummy({0, 0.8f, 20});
    const auto ownWeapon = actions().equippedWeapon;
    Step(4);
    // Leaving a cannon that was not entered must not touch the hero's weapon, as there is nothing
    // to hand back.
    cannon->Deactivate();  // Nobody mans it yet.
    EXPECT_EQ(actions().equippedWeapon, ownWeapon);

    Tap(1);
    ASSERT_TRUE(cannon->isActivated());
    EXPECT_TRUE(PlayerPanelController::instance()->cannotSwitchPlayer);
    RunFor(0.5s);
    // The first tap mans the cannon and this one fires it; the half second between them gives the
    // hero time to take his place.
    Tap(1);
    RunFor(1s);
    EXPECT_EQ(dummy->hp(), 5);

    HoldStick({0, 1}, 1s);
    // The angle is taken from straight up, so 60 means the barrel stops 30 degrees above the
    // horizon however long the stick is held. The feet stay put because the stick now aims.
    EXPECT_NEAR(Angle(cannon->weaponPivot->forward(), kUp), 60, 1.5f);
    EXPECT_THAT(feet(), IsNear(kZero, 0.05f));

    // Game over comes while the cannon is still manned, so weapon, camera and movement must all be
    // given back without the player leaving it himself.
    game().GameOver();
    EXPECT_EQ(actions().equippedWeapon, ownWeapon);
    EXPECT_EQ(camera().target, hero->object());
    EXPECT_TRUE(movement().canMove);
}

// The shot goes where the crosshair is, wherever the gun is swung: a foe on the floor with the crosshair low on its
// body is hit, from near to far.
TEST_F(InteractionTest, CannonHitsAFoeOnTheFloorUnderItsCrosshair) {
    constexpr float kLowOnTheBody = 0.35f;
    Put<InteractableWeapon>("Cannon", {0, 0, 1.2f});
    Step(4);
    Tap(1);
    RunFor(0.5s);
    // The swings add up, since the gun isn't reset between rounds: the second goes further down
    // from where the first ended, and the third goes sideways and up from there.
    for (const auto& [swing, time] : {std::pair{Vec2{0, -1}, 0.1s}, {Vec2{0, -1}, 0.12s}, {Vec2{1, 0.4f}, 0.3s}}) {
        HoldStick(swing, time);
        RunFor(1s);
        const SceneObject& lens = Camera::main()->object();
        // Follows the line of sight down to the height of 0.35. With the lens at 2.35 and a
        // forward y of -0.25 that is 2 / 0.25 = 8 units. A lens looking up gives a negative reach,
        // which the check below stops.
        const float reach = (lens.position().y - kLowOnTheBody) / -lens.forward().y;
        SCOPED_TRACE(fmt::format("{} units away", reach));
        ASSERT_GT(reach, 3) << "The gun should look down at the floor ahead.";
        // The point under the crosshair lies 0.35 above the floor, so taking that off puts the
        // dummy's feet on the floor.
        const auto dummy = PlaceDummy(lens.position() + lens.forward() * reach - kUp * kLowOnTheBody);
        RunFor(0.3s);
        Tap(1);
        RunFor(2s);
        EXPECT_LT(dummy->hp(), dummy->hpMax);
        // Removed so that it can't stand in the way of the next round's shot.
        dummy->Kill();
    }
}

class CarryingTest : public KitTest {
public:
    // Places a load within reach and lifts it with one tap; 0.8 seconds cover the lift, so the
    // caller's next tap is a throw. It doesn't check that the lift worked, which is left to the
    // caller.
    Ref<GrabbableObject> PickUp(std::string_view kind) {
        const auto crate = Put<GrabbableObject>(kind, {0, 0.53f, 1.2f});
        Step(4);
        Tap(1);
        RunFor(0.8s);
        return crate;
    }
};

TEST_F(CarryingTest, CrateIsCarriedThroughAPauseAndThrownOntoAPlate) {
    const auto plate = Put<Switch>("CratePlate", {0, 0, 10});
    const auto crate = PickUp("CarryCrate");
    EXPECT_GT(crate->position().y, 2);

    game().PauseGame();
    Step(3);
    game().ResumeGame();
    // From here the plate is 6.5 units ahead, so the throw has to carry about that far; the crate
    // may come to rest up to 0.9 off the middle.
    ASSERT_TRUE(WalkTo({0, 0, 3.5f}));
    RunFor(0.3s);
    ASSERT_EQ(movement().carriedObject(), crate);

    Tap(1);
    RunFor(3s);
    EXPECT_THAT(crate->position(), IsNear({0, 0.53f, 10}, 0.9f));
    EXPECT_TRUE(plate->isOn());
    EXPECT_FALSE(actions().HasInteraction());
    // Walking off shows that the throw gave the hero his legs back, beyond merely ending the
    // interaction.
    EXPECT_TRUE(WalkTo({2, 0, 3}));
}

TEST_F(CarryingTest, ThrownCrateBreaksOnAnEnemy) {
    const auto dummy = PlaceDummy({0, 0, 5});
    const auto crate = PickUp("ThrowCrate");
    Tap(1);
    RunFor(2s);
    EXPECT_EQ(dummy->hp(), 4);
    // The reference turns false once its object is destroyed, so this checks that the crate broke
    // on the hit.
    EXPECT_FALSE(crate);
}

TEST_F(CarryingTest, LoadThatIsDestroyedFreesTheCarrier) {
    // The load goes by its own death and not by a throw, so the carrier has to notice the loss
    // himself and end the interaction.
    PickUp("CarryCrate")->Get<Crate>()->Kill();
    Step(2);
    EXPECT_FALSE(actions().HasInteraction());
    EXPECT_TRUE(WalkTo({0, 0, 3}));
}

TEST_F(CarryingTest, MateIsThrownAlongThePreviewedPath) {
    const auto mate = SpawnHero("Tests/CarriablePirel", {0, 0, 0.9f});
    Tap(1);
    RunFor(0.8s);
    ASSERT_TRUE(movement().carriedObject());
    EXPECT_TRUE(actions().GetInteractionHandler<GrabbableObjectHandler>()->trajectoryLine->isLive());

    Tap(1);
    RunFor(2s);
    // She started at 0.9, so past 1.5 she was really thrown forward and not just set down.
    EXPECT_GT(mate->position().z, 1.5f);
    EXPECT_TRUE(mate->isGrounded());
}

// A mate within a step of the hero, beside or even behind him, is picked up by the action button rather than having
// the yoyo thrown past her.
TEST_F(CarryingTest, AMateWithinAStepIsPickedUpRatherThanStruck) {
    // The first two places are about 1.2 units from the hero, to the right and behind on the left;
    // the last is 1.5 straight ahead.
    for (const Vec3& place : {Vec3{1.2f, 0, 0.3f}, Vec3{-0.9f, 0, -0.8f}, Vec3{0, 0, 1.5f}}) {
        SCOPED_TRACE(fmt::format("at {},{}", place.x, place.z));
        const auto mate = SpawnHero("Tests/CarriablePirel", place);
        RunFor(0.3s);
        Tap(1);
        // Checked right after the tap, while a thrown yoyo would still be in flight.
        EXPECT_FALSE(Scenes::Find<YoyoBall>());
        RunFor(0.8s);
        EXPECT_EQ(movement().carriedObject(), mate->Get<GrabbableObject>());
        // The hold is ended before the mate is destroyed, so the next round starts with empty
        // hands and back at the origin.
        actions().ForceEndInteraction();
        mate->object().Destroy();
        StandAt(kZero);
    }
}

class PushingTest : public KitTest {
public:
    /// The thumb goes down first, since only the first finger can take the stick.
    void TakeHold() {
        PushStick({});
        Press(1);
    }

    // The stick stays where it was pushed when the time is up, so steps can follow each other
    // without losing the hold; letting go is up to the test.
    void Steer(Vec2 direction, Duration time) {
        PushStick(direction);
        RunFor(time);
    }
};

TEST_F(PushingTest, BoxGoesAlongItsAxisOntoAPadAndIsPulledOffAgain) {
    const auto box = Put<PushableObject>("PushBox", {0.2f, 0.76f, 1.5f});
    const auto pad = Put<Switch>("LandingPad", {0, 0, 6});
    PlaceBlock({-2, 0, 7}, {2, 2, 8}, ProjectConstants::Layers::WALL);
    Step(4);

    TakeHold();
    Steer({1, 0}, 0.5s);
    // Pushing sideways must not shift the box: the hold allows movement along the line between
    // hero and box alone.
    EXPECT_THAT(box->position(), IsNear({0.2f, 0.76f, 1.5f}, 0.02f));

    Steer({0, 1}, 4s);
    // The wall's face is at 7 and the box reaches 0.75 from its middle, so it stops at 7 - 0.75 =
    // 6.25, near enough to the pad at 6 to press it.
    EXPECT_THAT(box->position(), IsNear({0.2f, 0.76f, 6.25f}, 0.12f));  // The wall stops it.
    EXPECT_TRUE(pad->isOn());

    // Unlike the crate plate in the next test, a landing pad leaves the box in the hero's hands,
    // so it can be pulled off again.
    Steer({0, -1}, 1s);
    EXPECT_LT(box->position().z, 5);
    EXPECT_FALSE(pad->isOn());

    Release(1);
    // Taken after the button is released: from here on the box must stay behind while the hero
    // walks away.
    const Vec3 left = box->position();
    EXPECT_TRUE(WalkTo({3, 0, 0}));
    EXPECT_THAT(box->position(), IsNear(left));
}

// A push held on for seconds past the plate still leaves the box on the middle of it.
TEST_F(PushingTest, APlateTakesABoxPushedOntoItAndSettlesIt) {
    const auto box = Put<PushableObject>("PushBox", {0.2f, 0.76f, 1.5f});
    const auto plate = Put<Switch>("CratePlate", {0, 0, 6});
    Step(4);

    TakeHold();
    Steer({0, 1}, 4s);
    EXPECT_TRUE(plate->isOn());
    // The box was 0.2 off to the side, so x = 0 shows that the plate drew it to its middle. The
    // hold ends too, though button and stick are still down.
    EXPECT_THAT(box->position(), IsNear({0, 0.76f, 6}, 0.05f));
    EXPECT_FALSE(actions().HasInteraction());
}

// A bay as wide as a plan's cell leaves the box a quarter of a unit each side: it still goes all the way in, and the
// pad at the far end takes it.
TEST_F(PushingTest, BoxGoesDownACellWideBayOntoThePadAtItsEnd) {
    const auto box = Put<PushableObject>("PushBox", {0, 0.76f, 1.5f});
    const auto pad = Put<Switch>("LandingPad", {0, 0, 7});
    PlaceBlock({-3, 0, 2}, {-1, 3, 8}, ProjectConstants::Layers::WALL);
    PlaceBlock({1, 0, 2}, {3, 3, 8}, ProjectConstants::Layers::WALL);
    PlaceBlock({-3, 0, 8}, {3, 3, 10}, ProjectConstants::Layers::WALL);
    Step(4);

    TakeHold();
    Steer({0, 1}, 5s);
    EXPECT_TRUE(pad->isOn());
    // The end wall at 8 less the box's half depth of 0.75 gives 7.25, a quarter past the pad's
    // middle.
    EXPECT_THAT(box->position(), IsNear({0, 0.76f, 7.25f}, 0.12f));
}

// A player who holds the button as he sets off walks into the box and pushes it, lined up or with his shoulder past
// its corner, where he used to slip along its side.
TEST_F(PushingTest, BoxWalkedIntoWithTheButtonHeldIsPushed) {
    // The box is 0.75 wide to each side, so 0.85 puts the hero's middle just outside its corner,
    // once on each side.
    for (const float across : {0.3f, 0.85f, -0.85f}) {
        SCOPED_TRACE(fmt::format("{} across", across));
        StandAt({across, 0, -1});
        const auto box = Put<PushableObject>("PushBox", {0, 0.76f, 1.5f});
        Step(4);

        TakeHold();
        Steer({0, 1}, 2s);
        EXPECT_GT(box->position().z, 3);
        EXPECT_NEAR(box->position().x, 0, 0.02f);
        // The hero is brought into line with the box; the box itself must not be moved sideways to
        // meet him.
        EXPECT_NEAR(hero->position().x, 0, 0.05f);

        Release(1);
        ReleaseStick();
        box->object().Destroy();
        Step(2);
    }
}

// A box goes by the hero's step of the whole frame: on a slow phone, whose frame the hero moves in slices, it must go
// as far in a second of play as at 60 frames a second.
TEST_F(PushingTest, BoxIsPushedAsFarAtEveryFrameRate) {
    // Pushes a fresh box and returns how far it went in one second of game time. The first second
    // runs at the normal rate, so walking up and taking hold are left out of the measure.
    const auto pushed = [&](double rate) {
        StandAt({0, 0, -1});
        const auto box = Put<PushableObject>("PushBox", {0, 0.76f, 1.5f});
        Step(4);
        TakeHold();
        Steer({0, 1}, 1s);
        const float start = box->position().z;
        frameTime = 1 / rate;
        const double started = Time::now();
        // The time is met at the end of a frame, so a run may last up to one frame too long: at 15
        // fps 1/15 s, or 6.7 percent, which the tolerance of 10 percent takes in.
        EXPECT_TRUE(RunUntil([&] { return Time::now() - started >= 1; }, 3s));
        // Put back before the clean-up, so that letting go and the next round's start run at the
        // normal rate.
        frameTime = 1.0 / 60;
        const float travel = box->position().z - start;
        Release(1);
        ReleaseStick();
        box->object().Destroy();
        Step(2);
        return travel;
    };
    const float tuned = pushed(60);
    EXPECT_GT(tuned, 0.5f) << "It wasn't pushed.";
    for (const double rate : {15, 30}) EXPECT_NEAR(pushed(rate), tuned, tuned * 0.1f) << rate << " fps";
}

TEST_F(PushingTest, StepIsPushedUpToALedgeAndClimbed) {
    const auto step = Put<PushableObject>("PushStep", {0, 0.5f, 1.5f});
    PlaceBlock({-3, 0, 5}, {3, 2, 9});
    Step(4);

    TakeHold();
    Steer({0, 1}, 3s);
    Release(1);
    // The ledge begins at 5, so the step rests against it at 5 - 0.75 = 4.25. A gap there would
    // spoil the climb.
    EXPECT_NEAR(step->position().z, 4.25f, 0.12f);
    ASSERT_TRUE(WalkTo({0, 0, 7}));
    EXPECT_NEAR(feet().y, 2, 0.1f);
}

TEST_F(PushingTest, HeavyBoxIsRefused) {
    Put<PushableObject>("PushBox", {0, 0.76f, 1.5f})->weight = 2;
    Step(4);
    TakeHold();
    // A box that is too heavy is not taken hold of at all, so the hero isn't left tied to
    // something he can't move.
    EXPECT_FALSE(actions().HasInteraction());
}

TEST_F(PushingTest, BoxThatFallsOffALedgeIsLetGo) {
    PlaceBlock({-3, 0, -3}, {3, 2, 3});
    StandAt({0, 2, 0});
    const auto box = Put<PushableObject>("FallingBox", {0, 2.74f, 1.5f});
    RunFor(0.3s);

    TakeHold();
    PushStick({0, 1});
    // The button stays down throughout, so the hold can end here only because the box went over
    // the edge at 3.
    ASSERT_TRUE(RunUntil([&] { return !actions().HasInteraction(); }, 4s));
    ReleaseStick();
    RunFor(2s);
    // It stood at 2.74 on a ledge 2 high, so 0.74 means it lies on the floor.
    EXPECT_NEAR(box->position().y, 0.74f, 0.05f);
}

TEST_F(InteractionTest, PadDoorOpensAtTheLastPadAndStaysOpen) {
    const auto check = Put<PushBoxLandingPadAllCheck>("PadDoor", {0, 0, 9});
    const auto door = check->Get<GenericDoor>();
    // Without the opening event the door can be checked a few frames after the last pad is
    // pressed.
    door->playDoorOpenEvent = false;

    Ref<PushableObject> box;
    for (const float x : {-4.f, 4.f}) {
        check->pushBoxLandingPads.push_back(Put<PushBoxLandingPad>("LandingPad", {x, 0, 4}));
        // Each pad that goes on makes the door look at the whole list again. Nothing is subscribed
        // for a pad going off.
        check->pushBoxLandingPads.back()->switchOnEvent.Subscribe(check, &PushBoxLandingPadAllCheck::CheckAllPads);
    }
    for (const auto& pad : check->pushBoxLandingPads) {
        // Checked before each box is placed: with no pad pressed, then with one of the two.
        EXPECT_FALSE(door->isOpened());
        box = Put<PushableObject>("PushBox", pad->position() + kUp * 0.76f);
        Step(6);
    }
    // This is the last box placed; moving it from x = 4 to 9 frees its pad while the other stays
    // pressed.
    box->MoveTo({9, 0.76f, 4});
    Step(6);
    EXPECT_FALSE(check->pushBoxLandingPads.back()->isOn());
    EXPECT_TRUE(door->isOpened());
}

TEST_F(InteractionTest, HookPullsAHeroOverAGapToItsPost) {
    // With the floor gone, a hero who isn't carried over the gap from 1 to 5 falls.
    RemoveFloor();
    PlaceBlock({-2, -1, -2}, {2, 0, 1});
    PlaceBlock({-2, -1, 5}, {2, 0, 9});
    Put("HookPost", {0, 1, 7});
    actions().EquipGadget(GadgetId::YoyoHook, 0);
    Step(4);

    Press(2);
    RunFor(0.3s);
    Release(2);
    RunFor(2s);
    // Within 1 of z = 6 is ground on the far block, just short of the post at 7.
    EXPECT_THAT(feet(), IsNear({0, 0, 6}, 1));
}

TEST_F(InteractionTest, WallLeapTakesAHeroWhoFacesItToTheTop) {
    PlaceBlock({-3, 0, 1}, {3, 2.5f, 5});
    Put("WallLeap", kZero);
    // Facing along the wall, the hero must stay on the ground: being in the right place isn't
    // enough.
    StandAt({0, 0, 0.5f}, kEast);
    Tap(1);
    RunFor(0.3s);
    EXPECT_TRUE(hero->isGrounded());

    StandAt({0, 0, 0.5f});
    Tap(1);
    // The stick is held forward after the tap so that he comes down on top of the block, at 2.5,
    // and not back at its foot.
    HoldStick({0, 1}, 0.9s);
    EXPECT_NEAR(feet().y, 2.5f, 0.1f);
}

}  // namespace
}  // namespace kova
