/*
 * Checks how an on or off state travels through the level: from whatever sets a switch, be it a
 * hero's weight, a shot or a direct call, to the doors, bridges and lamps that follow it. The
 * tests use the plain kit fixture, whose floor stays in place, so barriers are tried by walking at
 * them. Links between pieces are assigned right after placing and take effect from the first
 * frame, which is why a step or two comes before the first check. Times and fill levels are
 * compared against the durations the kit pieces ship with.
 */
#include "KitTest.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/data/save/SaveRecords.h"
#include "game/events/framework/GameEventManager.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/level/hazards/Explosions.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Gates.h"
#include "game/level/switching/Power.h"

namespace kova {
namespace {

using SwitchingTest = KitTest;

// A gate that is dropped when switched on and hoisted when switched off must not be hoisted as the level starts, or
// the drop that follows starts from where the hoist left it; a look set by the reactions still needs them at the start.
TEST_F(SwitchingTest, ASwitchableRunsItsStartingReactionsOnlyIfItIsToldTo) {
    // Each case pairs the two settings with what must be heard during the first step.
    const struct {
        bool firesAtStart, startsOn;
        std::vector<std::string> atStart;
    } cases[] = {{true, false, {"off"}}, {true, true, {"on"}}, {false, false, {}}, {false, true, {}}};

    for (const auto& [firesAtStart, startsOn, atStart] : cases) {
        std::vector<std::string> heard;
        const auto gate = Place<SwitchableObject>({}, [&](SwitchableObject& made) {
            made.firesAtStart = firesAtStart;
            // The state is set before anyone listens, so whatever is heard by the end of the first
            // step comes from the start itself.
            made.SetIsOn(startsOn);
            made.switchOnEvent.Subscribe([&] { heard.push_back("on"); });
            made.switchOffEvent.Subscribe([&] { heard.push_back("off"); });
        });
        Step();
        EXPECT_EQ(heard, atStart) << firesAtStart << startsOn;

        gate->ToggleOnOff();
        gate->ToggleOnOff();
        // Setting the state it already has must not be heard, so nothing is added for it below.
        gate->SetIsOn(gate->isOn());
        std::vector<std::string> expected = atStart;
        // Two toggles lead to the other state and back. A gate that starts off and fires at the
        // start is heard as off, on, off.
        for (const bool on : {!startsOn, startsOn}) expected.push_back(on ? "on" : "off");
        EXPECT_EQ(heard, expected) << "every change is heard once, whatever it heard at the start";
    }
}

TEST_F(SwitchingTest, DoorsCombineTheirSwitches) {
    struct Case {
        bool dependOnAll, inverse, syncs;
        std::string flips;     // Which switch changes at each step.
        std::string expected;  // The door after it: Open or shut.
    };
    // In the first row both switches are needed: a alone leaves the door shut, b opens it, and
    // either one going off shuts it. In the fourth, a opens the door and that lights b, so a going
    // off changes nothing and only b going off shuts it.
    for (const Case& test : std::vector<Case>{
             {true, false, false, "abab", "-O--"},
             {true, false, true, "abab", "-O--"},
             {false, false, false, "abab", "OOO-"},
             {false, false, true, "aab", "OO-"},  // Opening has lit the other one too.
             {true, true, false, "abab", "O-OO"},
             {false, true, false, "abab", "---O"},
         }) {
        const Ref<Switch> switches[] = {Place<Switch>(), Place<Switch>()};
        const auto door = Place<Door>({}, [&](Door& door) {
            // The empty entry between the two must be passed over, counting neither as on nor as
            // off.
            door.switches = {switches[0], nullptr, switches[1]};
            door.dependOnAllSwitches = test.dependOnAll;
            // An inverse door stands open while its switches are off, so it also has to begin
            // open.
            door.inverseSwitch = door.isOpenedInitially = test.inverse;
            door.updateSwitchOnStateChanged = test.syncs;
        });
        Step();

        std::string states;
        for (const char flip : test.flips) {
            // The letters a and b become the indices 0 and 1, and each flip reverses that switch.
            switches[flip - 'a']->SetIsOn(!switches[flip - 'a']->isOn());
            states += door->isOpened() ? 'O' : '-';
        }
        EXPECT_EQ(states, test.expected) << test.dependOnAll << test.inverse << test.syncs;
    }
}

TEST_F(SwitchingTest, EveryDoorBarsTheWayUntilItsSwitchIsTrodden) {
    for (const std::string kind : {"SlidingDoor", "BarDoor", "ElectricGate", "LaserGate"}) {
        SCOPED_TRACE(kind);
        // Running into a barrier may cost health, so each kind begins with a fresh hero.
        hero->ResetStats();
        StandAt(kZero);
        const auto door = Put<Door>(kind, {0, 0, 3});
        const auto plate = Put<Switch>("FloorSwitch", {3, 0, 0});
        door->switches = {plate};
        EXPECT_FALSE(WalkTo({0, 0, 5}, 1.2s));
        RunFor(2s);

        StandAt(plate->position());
        // Some doors may open as part of an event, so the wait also lasts until none is running
        // and the hero can walk again.
        ASSERT_TRUE(RunUntil([&] { return door->isOpened() && !GameEventManager::instance()->isProcessingEvent(); }));
        StandAt(kZero);
        // Health is read after the attempt on the closed door, so only the walk through the open
        // one is judged.
        const int hp = hero->hp();
        EXPECT_TRUE(WalkTo({0, 0, 5}, 2s));
        EXPECT_EQ(hero->hp(), hp);

        // The next kind is put in the same place, so this door and its plate have to go first.
        door->object().Destroy();
        plate->object().Destroy();
    }
}

TEST_F(SwitchingTest, AGateThatWantsTwoSwitchesShowsWhichOfThemHold) {
    const auto plate = Put<Switch>("FloorSwitch", {3, 0, 0});
    const auto timer = Put<Switch>("TimedSwitch", {-3, 0, 0});
    const auto gate = Put<Door>("BarDoor", {0, 0, 4});
    gate->switches = {plate, timer};
    const auto single = Put<Door>("BarDoor", {6, 0, 4});
    single->switches = {plate};
    // The lamps are made from the door's list of switches, which has to be filled before these
    // steps.
    Step(2);

    const auto lamps = gate->GetInChildren<DoorSwitchLamps>();
    ASSERT_EQ(lamps->lamps().size(), 2u);
    EXPECT_TRUE(single->GetInChildren<DoorSwitchLamps>()->lamps().empty()) << "one switch needs no lamps";
    plate->SetIsOn(true);
    Step();
    // The lamps follow the order of the switches, so the plate, first in the list, lights the
    // first one.
    EXPECT_EQ(lamps->lamps()[0]->color, lamps->onColor);
    EXPECT_EQ(lamps->lamps()[1]->color, lamps->offColor);
}

TEST_F(SwitchingTest, DoorZoneShutsADoorBehindTheHeroOnce) {
    const auto door = Put<Door>("BarDoor", {0, 0, 2});
    door->isOpenedInitially = true;
    Put<DoorTrigger>("DoorZone", {0, 0, 5})->door = door;
    // The way to the zone leads through the open door at z = 2, and reaching it shuts the door
    // behind him.
    ASSERT_TRUE(WalkTo({0, 0, 5}));
    EXPECT_FALSE(WalkTo(kZero, 2s));

    // The zone has done its work. With the door opened by hand, he can cross the zone again and
    // still get back.
    door->SetIsOpened(true);
    EXPECT_TRUE(WalkTo({0, 0, 5}) && WalkTo(kZero));
}

TEST_F(SwitchingTest, PlateStaysDownUntilTheLastWeightHasLeftOrVanished) {
    const auto plate = Put<Switch>("PressurePlate", kZero);
    const auto mate = SpawnHero(CharacterId::Dunmo);
    // Only the first hero steps off, and the mate's weight keeps the plate down.
    StandAt({4, 0, 0});
    EXPECT_TRUE(plate->isOn());

    // The mate disappears without walking off, so the plate has to notice that its last weight no
    // longer counts.
    mate->Vanish();
    Step();
    EXPECT_FALSE(plate->isOn());
}

TEST_F(SwitchingTest, TimedSwitchStandsStillInAPauseAndItsDialShowsTheTimeLeft) {
    const auto plate = Put<Switch>("TimedSwitch", kZero);
    const Ref<Image> dial = plate->timeLeftMeter;
    ASSERT_TRUE(dial);
    EXPECT_FALSE(dial->object().isActive());
    RunFor(1s);
    ASSERT_TRUE(plate->isOn());
    EXPECT_TRUE(dial->object().isActive());
    // The switch runs for 4 seconds, so three quarters are left after one.
    EXPECT_NEAR(dial->fillAmount(), 0.75f, 0.03f);

    RunFor(2.5s);
    game().PauseGame();
    // Half a second is left when the pause begins, an eighth of the dial. If time went on during
    // the pause, these 2 seconds would switch the plate off.
    RunFor(2s);
    EXPECT_TRUE(plate->isOn());
    EXPECT_NEAR(dial->fillAmount(), 0.125f, 0.03f);

    game().ResumeGame();
    RunFor(0.7s);
    EXPECT_FALSE(plate->isOn());
    EXPECT_FALSE(dial->object().isActive());
}

TEST_F(SwitchingTest, StaySwitchStartsAfreshForWhoeverLeavesEarly) {
    const auto plate = Put<StayTriggerSwitch>("StaySwitch", kZero);
    std::vector<std::string> announced;
    // The text is copied at the moment of the announcement, as it goes on changing afterwards.
    plate->OnCustomProgressReached.Subscribe([&] { announced.push_back(plate->textProgress->text()); });
    // The switch wants 3 seconds, so he leaves at about two thirds, before the mark at 80 percent.
    // The only announcement must come from the second try.
    RunFor(2s);
    StandAt({4, 0, 0});
    EXPECT_EQ(plate->progressMeter->fillAmount(), 0);

    StandAt(kZero);
    // This is just short of 3 seconds. Had the first 2 been kept, the plate would be on long
    // before.
    RunFor(2.8s);
    EXPECT_FALSE(plate->isOn());
    RunFor(0.3s);
    EXPECT_TRUE(plate->isOn());
    EXPECT_THAT(announced, testing::ElementsAre(testing::AnyOf("80%", "81%")));
    EXPECT_FALSE(plate->textProgress->object().isActive()) << "The count stays up at 100 % with its stayer on it.";
    EXPECT_FALSE(plate->progressMeter->object().isActive());
}

TEST_F(SwitchingTest, YoyoFindsAndLightsAShotSwitch) {
    // The switch is off to the side and above the floor, not straight ahead, so the shot has to
    // seek it out.
    const auto target = Put<Switch>("ShotSwitch", {1.5f, 1, 4});
    Step(4);
    Tap(1);
    EXPECT_TRUE(RunUntil([&] { return target->isOn(); }, 2s));
    // Once lit, it no longer offers itself as something to hit.
    EXPECT_FALSE(target->Get<IHitable>()->canHit());
}

TEST_F(SwitchingTest, SwitchOutOfTurnResetsTheSequence) {
    const std::vector switches{Place<Switch>(), Place<Switch>(), Place<Switch>()};
    Put<SwitchSequenceGroup>("Sequence", kZero)->orderedSwitches = switches;
    Step();

    // The third switch comes before the second, which must put out both it and the first.
    for (const int i : {0, 2}) switches[i]->SetIsOn(true);
    EXPECT_TRUE(std::ranges::none_of(switches, &Switch::isOn));
    // In the right order none is put out, which also shows that the group can be tried again after
    // a reset.
    for (const int i : {0, 1, 2}) switches[i]->SetIsOn(true);
    EXPECT_TRUE(std::ranges::all_of(switches, &Switch::isOn));
}

TEST_F(SwitchingTest, GeneratorRunsABridgeFromFullUntilEmpty) {
    const auto generator = Put<PowerGenerator>("Generator", {6, 0.8f, 0});
    const auto bridge = Put<EnergyBridge>("EnergyBridge", {0, 3, 2});
    generator->switchableObjects = {bridge->object()};
    // Nine tenths are not enough: the generator only starts its objects on a full charge.
    generator->powerSource->Charge(0.9f);
    Step(2);
    EXPECT_FALSE(bridge->isOn());

    generator->powerSource->Charge(1);
    Step();
    StandAt({0, 3, 5});
    // A full charge lasts about 10 seconds. The bridge bears him at 9.5, and by 11 it has gone and
    // he is on the floor below.
    RunFor(9.5s);
    EXPECT_NEAR(feet().y, 3, 0.1f);
    RunFor(1.5s);
    EXPECT_NEAR(feet().y, 0, 0.1f);
}

// The works' own coils throw the same balls as the gadget, with no hero's hand on it: they charge, and count for no
// one.
TEST_F(SwitchingTest, ACoilsBallChargesTheGeneratorAheadAndIsNoGadgetUse) {
    const auto coil = Put<ProjectileWeapon>("ChargingCoil", {0, 0, 3}, kEast);
    const auto generator = Put<PowerGenerator>("Generator", {9, 0.8f, 3});
    // Nothing is used up, so the generator is still on when it is checked a second after the shot.
    generator->powerSource->powerConsumptionRate = 0;
    Step(2);
    EXPECT_FALSE(generator->isOn());

    coil->Fire();
    RunFor(1s);
    EXPECT_TRUE(generator->isOn());
    EXPECT_EQ(GameDataManager::gameData()->gameStatistics().usageCount_LightningBall, 0);
}

TEST_F(SwitchingTest, ReactorCanBeShutDownButNotRestarted) {
    const auto generator = Put<PowerGenerator>("Generator", {6, 0.8f, 0});
    // Without consumption the charge cannot run out, so only the terminal can turn the generator
    // off.
    generator->powerSource->powerConsumptionRate = 0;
    Put<ReactorPowerTerminal>("ReactorTerminal", {0, 0, 1.2f})->generators = {generator};
    Step(4);
    EXPECT_TRUE(generator->isOn());

    Tap(1);
    // The second tap would start the generator again if the terminal merely toggled it.
    Tap(1);
    Step();
    EXPECT_FALSE(generator->isOn());
}

}  // namespace
}  // namespace kova
