#include <fmt/format.h>
#include <set>

#include "KitTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "game/data/run/LootManager.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HurtNumber.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/level/hazards/Blower.h"
#include "game/level/hazards/Breakables.h"
#include "game/level/hazards/CrushingWall.h"
#include "game/level/hazards/DropZone.h"
#include "game/level/hazards/Explosions.h"
#include "game/level/hazards/Flamethrower.h"
#include "game/level/hazards/FloorHazards.h"
#include "game/level/hazards/Laser.h"
#include "game/level/hazards/PoisonGasZone.h"
#include "game/level/hazards/Props.h"
#include "game/level/hazards/WeaponTraps.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/movers/SimpleMovers.h"
#include "game/level/pickups/Cron.h"
#include "game/level/switching/Switchable.h"
#include "game/level/triggers/Checkpoint.h"
#include "game/level/triggers/EntityTrigger.h"

namespace kova {
namespace {

using HazardsTest = KitTest;

TEST_F(HazardsTest, EachStingsAHeroWhoWalksIntoIt) {
    struct Case {
        std::string name;
        Vec3 position;
        float yaw = 0;
    };
    for (const Case& test : std::vector<Case>{{"Laser", {-4, 0, 3}, kEast},
                                              {"SweepLaser", {-3, 0, 3}, 60},
                                              {"Flamethrower", {-3, 0, 3}, kEast},
                                              {"FlameWheel", {-2, 0, 3}, 60},
                                              {"LaserDisc", {-2, 0, 3}, kEast},
                                              {"DartTrap", {0, 0, 8}, kSouth},
                                              {"ElectricFloor", {0, 0, 3}},
                                              {"Steam", {0, 0, 3}},
                                              {"SteamHall", {0, 0, 5}},
                                              {"LavaPour", {0, 0, 3}},
                                              {"SpikeRing", {0, 0, 1}},
                                              {"BombZone", kZero}}) {
        SCOPED_TRACE(test.name);
        hero->ResetStats();
        StandAt(kZero);
        const auto hazard = Put(test.name, test.position, test.yaw);
        if (const auto zone = hazard->Get<ObjectDropZone>()) zone->spawnRadius = 1.5f, zone->spawnAngleRange = 0;

        const auto approach = [&] {
            PushStick({0, feet().z < 2.7f ? 1 : 0});
            return hpLost() > 0;
        };
        EXPECT_TRUE(RunUntil(approach, 3s));
        EXPECT_EQ(hpLost(), test.name == "BombZone" ? 3 : 1);
        ReleaseStick();
        hazard->object().Destroy();
        RunFor(3s);
    }
}

// A pour burns who stands in it and leaves him where he stands, to walk out; one on its bank, his side over its rim,
// it spares.
TEST_F(HazardsTest, LavaPourSparesTheBankAndBurnsWithoutAPush) {
    Put("LavaPour", {0, 0, 3});
    StandAt({1.2f, 0, 3});
    RunFor(1s);
    EXPECT_EQ(hpLost(), 0);

    StandAt({0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return hpLost() > 0; }, 1s));
    RunFor(0.5s);
    EXPECT_THAT(feet(), IsNear({0, 0, 3}, 0.05f));
}

TEST_F(HazardsTest, BeamsAndFlamesHoldTheirFireInAPause) {
    for (const std::string name : {"Laser", "Flamethrower"}) {
        const auto dummy = PlaceDummy({4, 0, 2});
        const auto hazard = Put(name, {4, 0, 0});
        Step(3);
        game().PauseGame();
        const int hp = dummy->hp();
        RunFor(2s);
        EXPECT_EQ(dummy->hp(), hp) << name;

        game().ResumeGame();
        Step(3);
        EXPECT_LT(dummy->hp(), hp) << name;
        hazard->object().Destroy();
        dummy->object().Destroy();
    }
}

TEST_F(HazardsTest, APulsingHazardShowsItIsComingBeforeItComesOn) {
    for (const std::string name :
         {"PulseLaser", "Flamethrower", "PulseFloor", "Steam", "LavaPour", "SteamLift", "Sprinkler", "GustFan"}) {
        SCOPED_TRACE(name);
        const auto timer = Put<SwitchableOnOffTimer>(name, {4, 0, 0});
        const Ref<ISwitchable> hazard = timer->target->Get<ISwitchable>();
        ASSERT_TRUE(timer->warning);
        Step();
        bool wasOn = hazard->isOn();
        bool wasWarning = false;
        double warningStart = 0;
        std::vector<double> leads;
        const bool cameOnTwice = RunUntil(
            [&] {
                const bool warns = timer->warning->isActive();
                if (warns && !wasWarning) warningStart = Time::now();
                if (hazard->isOn() && !wasOn) leads.push_back(wasWarning ? Time::now() - warningStart : 0);
                EXPECT_FALSE(hazard->isOn() && warns) << "It warned while it was on.";
                wasWarning = warns;
                wasOn = hazard->isOn();
                return leads.size() == 2;
            },
            12s);
        ASSERT_TRUE(cameOnTwice);
        for (const double lead : leads) EXPECT_NEAR(lead, timer->warningDuration, 0.05);
        timer->object().Destroy();
    }
}

// The first dart flies the moment a hero steps into the gun's line, so the gun has to wake before that.
TEST_F(HazardsTest, DartTrapWakesBeforeItsFirstDart) {
    StandAt({-9, 0, 3});
    const auto trap = Put("DartTrap", {0, 0, 8}, kSouth);
    const Ref<SceneObject> armed = trap->object().FindChild("Armed");
    const auto gun = trap->object().GetInChildren<ProjectileWeapon>(Inactive::Include);
    ASSERT_TRUE(armed && gun);
    Step(2);
    EXPECT_FALSE(armed->isActive()) << "It woke with nobody near.";

    const double lastShot = gun->lastFiringTime();
    double wokeAt = -1;
    PushStick({1, 0});
    ASSERT_TRUE(RunUntil(
        [&] {
            if (wokeAt < 0 && armed->isActive()) wokeAt = Time::now();
            return gun->lastFiringTime() != lastShot;
        },
        4s));
    ASSERT_GE(wokeAt, 0) << "It fired before it woke.";
    EXPECT_GT(gun->lastFiringTime() - wokeAt, 0.2);

    PushStick({-1, 0});
    EXPECT_TRUE(RunUntil([&] { return !armed->isActive(); }, 4s)) << "It stayed awake once the hero left.";
}

// The first dart comes as the hero steps into the line, after the wake; every one after it is cued on its own.
TEST_F(HazardsTest, DartTrapCuesEveryDartItFires) {
    hero->invulnerable = true;
    hero->invulnerableObjectLayers = LayerMask::All();
    StandAt({0, 0, 3});
    const auto trap = Put("DartTrap", {0, 0, 8}, kSouth);
    const auto gun = trap->object().GetInChildren<ProjectileWeapon>(Inactive::Include);
    const auto warning = trap->object().GetInChildren<ProjectileWeaponWarning>(Inactive::Include);
    const Ref<SceneObject> cue = trap->object().FindDescendant("Cue");
    ASSERT_TRUE(gun && warning && cue);

    std::vector<double> leads;
    double lastShot = gun->lastFiringTime(), cuedAt = -1;
    const bool firedFour = RunUntil(
        [&] {
            if (cuedAt < 0 && cue->isActiveInScene()) cuedAt = Time::now();
            if (gun->lastFiringTime() == lastShot) return false;
            lastShot = gun->lastFiringTime();
            leads.push_back(cuedAt < 0 ? 0 : Time::now() - cuedAt);
            cuedAt = -1;
            return leads.size() == 4;
        },
        6s);
    ASSERT_TRUE(firedFour);
    for (size_t shot = 1; shot < leads.size(); ++shot) EXPECT_NEAR(leads[shot], warning->warningDuration, 0.05) << shot;
}

TEST_F(HazardsTest, BoxCutsABeamShortAndSheltersTheHero) {
    Put("PushBox", {0, 0.76f, 2});
    const auto laser = Put<Laser>("Laser", {0, 0, 6}, kSouth);
    RunFor(1s);
    EXPECT_EQ(hpLost(), 0);
    EXPECT_NEAR(laser->line->points.at(1).z, 2.75f + laser->radius, 0.02f);
}

// A cron lying across a beam is there to be picked up; the beam runs on past it to the wall behind.
TEST_F(HazardsTest, BeamRunsThroughACronInItsPath) {
    Put("Cron", {0, 0.7f, 3});
    const auto laser = Put<Laser>("Laser", {0, 0, 6}, kSouth);
    RunFor(0.5s);
    const Vec3 end = laser->line->points.at(1);
    EXPECT_LT(end.z, 3 - 1) << "The beam stopped at the cron.";
}

TEST_F(HazardsTest, DiscRestsUntilThreeSecondsAfterTheLastJolt) {
    const auto disc = Put<LaserDisc>("LaserDisc", {5, 0, 0});
    RunFor(0.5s);
    disc->Electrify();
    const Vec3 stop = disc->position();
    RunFor(2s);
    disc->Electrify();
    RunFor(2.9s);
    EXPECT_THAT(disc->position(), IsNear(stop));
    RunFor(0.5s);
    EXPECT_GT(disc->position().z, stop.z + 0.5f);
}

TEST_F(HazardsTest, CoilCatchesADiscThatRunsOverIt) {
    const auto disc = Put<LaserDisc>("LaserDisc", {5, 0, 0});
    Put("Coil", {5, 0, 4});
    RunFor(2s);
    EXPECT_TRUE(disc->electrifiedEffect->isActive());
    EXPECT_NEAR(disc->position().z, 3, 0.2f);
}

TEST_F(HazardsTest, PulseFloorIsSafeWhileItRestsAndKillZoneNever) {
    Put("PulseFloor", {0, 0, 3});
    RunFor(1.6s);
    ASSERT_TRUE(WalkTo({0, 0, 3}));
    EXPECT_EQ(hpLost(), 0);
    RunFor(1.2s);
    EXPECT_EQ(hpLost(), 1);

    RunFor(1s);
    Put("KillZone", feet());
    Step(4);
    EXPECT_TRUE(hero->isDestroyed());
}

TEST_F(HazardsTest, FireworksFireEverySalvoOnceAndHurtNobody) {
    Put("Fireworks", kZero);
    std::set<Ref<SceneObject>> inTheAir;
    int rockets = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        std::erase_if(inTheAir, [](const Ref<SceneObject>& rocket) { return !rocket || !rocket->isActive(); });
        for (const auto& rocket : Scenes::FindAll<Projectile>()) rockets += inTheAir.insert(rocket->object()).second;
    }
    EXPECT_EQ(rockets, 6);
    EXPECT_EQ(hpLost(), 0);
}

