/*
 * Sets zones, gates, pickups and pads around the hero and checks what they do to him, his mates, a
 * droid or a dummy. A typical test places its objects, moves someone with StandAt, WalkTo or the
 * stick, lets game time pass with RunFor or Step, and then reads counters, positions or flags. The
 * waits are part of the checks, because zones react as frames run and some of them react late. The
 * last two tests share a fixture that swaps the hero for a disguise before the test body begins.
 */
#include "KitTest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/data/run/LootManager.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/level/hazards/Props.h"
#include "game/level/pickups/Cron.h"
#include "game/level/triggers/ClearOfEnemiesGate.h"
#include "game/level/triggers/Disguise.h"
#include "game/level/triggers/EntityTrigger.h"
#include "game/level/triggers/LevelGoalTrigger.h"
#include "game/level/triggers/RecoveryZones.h"
#include "game/level/triggers/SceneTriggers.h"
#include "game/level/triggers/SceneryFades.h"

namespace kova {
namespace {

using ZonesTest = KitTest;

// Dunmo stands on the goal for two seconds and the game goes on; it completes once the fixture's
// hero walks up. On his way he crosses the first two crons, worth 30 together. The platinum one
// lies 9 to the side, so it counts towards the 130 in the level but not towards what was
// collected.
TEST_F(ZonesTest, CronsPayOnTheWayToAGoalThatOnlyTavroWinsBy) {
    Put("Cron", {0, 0.7f, 2});
    Put("GoldCron", {0, 0.8f, 4});
    Put("PlatinumCron", {9, 0.8f, 4});
    Put("Goal", {0, 0, 8});
    SpawnHero(CharacterId::Dunmo, {0, 0, 8});
    RunFor(2s);
    EXPECT_EQ(game().gameState(), GameState::Started);

    HoldStick({0, 1}, 2s);
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_EQ(game().collectedCronCount(), 30);
    EXPECT_EQ(game().collectedCronBlockValue, 30);
    EXPECT_EQ(game().totalCronBlockValue, 130);
}

// The glow of a dark level goes with the hero the player steers, over to the next one he picks, and stays where the
// hero was while he is away after a fall.
TEST_F(ZonesTest, HeroGlowGoesWithTheSelectedHero) {
    const auto glow = SceneObject::Create("Glow")->Add<HeroGlow>();
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {6, 0, 0});
    RunFor(0.2s);
    EXPECT_NEAR(Distance(glow->position(), hero->position()), 0, 0.01f);

    HoldStick({1, 0}, 0.5s);
    EXPECT_NEAR(Distance(glow->position(), hero->position()), 0, 0.01f);

    squad().SwitchPlayer(CharacterId::Dunmo);
    Step(2);
    EXPECT_NEAR(Distance(glow->position(), dunmo->position()), 0, 0.01f);

