/*
 * Checks a level built on collecting packets and on a timed race: a packet counts once, the last
 * one triggers an event after a delay, and the ending picks one of four rewards from the result
 * and the inventory. The packet fixture sets up a manager and a panel that follow the packets a
 * test places. The race fixture derives from it and adds an event with a clock, whose remaining
 * time drives the music, survives a revival and, once run out, ends the run for good.
 */
#include "engine/physics/Collider.h"
#include "engine/render/effects/Halo.h"
#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/framework/relays/VisibilityEventRelay.h"
#include "game/framework/transforms/AutoMotion.h"
#include "game/modes/raya/HariRayaEndings.h"
#include "game/modes/raya/HariRayaLevelRaceStartEvent.h"
#include "game/modes/raya/RayaLED.h"
#include "game/modes/raya/RayaLevelManager.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using MissionHariRaya2018::HariRayaLevelRaceStartEvent;

class RayaMissionTest : public StoryTest {
public:
    RayaMissionTest() {
        SpawnHero();
        manager = Place<RayaLevelManager>();
        // Counts the calls instead of setting a flag, so that a repeated event shows up.
        manager->onCollectedAllPackets.Subscribe(manager, [this] { ++allCollectedCalls; });
        const Ref<Label> count = Place<Label>();
        panel = Place<RayaGreenPacketPanelController>(
            {}, [count](RayaGreenPacketPanelController& it) { it.textGreenPacketCount = count; });
    }

    /// A packet that a hero takes by walking into it.
    Ref<RayaGreenPacket> PlacePacket(Vec3 position) {
        return PlaceZone(position, {1.2f, 2, 1.2f})->Add<RayaGreenPacket>([](RayaGreenPacket& it) {
            it.rendererVisibilityEventRelay = it.object().Add<VisibilityEventRelay>();
            it.rotator = it.object().Add<AutoRotate>();
            it.effects = SceneObject::Create("Sparkles");
        });
    }

    // Returns a copy, so a value read earlier stays as it was when the label changes.
    std::string shownCount() const { return std::string(panel->textGreenPacketCount->text()); }

    Ref<RayaLevelManager> manager;
    Ref<RayaGreenPacketPanelController> panel;
    int allCollectedCalls = 0;
};

TEST_F(RayaMissionTest, APacketTakenTwiceInOneStepCountsOnceAndTheLastCallsTheEventOnceASecondLater) {
    const auto first = PlacePacket({3, 1, 0});
    const auto last = PlacePacket({6, 1, 0});
    Step(2);
    // Nothing in the test sets this total: it comes from the two placed packets, after the steps
    // that let them be counted.
    EXPECT_EQ(manager->totalGreenPacketCount, 2);
    TakeTwiceInOneStep(*first, [&] { return manager->collectedGreenPacketCount(); }, [&] { return shownCount(); });

    // The last packet is taken by a direct call. The event follows a second later: not yet at 0.9
    // s, there by 1.2 s, and still only once at 3.2 s.
    last->Collect();
    EXPECT_TRUE(manager->HasCollectedAllPackets());
    RunFor(0.9s);
    EXPECT_EQ(allCollectedCalls, 0);
    RunFor(0.3s);
    EXPECT_EQ(allCollectedCalls, 1);
    RunFor(2s);
    EXPECT_EQ(allCollectedCalls, 1);
}

TEST_F(RayaMissionTest, AHeroWalkingIntoAPacketTakesIt) {
    const auto packet = PlacePacket({0, 1, 3});
    PushStick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return manager->collectedGreenPacketCount() == 1; }, 4s));
    ReleaseStick();
    Step(2);
    // The reference turns false once the packet is destroyed, hence the two steps before this
    // check.
    EXPECT_FALSE(packet);
}

// Who owns what decides between the four rewards: (perfect run, owns the perfect reward, owns the standard one).
TEST_F(RayaMissionTest, TheEndingRewardFollowsTheResultAndWhatIsOwned) {
    const auto ending = Place<HariRayaLevelEndingEvent>({}, [](HariRayaLevelEndingEvent& it) {
        it.perfectReward = {RewardType::Equipment, "Costume_Perfect", 1};
        it.alternativePerfectReward = {RewardType::Currency, "", 500};
        it.standardReward = {RewardType::Equipment, "Costume_Standard", 1};
        it.alternativeStandardReward = {RewardType::Currency, "", 200};
    });
    struct Case {
        bool isPerfect, ownsPerfect, ownsStandard;
        // Points into the ending itself, so the check compares addresses: it proves which of the
        // four fields was chosen, even if two of them held equal rewards.
        const Reward* expected;
    };
    // A perfect run gives the perfect reward unless that is owned, then the standard one, and the
    // 500 only when both are owned. Any other run gives the standard reward or, if that is owned,
    // the 200; owning the perfect one changes nothing there.
    const Case cases[] = {
        {true, false, false, &ending->perfectReward},
        {true, false, true, &ending->perfectReward},
        {true, true, false, &ending->standardReward},
        {true, true, true, &ending->alternativePerfectReward},
        {false, false, false, &ending->standardReward},
        {false, true, false, &ending->standardReward},
        {false, false, true, &ending->alternativeStandardReward},
    };
    for (const Case& c : cases) {
        PlayerInventory& inventory = save().playerInventory();
        // Both costumes are removed first, because the inventory outlives a row and would carry
        // ownership into the next.
        inventory.RemoveItem("Costume_Perfect");
        inventory.RemoveItem("Costume_Standard");
        if (c.ownsPerfect) inventory.AddItem("Costume_Perfect", 1);
        if (c.ownsStandard) inventory.AddItem("Costume_Standard", 1);
        EXPECT_EQ(&ending->ChooseReward(c.isPerfect), c.expected)
            << "perfect " << c.isPerfect << ", owns perfect " << c.ownsPerfect << ", owns standard " << c.ownsStandard;
    }
}