TEST_F(HazardsTest, PitSendsAHeroBackToTheCheckpointUntilHeCannotPay) {
    RemoveFloor();
    PlaceBlock({-2, -1, -2}, {2, 0, 5});
    Put("Pit", {0, -8, 0})->Get<BoxCollider>()->SetSize({100, 4, 100});
    Put("Checkpoint", {0, 0, 3});

    HoldStick({0, 1}, 1.2s);
    ASSERT_TRUE(WaitForRespawn());
    RunFor(0.5s);
    EXPECT_EQ(hero->GetInChildren<HurtNumber>()->shownLoss(), 1) << "the fall's cost shows on the hero";
    RunFor(0.5s);
    EXPECT_THAT(feet(), IsNear({0, 0, 3}, 0.1f));
    EXPECT_EQ(hpLost(), 1);

    hero->SetHp(1);
    HoldStick({0, 1}, 1s);
    EXPECT_TRUE(RunUntil([&] { return game().gameState() == GameState::GameOver; }));
}

TEST_F(HazardsTest, CrusherCatchesAHeroWhoRunsStraightThrough) {
    for (const auto& [name, position] : {std::pair("Crusher", Vec3(-2, 0, 5)), {"CrusherPair", Vec3(0, 0, 5)}}) {
        SCOPED_TRACE(name);
        hero->ResetStats();
        const auto crusher = Put(name, position, position.x < 0 ? kEast : 0);
        PushStick({0, 1});
        EXPECT_TRUE(RunUntil([&] { return isHeroAway(); }, 2s));
        ReleaseStick();
        RunFor(4s);
        EXPECT_EQ(hpLost(), 1);
        for (const auto& wall : crusher->GetAllInChildren<CrushingWall>()) EXPECT_TRUE(wall->isOpened());
        crusher->object().Destroy();
        StandAt(kZero);
    }
}