    // The place is noted before the fall, and the vanished body is then moved well away. A glow
    // that still followed it would be found near x = 20.
    const Vec3 before = glow->position();
    dunmo->Vanish();
    dunmo->object().SetPosition({20, 0, 0});
    Step(2);
    EXPECT_NEAR(Distance(glow->position(), before), 0, 0.01f);
}

TEST_F(ZonesTest, PooledLootPaysOnceInEachLifeAndFadesWhenLeft) {
    const auto loot = LoadTemplate<Cron>("Parts/Loot");
    Pool::Create(loot->object());
    // Each round is one life of the pooled piece. It appears on the hero, so the three steps let
    // him pick it up by touch, and the Collect that follows must not pay again: the count is 1
    // after the first round and 2 after the second.
    for (const int total : {1, 2}) {
        const auto piece = Pool::Spawn(loot, hero->position());
        Step(3);
        piece->Collect();
        EXPECT_FALSE(piece->object().isActive());
        EXPECT_EQ(game().collectedCronCount(), total);
    }

    // This piece is out of the hero's reach. It starts at height 2 and must have come down by 7.5
    // seconds, when it is also at half its size. A second later it is gone, and the count is still
    // 2 because fading away pays nothing.
    const auto left = Pool::Spawn(loot, {8, 2, 0});
    RunFor(7.5s);
    EXPECT_NEAR(left->object().localScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(left->position().y, 0.15f, 0.2f);
    RunFor(1s);
    EXPECT_FALSE(left->object().isActive());
    EXPECT_EQ(game().collectedCronCount(), 2);
}

TEST_F(ZonesTest, HealthBonusChoosesItsBlockBeforeAddingTheBase) {
    // The values sit on both sides of each change of block. 20 hit points are worth 100 and give a
    // Cron, while 21 are worth 105 and give a GoldCron. With the base of 50 counted first, 20
    // would come to 150, past that change, and the wrong block would appear.
    for (const auto& [hp, block] :
         {std::pair(20, "Cron"), {21, "GoldCron"}, {100, "GoldCron"}, {101, "PlatinumCron"}}) {
        StandAt(kZero);
        // The maximum is raised first, so that the hit points set next do not exceed it.
        hero->hpMax = hp;
        hero->SetHp(hp);
        Put<SpawnCronWithValue>("HealthBonus", {0, 0, 4})->baseValue = 50;
        ASSERT_TRUE(WalkTo({0, 0, 3.5f}));

        const auto spawned = Scenes::Find<CronBlock>();
        EXPECT_EQ(spawned->object().name(), block);
        EXPECT_EQ(spawned->value, hp * 5 + 50);
        // The block is removed so that the search in the next round finds the new one.
        spawned->Kill();
    }
}

TEST_F(ZonesTest, PairedTeleportersNeverBounceBack) {
    const auto near = Put<EntityTeleportTrigger>("Teleporter", {3, 0, 0});
    const auto far = Put<EntityTeleportTrigger>("Teleporter", {3, 0, 10});
    // Each end leads to the other, so the hero arrives inside a teleporter that could send him
    // straight back. Three seconds later he must still be at the far end.
    near->destination = far->object();
    far->destination = near->object();
    StandAt(near->position());
    RunFor(3s);
    EXPECT_THAT(feet(), IsNear(far->position(), 0.1f));

    // Instant ones, entered at every phase of frames against physics steps.
    frameTime = 1.0 / 240;
    for (const auto& end : {near, far}) {
        end->deactivateObjectBeforeTeleport = false;
        end->teleportDelay = end->teleportDuration = 0;
    }
    // Both ends add to one count, so a bounce back would show as two trips for a single attempt.
    int trips = 0;
    for (const auto& end : {near, far}) end->onTeleportStarted.Subscribe([&] { ++trips; });
    for (int attempt = 1; attempt <= 6; ++attempt) {
        StandAt(kZero);
        // The wait grows by a frame each time, from 6 to 11 frames of 1/240 second, which shifts
        // the moment of entry against the physics steps.
        Step(5 + attempt);
        StandAt(near->position());
        RunFor(0.2s);
        EXPECT_EQ(trips, attempt);
    }
}

TEST_F(ZonesTest, EntityThatDiesInsideATriggerLeavesItOnce) {
    const auto trigger = PlaceZone({8, 1, 0}, {2, 2, 2})->Add<EntityTrigger>();
    // Enter and exit go into one string, so that it shows their order as well as how often they
    // came.
    std::string reports;
    trigger->onTriggerEnter.Subscribe([&] { reports += '+'; });
    trigger->onTriggerExit.Subscribe([&] { reports += '-'; });
    const auto dummy = PlaceDummy({8, 0, 0});
    Step(3);
    // Death is followed by switching the object on and off, which gives the trigger further
    // chances to report an exit. No step follows, so the one exit has to be reported during these
    // calls.
    dummy->Kill();
    dummy->object().SetActive(true);
    dummy->object().SetActive(false);
    EXPECT_EQ(reports, "+-");
}

// A pan that takes the controls must not hand the hero to a droid: one close by, or one that is after him and would
// close the gap while the controls are away. Refused, the gate runs its quiet reactions instead, and only those.
TEST_F(ZonesTest, ClearOfEnemiesGatePassesOnlyWhileNoEnemyCanGetAtTheHero) {
    const auto gate = SceneObject::Create("Gate")->Add<ClearOfEnemiesGate>();
    int passed = 0;
    int refused = 0;
    gate->onClear.Subscribe([&] { ++passed; });
    gate->onRefused.Subscribe([&] { ++refused; });
    gate->Pass();
    EXPECT_EQ(passed, 1) << "with no enemy about";
    EXPECT_EQ(refused, 0) << "with no enemy about";

    struct Case {
        std::string_view what;
        float distance;
        bool isAfterHero;
        bool isDown;
        bool passes;
    };
    // The rows close in on two reaches. An idle droid blocks the gate at 5 but not at 8, and one
    // that is after the hero blocks it at 12 but not at 16. A droid that is down does not count,
    // however near it is.
    for (const Case& c :
         {Case{"idle, near", 5, false, false, false}, Case{"idle, just out of reach", 8, false, false, true},
          Case{"after him, well out of reach", 12, true, false, false},
          Case{"after him, out of chase reach", 16, true, false, true}, Case{"near, but down", 5, false, true, true}}) {
        const auto droid =
            Place("Enemies/CodeMagneticDroid", {0, kCenterHeight, c.distance})->GetInChildren<GenericEnemy>();
        // The target is set by hand and the gate is tried without a step in between, so the droid
        // has no frame in which to choose a target or move.
        droid->currentTarget = c.isAfterHero ? Ref<Entity>(hero) : nullptr;
        if (c.isDown) droid->Kill();

        passed = refused = 0;
        gate->Pass();
        EXPECT_EQ(passed, c.passes ? 1 : 0) << c.what;
        EXPECT_EQ(refused, c.passes ? 0 : 1) << c.what;
        // The droid goes, and a step passes, before the next row, which must be judged by its own
        // droid alone.
        droid->object().Destroy();
        Step(1);
    }
}

TEST_F(ZonesTest, ZoneRunsItsReactionsLaterThoughItIsGoneAndCounterWaitsForAll) {
    const auto counter = Put<CounterEvent>("Counter", kZero);
    int finished = 0;
    counter->events.Subscribe([&] { ++finished; });
    // Both zones lie where the hero stands. One ticks the counter off at once, the other two
    // seconds later.
    for (const float delay : {0.f, 2.f}) {
        const auto zone = Put<PlayerActionTrigger>("Zone", kZero);
        zone->delayInvoke = delay;
        zone->triggerEnterEvent.Subscribe(counter, &CounterEvent::Tickoff);
        counter->triggers.push_back(zone->object());
    }
    // Just before the two seconds are up, the second zone is already inactive but its tick is
    // still due, so the counter has one of its two and must not have finished.
    RunFor(1.9s);
    EXPECT_FALSE(counter->triggers[1]->isActive());
    EXPECT_EQ(finished, 0);

    RunFor(0.3s);
    // This is a third tick for two triggers, and the counter must still have finished just once.
    counter->Tickoff();
    Step(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(ZonesTest, HealPadGivesAHitPointASecondAndShowsTheNextOneFillingUp) {
    hero->SetHp(hero->hpMax - 3);
    const auto pad = Put<RecoveryZone>("HealPad", kZero);
    const Ref<Image> dial = pad->recoveryMeter;
    // At one point a second, 2.5 seconds give back two of the three missing points and leave the
    // dial half full.
    RunFor(2.5s);
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
    EXPECT_TRUE(dial->object().isActive());
    EXPECT_NEAR(dial->fillAmount(), 0.5f, 0.05f);

    RunFor(1s);
    EXPECT_EQ(hero->hp(), hero->hpMax);
    EXPECT_FALSE(dial->object().isActive()) << "It went on filling for a hero who was whole.";
    hero->SetHp(1);
    RunFor(0.3s);
    StandAt({-5, 0, 0});
    EXPECT_FALSE(dial->object().isActive()) << "It stayed up after the hero left.";
}

// A hero heals wherever his feet touch the drawn pad, on its rim as at its middle, and not a step beside it; and the
// disc is lit exactly while he is on it, since from above a hero a step short of it has his body drawn over it.
TEST_F(ZonesTest, HealPadHealsAllOverItsDiscAndLightsUpUnderHim) {
    const auto pad = Put<RecoveryZone>("HealPad", kZero);
    const Ref<SceneObject> lit = pad->occupiedMarker;
    ASSERT_TRUE(lit);
    // The places bracket the edge of the disc. (0.75, 0.75) is about 1.06 from the middle and
    // heals, while (-1.1, -1.1) is about 1.56 away and does not, although each of its coordinates
    // is barely beyond the 1.05 that heals along an axis.
    const struct {
        Vec3 place;
        bool heals;
    } cases[] = {
        {{0, 0, 0}, true},         {{1.05f, 0, 0}, true}, {{0, 0, -1.05f}, true},     {{0, 0, 1.05f}, true},
        {{0.75f, 0, 0.75f}, true}, {{1.6f, 0, 0}, false}, {{-1.1f, 0, -1.1f}, false}, {{0, 0, -2}, false},
    };
    for (const auto& [place, heals] : cases) {
        // Each case starts off the pad with three points missing, so that neither light nor
        // healing carries over from the one before.
        StandAt({-5, 0, 0});
        hero->SetHp(hero->hpMax - 3);
        EXPECT_FALSE(lit->isActive()) << "lit with nobody on it";
        StandAt(place);
        RunFor(1.2s);
        EXPECT_EQ(hpLost() < 3, heals) << "standing at " << place.x << ", " << place.z;
        EXPECT_EQ(lit->isActive(), heals) << "standing at " << place.x << ", " << place.z;
    }
}

TEST_F(ZonesTest, EnergyPadGivesEachHeroHisOwnRateBack) {
    const auto mate = SpawnHero(CharacterId::Dunmo);
    hero->energyRefillRate = 1;
    mate->energyRefillRate = 2;
    Put("EnergyPad", kZero);
    Step(3);
    // The hero is switched off and on while on the pad. If the raised rate of 4 were then taken
    // for his own, he would not be back at 1 after leaving.
    hero->object().SetActive(false);
    hero->object().SetActive(true);
    Step(3);
    EXPECT_EQ(hero->energyRefillRate, 4);

    mate->object().Move({5, 0, 0});
    StandAt({-5, 0, 0});
    EXPECT_EQ(hero->energyRefillRate, 1);
    EXPECT_EQ(mate->energyRefillRate, 2);
}

TEST_F(ZonesTest, SceneryFadesAllTheWayAndTurnsRoundMidway) {
    const auto scenery = PlaceBlock({5, 0, 5}, {6, 2, 6});
    PlaceZone(kUp, {2, 2, 2})->Add<ObjectFadeInOutScript>()->objects = {scenery};
    const auto alpha = [&] { return scenery->Get<Renderer>()->material()->color.a; };
    RunFor(0.2s);
    // He leaves after 0.2 seconds, with the fade out under way, and the scenery must get back to
    // exactly 1 from wherever it was. The second visit lasts long enough to reach the other end,
    // 0.2.
    StandAt({-5, 0, 0});
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(alpha(), 1);

    StandAt(kZero);
    RunFor(1s);
    EXPECT_FLOAT_EQ(alpha(), 0.2f);
}

class DisguiseTest : public KitTest {
public:
    // The disguise learns whom it hides before the swap puts it in the hero's place, because the
    // tests below expect that same hero to come back.
    DisguiseTest() {
        body = Place("Parts/CrateDisguise", hero->position())->Get<DisguisedPlayerEntity>();
        body->Get<DisguiseIdentity>()->originalPlayerEntity = hero;
        squad().SwapEntity(hero, body, true);
        Step(3);
    }

    Ref<DisguisedPlayerEntity> body;
};

TEST_F(DisguiseTest, FoolsATriggerButNotAScanner) {
    const auto trigger = PlaceZone({0, 1, 2}, {2, 2, 1})->Add<EntityTrigger>();
    // The trigger passes over untagged entities, and the disguised body goes unnoticed inside it
    // for that reason.
    trigger->ignoreEntityTags = {EntityTag::Untagged};
    Put("Scanner", {0, 0, 5});

    ASSERT_TRUE(WalkTo({0, 0, 2}));
    EXPECT_TRUE(body->IsDisguised());
    EXPECT_TRUE(trigger->detectedEntities().empty());

    // The way to z = 7 leads past the scanner at z = 5, which turns the disguise back into the
    // hero.
    ASSERT_TRUE(WalkTo({0, 0, 7}));
    EXPECT_EQ(squad().selectedPlayer(), hero);
}

TEST_F(DisguiseTest, HurtTurnsItBackIntoAHurtHero) {
    // The hit carries a 2, yet the hero who reappears has lost a single point.
    body->ApplyDamage({2, kZero});
    EXPECT_EQ(squad().selectedPlayer(), hero);
    EXPECT_TRUE(hero->isHurt());
    EXPECT_EQ(hpLost(), 1);
}

}  // namespace
}  // namespace kova