TEST_F(RayaMissionTest, AnEndingReachedAfterTheSquadWasLostGivesNothing) {
    const int crons = save().currency();
    const auto ending = Place<HariRayaLevelEndingEvent>(
        {}, [](HariRayaLevelEndingEvent& it) { it.standardReward = {RewardType::Currency, "", 300}; });
    // The run is lost before the event plays. The queue must still run dry, so a lost squad may
    // not block it, while the 300 stay unpaid.
    game().GameOver();
    ending->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_EQ(save().currency(), crons);
}

TEST_F(RayaMissionTest, ALampComesOnAtATouchAndStaysOn) {
    const auto lamp = PlaceZone({0, 1, 3}, {2, 2, 2})->Add<RayaLED>([](RayaLED& it) {
        it.lights = it.object().Add<Halo>();
        it.deco = it.object().Add<Halo>();
        it.glows = {SceneObject::Create("Glow")};
        // Glow and burst start off, so seeing them active later shows that the touch switched them
        // on.
        it.glows[0]->SetActive(false);
        it.lightOnEffects = SceneObject::Create("Burst");
        it.lightOnEffects->SetActive(false);
    });
    PushStick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return lamp->isOn(); }, 4s));
    ReleaseStick();
    EXPECT_TRUE(lamp->glows[0]->isActive());
    EXPECT_TRUE(lamp->lightOnEffects->isActive());
}

class RayaRaceTest : public RayaMissionTest {
public:
    // Returns with time on the clock: the dialog is read first, and the wait then asks for the
    // timer before it looks at the countdown. The event is kept after its script ends, because the
    // tests go on reading its pitch.
    void StartRace(int seconds) {
        race = Place<HariRayaLevelRaceStartEvent>({}, [seconds](HariRayaLevelRaceStartEvent& it) {
            it.timerDuration = seconds;
            it.destroyOnEnded = false;
        });
        race->PlayEvent();
        ASSERT_TRUE(ReadThrough()) << "the call to start";
        ASSERT_TRUE(RunUntil([&] { return race->timer && Countdown() > 0; }, 5s));
    }

    Ref<HariRayaLevelRaceStartEvent> race;
};

TEST_F(RayaRaceTest, TheMusicQuickensAsTheTimeRunsDownAndTheTimeOutLosesWithoutARevival) {
    StartRace(360);
    Step(2);
    // The pitch follows the time left: 1.2 with all 360 s to go, 1.4 with half of them gone.
    // Setting the countdown directly saves playing through three minutes, and the event picks the
    // new value up within two steps.
    EXPECT_NEAR(race->currentMusicPitch, 1.2f, 0.01f);
    hud().countdownTimer->SetCountdown(180);
    Step(2);
    EXPECT_NEAR(race->currentMusicPitch, 1.4f, 0.01f);

    hud().countdownTimer->SetCountdown(0.1f);
    ASSERT_TRUE(ReadThrough()) << "the word that the time is up";
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }, 5s));
    EXPECT_FALSE(game().canReviveWhenGameOver);
    // Read after the game over and compared exactly, as even a small drift over the next ten steps
    // would mean that it still follows the clock.
    const float pitch = race->currentMusicPitch;
    Step(10);
    EXPECT_EQ(race->currentMusicPitch, pitch) << "the race's pitch stops following a clock that has run out";
}

TEST_F(RayaRaceTest, ARevivalTakesTheClockUpWhereItStopped) {
    StartRace(60);
    RunFor(2s);
    ASSERT_TRUE(LoseAndRevive());
    // Taken before the run is back in Started, while the clock should still stand. The 0.3 s
    // covers the steps up to the comparison, and the last check makes sure that the clock has not
    // simply stayed stopped.
    const float left = Countdown();
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    Step(2);
    EXPECT_NEAR(Countdown(), left, 0.3f);
    RunFor(1s);
    EXPECT_LT(Countdown(), left - 0.5f) << "and runs on";
}

}  // namespace
}  // namespace kova