TEST_F(HazardsTest, CrusherCanBeBaitedAndIgnoresTheInvisible) {
    const auto crusher = Put<CrushingWall>("Crusher", {-2, 0, 5}, kEast);
    ASSERT_TRUE(WalkTo({0, 0, 3.1f}));
    ASSERT_TRUE(RunUntil([&] { return crusher->isClosed(); }, 1s));
    ASSERT_TRUE(RunUntil([&] { return crusher->isOpened(); }, 3s));
    EXPECT_TRUE(WalkTo({0, 0, 9}, 2s));

    hero->SetInvisible(true);
    EXPECT_TRUE(WalkTo(kZero, 2s));
    EXPECT_EQ(hpLost(), 0);
}

// From the cell where a hero waits, the lamps tell when to go: amber while the rams watch, red from their first move,
// and green only once both heads are back, also on the ram that the hero did not wake.
TEST_F(HazardsTest, CrusherPairLampsStayRedUntilTheWayIsClear) {
    const auto pair = Put("CrusherPair", {0, 0, 5});
    const auto lamps = pair->GetAllInChildren<CrushingWallLamp>();
    const auto walls = pair->GetAllInChildren<CrushingWall>();
    ASSERT_EQ(lamps.size(), 2u);
    const auto show = [&](bool isClear) {
        return std::ranges::all_of(lamps, [&](const Ref<CrushingWallLamp>& lamp) {
            return lamp->clearLamp->isActive() == isClear && lamp->shutLamp->isActive() != isClear;
        });
    };
    const auto areOpen = [&] { return std::ranges::all_of(walls, [](const auto& wall) { return wall->isOpened(); }); };
    Step(2);
    EXPECT_TRUE(std::ranges::all_of(lamps, [](const auto& lamp) { return lamp->readyLamp->isActive(); }));

    ASSERT_TRUE(WalkTo({0, 0, 3.1f}));
    ASSERT_TRUE(RunUntil([&] { return show(false); }, 1s));
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_TRUE(!show(true) || areOpen()) << "green while a head was still out";
            return show(true);
        },
        4s));
}

// Green is the one sign to go by: a ram back open rests, and a hero who steps out of its sight and in again while its
// lamp is green crosses unharmed; once it would wake again its lamp turns amber, and it does wake.
TEST_F(HazardsTest, CrusherRestsWhileItsLampIsGreen) {
    const auto crusher = Put<CrushingWall>("Crusher", {-2, 0, 5}, kEast);
    const auto lamp = crusher->Get<CrushingWallLamp>();
    const auto lit = [&] {
        return std::string(lamp->shutLamp->isActive() ? "red" : "") + (lamp->clearLamp->isActive() ? "green" : "") +
               (lamp->readyLamp->isActive() ? "amber" : "");
    };
    Step(2);
    EXPECT_EQ(lit(), "amber") << "an unwoken ram watches its lane";

    ASSERT_TRUE(WalkTo({0, 0, 3.1f}));
    ASSERT_TRUE(RunUntil([&] { return crusher->isClosing(); }, 1s));
    EXPECT_EQ(lit(), "red");
    ASSERT_TRUE(WalkTo({0, 0, 1}, 2s));
    ASSERT_TRUE(RunUntil([&] { return lit() == "green"; }, 4s));
    ASSERT_TRUE(WalkTo({0, 0, 8}, 4s));
    EXPECT_FALSE(crusher->isClosing()) << "woken while its lamp was green";
    EXPECT_EQ(hpLost(), 0);

    ASSERT_TRUE(RunUntil([&] { return lit() == "amber"; }, 3s));
    ASSERT_TRUE(WalkTo({0, 0, 11}, 2s));
    ASSERT_TRUE(WalkTo({0, 0, 6.5f}, 2s));
    EXPECT_TRUE(RunUntil([&] { return crusher->isClosing(); }, 0.5s)) << "a rested ram wakes again";
}

// Rams held short of shut, by a hero who stands against a head or by something in the way, still draw back once they
// have stood their time, as shut ones do.
TEST_F(HazardsTest, RamsHeldShortOfShutStillDrawBack) {
    const auto pair = Put("CrusherPair", {0, 0, 5});
    const auto walls = pair->GetAllInChildren<CrushingWall>();
    PlaceBlock({-0.8f, 0, 4.4f}, {0.8f, 2, 5.6f}, ProjectConstants::Layers::WALL);
    ASSERT_TRUE(WalkTo({0, 0, 3.1f}));
    ASSERT_TRUE(RunUntil([&] { return walls[0]->isClosing(); }, 1s));
    RunFor(1s);
    EXPECT_FALSE(walls[0]->isClosed() || walls[0]->isOpened()) << "The block should hold it out of the way.";
    EXPECT_TRUE(RunUntil([&] { return !walls[0]->isClosing() && !walls[1]->isClosing(); }, 3.5s));
}

// Whether a ram has come to rest is judged from how far its head went in a frame. A slow phone's frame is longer, and
// the head covers more in it: a ram that bounces off the end of its track must still keep the same time shut at every
// rate. How it bounces hangs on where the physics steps fall in the frames, so each rate starts a few frames in.
TEST_F(HazardsTest, RamStaysShutAsLongAtEveryFrameRate) {
    const auto shutFor = [&](double rate, int lead) {
        const auto crusher = Put<CrushingWall>("Crusher", {-2, 0, 5}, kEast);
        Step(2);
        frameTime = 1 / rate;
        Step(lead);
        crusher->TriggerClose();
        const double woke = Time::now();
        EXPECT_TRUE(RunUntil([&] { return !crusher->isClosing(); }, 5s));
        const double shut = Time::now() - woke;
        frameTime = 1.0 / 60;
        crusher->object().parent()->Destroy();
        Step(2);
        return shut;
    };
    for (int lead = 0; lead < 3; ++lead) {
        const double tuned = shutFor(60, lead);
        for (const double rate : {15, 30, 120}) {
            EXPECT_NEAR(shutFor(rate, lead), tuned, 0.05) << rate << " fps, " << lead << " frames in";
        }
    }
}

TEST_F(HazardsTest, GasKillsOnlyThoseWhoStayForAWholeGauge) {
    const auto gas = Put<PoisonGasZone>("Gas", kZero);
    RunFor(4s);
    EXPECT_NEAR(hero->GetInChildren<EntityContaminationTimer>()->contaminationRate(), 0.8f, 0.02f);
    gas->SetIsOn(false);
    EXPECT_FALSE(hero->GetInChildren<EntityContaminationTimer>());

    gas->SetIsOn(true);
    RunFor(4.8s);
    EXPECT_FALSE(hero->isDestroyed());
    RunFor(0.4s);
    EXPECT_TRUE(hero->isDestroyed());
}

TEST_F(HazardsTest, GasAlsoTakesAnEntityWithoutStatusEffects) {
    Put<EntityTrigger>("Gas", {10, 0, 0})->detectableObjectsLayers = LayerMask::All();
    const auto crate = Put<Crate>("Crate", {10, 0.6f, 0});
    RunFor(5.5s);
    EXPECT_FALSE(crate);
}

TEST_F(HazardsTest, FanBlowsAHeroAwayUnlessSomethingStandsInItsWind) {
    Put("Fan", {0, 0.95f, -4});
    const auto box = Put("PushBox", {0, 0.76f, -2});
    RunFor(1s);
    EXPECT_NEAR(feet().z, 0, 0.05f);

    box->object().Destroy();
    RunFor(2s);
    EXPECT_GT(feet().z, 3);
}

// Wind pushes a little in every frame: a slow phone's fan and updraft must still carry a hero as far in a second of
// play. Below 30 frames a second the whole game slows, so the rates are compared over the game's own seconds, from
// the moment the wind has caught the hero.
TEST_F(HazardsTest, FanAndUpdraftCarryAHeroAsFarAtEveryFrameRate) {
    const auto carried = [&](std::string_view wind, Vec3 at, Vec3 along, double rate) {
        StandAt(kZero);
        const Ref<SceneObject> blower = Place(fmt::format("Kit/{}", wind), at);
        frameTime = 1 / rate;
        const auto travel = [&, start = feet()] { return Dot(feet() - start, along); };
        EXPECT_TRUE(RunUntil([&] { return travel() > 0.2f; }, 1s));
        const float caught = travel();
        const double started = Time::now();
        EXPECT_TRUE(RunUntil([&] { return Time::now() - started >= 0.25; }, 1s));
        frameTime = 1.0 / 60;
        blower->Destroy();
        return travel() - caught;
    };
    const struct {
        std::string_view wind;
        Vec3 at, along;
    } winds[] = {{"Fan", {0, 0.95f, -4}, kForward}, {"Updraft", kZero, kUp}};
    for (const auto& [wind, at, along] : winds) {
        const float tuned = carried(wind, at, along, 60);
        for (const double rate : {15, 30, 120}) {
            EXPECT_NEAR(carried(wind, at, along, rate), tuned, tuned * 0.15f) << wind << " at " << rate << " fps";
        }
    }
}

TEST_F(HazardsTest, UpdraftLiftsAHeroAndSavesNothingUpInAPause) {
    Put("Updraft", kZero);
    ASSERT_TRUE(RunUntil([&] { return feet().y > 1; }, 2s));
    game().PauseGame();
    const float speed = movement().velocity.y;
    RunFor(1s);
    EXPECT_EQ(movement().velocity.y, speed);

    game().ResumeGame();
    EXPECT_TRUE(RunUntil([&] { return feet().y > 3; }, 2s));
}

// Each valve turned clears the hall ahead of it and sends the steam back into the hall behind, and turning it back
// trades them again; a hall whose inlet is shut blows whatever its outlet does.
TEST_F(HazardsTest, SteamHallsTradeTheirSteamAsTheValvesBetweenThemTurn) {
    const auto first = Put<PowerTerminal>("Valve", {0, 0, 1.2f}, kSouth);
    const auto second = Put<PowerTerminal>("Valve", {12, 0, 1.2f}, kSouth);
    const auto near = Put<SteamHall>("SteamHall", {6, 0, 8});
    const auto far = Put<SteamHall>("SteamHall", {18, 0, 8});
    near->inlet = first->powerSwitch;
    near->outlet = second->powerSwitch;
    far->inlet = second->powerSwitch;
    Step(4);
    const auto blowing = [&] {
        EXPECT_EQ(near->steam->damageTrigger->isEnabled(), near->steam->isOn());
        return fmt::format("{} {}", near->steam->isOn(), far->steam->isOn());
    };
    EXPECT_EQ(blowing(), "true true");

    Tap(1);
    EXPECT_EQ(blowing(), "false true");
    StandAt({12, 0, 0});
    Tap(1);
    EXPECT_EQ(blowing(), "true false");
    StandAt(kZero);
    Tap(1);
    EXPECT_EQ(blowing(), "true false");
    StandAt({12, 0, 0});
    Tap(1);
    EXPECT_EQ(blowing(), "true true");
}

// A sprinkler's burst shoves a hero standing in its spray along its facing, but never hurts him.
TEST_F(HazardsTest, SprinklerShovesAHeroInItsSprayWithoutHurtingHim) {
    const auto spray = Put<Blower>("Sprinkler", {0, 0, -2});
    ASSERT_TRUE(RunUntil([&] { return spray->isOn(); }, 5s));
    const float start = feet().z;
    RunFor(1s);
    EXPECT_GT(feet().z - start, 0.5f);
    EXPECT_EQ(hpLost(), 0);
}

// A hero standing on a steam lift is carried above a deck of its own height while it blows, and set down on the floor
// when it stops, so that the breath can be waited for again.
TEST_F(HazardsTest, SteamLiftCarriesAStandingHeroUpEachBreathAndSetsItDown) {
    const auto lift = Put<Blower>("SteamLift", kZero);
    for (int breath = 0; breath < 2; ++breath) {
        ASSERT_TRUE(RunUntil([&] { return lift->isOn(); }, 3s));
        EXPECT_TRUE(RunUntil([&] { return feet().y > 3; }, 3s)) << "breath " << breath;
        ASSERT_TRUE(RunUntil([&] { return !lift->isOn(); }, 4s));
        EXPECT_TRUE(RunUntil([&] { return feet().y < 0.1f; }, 2s)) << "breath " << breath;
    }
}

TEST_F(HazardsTest, RingWithoutBarsStartsNoWave) {
    const auto ring = Put<SequentialBarWave>("SpikeRing", kZero);
    ring->numberOfBars = 0;
    Step(2);
    EXPECT_TRUE(ring->object().children().empty());
}

TEST_F(HazardsTest, ShotBarrelSetsOffTheNextWhichBreaksAWall) {
    Put("Barrel", {0, 0.6f, 5});
    Put("Barrel", {0, 0.6f, 7});
    const auto wall = Put("CrackedWall", {0, 0.9f, 9.5f});
    const auto armoured = Put("ArmouredWall", {2, 0.9f, 7});
    Step(4);
    Tap(1);
    RunFor(2s);
    EXPECT_FALSE(wall);
    EXPECT_TRUE(armoured);
    EXPECT_EQ(hpLost(), 0);
}

TEST_F(HazardsTest, BlastKillsAPropWithTwoCollidersOnce) {
    const auto crate = Put<Crate>("Crate", {10, 0.6f, 0});
    crate->object().Add<SphereCollider>();
    crate->destructionMethod = EntityDestructionMethod::Deactivate;
    int deaths = 0;
    crate->OnEntityDeath.Subscribe([&] { ++deaths; });
    Place("Effects/Kit/Blast", {11, 0, 0});
    RunFor(0.5s);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HazardsTest, RammingDashBreaksOnlyWallsOfItsLevel) {
    const auto rammer = SpawnHero(CharacterId::Dunmo, {6, 0, 0});
    squad().SwitchPlayer(rammer);
    rammer->actionController->EquipGadget(GadgetId::DashGear, 0);
    const auto cracked = Put("CrackedWall", {6, 0.9f, 2});
    const auto armoured = Put("ArmouredWall", {6, 0.9f, 4});
    Step(4);
    // A wall that gives way shows the badge of the gadget that breaks it; one that the ram can't break shows none.
    const auto shows = [icon = Resources::Load<Sprite>("Gadgets/Icons/DashGear")](const Ref<Component>& wall) {
        return std::ranges::any_of(wall->GetAllInChildren<SpriteRenderer>(),
                                   [&](const Ref<SpriteRenderer>& sprite) { return sprite->sprite == icon; });
    };
    EXPECT_TRUE(shows(cracked));
    EXPECT_FALSE(shows(armoured));
    Press(2);
    HoldStick({0, 1}, 1s);
    EXPECT_FALSE(cracked);
    EXPECT_TRUE(armoured);
}

TEST_F(HazardsTest, BoulderBurstsOutOfTheWayAndTidiesItselfUp) {
    const auto boulder = Put<CrackedObject>("Boulder", {0, 0.8f, 2});
    EXPECT_FALSE(WalkTo({0, 0, 4}, 1s));
    boulder->Explode(300);
    EXPECT_TRUE(WalkTo({0, 0, 4}, 1s));
    EXPECT_TRUE(RunUntil([&] { return !boulder->object().isActive(); }, 4s));
}

}  // namespace
}  // namespace kova
