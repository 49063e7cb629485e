/*
 * Checks the pieces of the CNY mission one by one: oranges falling into a carried box, the count
 * of full boxes, lanterns and the reports sent about a run. The fixture places a hero in a test
 * scene, and the tests let physics or the stick bring things into contact with that hero.
 * Completion callbacks come about a second late, so the timed tests look once shortly before and
 * once shortly after that moment.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Halo.h"
#include "game/data/run/GameManager.h"
#include "game/modes/cny/CNYLED.h"
#include "game/modes/cny/CNYLevelManager.h"
#include "game/modes/cny/Oranges.h"
#include "providers/analytics/LocalAnalytics.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

class CNYMissionTest : public StoryTest {
public:
    CNYMissionTest() { SpawnHero(); }

    /// A box that the hero carries, as the grab handler hangs it under its carrier.
    Ref<GrabbableOrangeBox> CarriedBox() {
        // The callback is subscribed while the box is being set up, so filledCalls can't miss an
        // early call.
        const auto box = Place<GrabbableOrangeBox>({}, [this](GrabbableOrangeBox& it) {
            it.onCollectedAllOranges.Subscribe(hero, [this] { ++filledCalls; });
        });
        box->object().Add<BoxCollider>([](BoxCollider& it) { it.SetSize({1, 0.5f, 1}); });
        // Parenting comes before the local position, which then means two units above the hero.
        // Oranges dropped from higher up meet the box first.
        box->object().SetParent(&hero->object(), KeepPose::Local);
        box->object().SetLocalPosition({0, 2, 0});
        return box;
    }

    /// An orange dropped from just above `position`.
    Ref<CNYOrange> DropOrange(Vec3 position) {
        const auto orange = PlaceZone(position, {0.5f, 0.5f, 0.5f}, ProjectConstants::Layers::PICKUP)->Add<CNYOrange>();
        // The body makes the orange fall; until it is added the zone just hangs in the air.
        orange->object().Add<RigidBody>();
        return orange;
    }

    int filledCalls = 0;
};

TEST_F(CNYMissionTest, FiveOrangesFillACarriedBoxAndASixthIsLostUncounted) {
    const auto box = CarriedBox();
    for (int i = 0; i < 5; ++i) {
        const auto orange = DropOrange(hero->position() + Vec3{0, 4, 0});
        // Each orange has to be gone before the next one drops, so a miss is reported with its
        // number.
        ASSERT_TRUE(RunUntil([&] { return !orange; }, 3s)) << "orange " << i + 1;
    }
    EXPECT_EQ(box->collectedOrangeCount, 5);
    EXPECT_TRUE(box->IsFull());
    // The call comes between 0.8 and 1.2 seconds after the box fills up, so the box counts as full
    // well before anyone is told.
    RunFor(0.8s);
    EXPECT_EQ(filledCalls, 0);
    RunFor(0.4s);
    EXPECT_EQ(filledCalls, 1);

    const auto sixth = DropOrange(hero->position() + Vec3{0, 4, 0});
    // A full box still destroys what falls in, but neither the count nor the callback moves again.
    ASSERT_TRUE(RunUntil([&] { return !sixth; }, 3s));
    EXPECT_EQ(box->collectedOrangeCount, 5);
    RunFor(1.5s);
    EXPECT_EQ(filledCalls, 1);
}

TEST_F(CNYMissionTest, AnOrangeIsLostOnTheGroundOrOnAHeroWithoutABoxButPassesThroughZones) {
    const auto onGround = DropOrange({4, 1, 0});
    const auto onHero = DropOrange(hero->position() + Vec3{0, 3, 0});
    // This zone lies between the third orange's start at height 4 and the ground, so the orange
    // has to cross it.
    PlaceZone({-4, 2, 0}, {2, 2, 2});
    const auto throughZone = DropOrange({-4, 4, 0});
    ASSERT_TRUE(RunUntil([&] { return !onGround && !onHero; }, 3s));
    EXPECT_TRUE(RunUntil([&] { return throughZone->position().y < 1.2f; }, 3s)) << "a zone doesn't stop it";
    EXPECT_TRUE(RunUntil([&] { return !throughZone; }, 3s)) << "but the ground under it does";
}

TEST_F(CNYMissionTest, TheBoxManagerCallsOnceEveryBoxIsFull) {
    int calls = 0;
    const auto boxes = Place<OrangeBoxManager>({}, [&](OrangeBoxManager& it) {
        it.totalOrangeBoxCount = 3;
        it.onFilledAllBoxes.Subscribe(hero, [&] { ++calls; });
    });
    // Two of three boxes are full: waiting longer than the delay proves that the count, not the
    // time, holds the call back.
    boxes->SetFilledBoxCount(2);
    RunFor(1.5s);
    EXPECT_EQ(calls, 0);
    boxes->AddFilledBox();
    RunFor(0.8s);
    EXPECT_EQ(calls, 0);
    RunFor(0.4s);
    EXPECT_EQ(calls, 1);
}

TEST_F(CNYMissionTest, ALanternTellsEverySwitchAndKeepsItsBurstWhenPutOut) {
    int switches = 0;
    const auto lamp = PlaceZone({0, 1, 3}, {2, 2, 2})->Add<CNYLED>([&](CNYLED& it) {
        it.deco = it.object().Add<Halo>();
        it.glows = {SceneObject::Create("Glow")};
        it.lightOnEffects = SceneObject::Create("Burst");
        // The burst starts switched off, so finding it active at the end shows that lighting the
        // lantern turned it on.
        it.lightOnEffects->SetActive(false);
        it.lightsUpEvent.Subscribe(hero, [&] { ++switches; });
    });
    // The hero walks into the lantern; touching it is what lights it.
    PushStick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return lamp->isOn(); }, 4s));
    ReleaseStick();
    Step(10);
    EXPECT_EQ(switches, 1) << "a lit lantern touched again does nothing";

    lamp->SetIsOn(false);
    // The event fires for going out as well as for lighting up.
    EXPECT_EQ(switches, 2);
    EXPECT_FALSE(lamp->glows[0]->isActive());
    EXPECT_TRUE(lamp->lightOnEffects->isActive());
}

TEST_F(CNYMissionTest, TheRunIsReportedUnderBothNamesAndARevivalIsNoFreshStart) {
    struct Listener : LocalAnalytics {
        void SendEvent(std::string_view name, const Value& parameters) override {
            names.emplace_back(name);
            // The two reports of one outcome spell the parameter differently, so whichever
            // spelling is present gets read.
            revivals.push_back(parameters["revivalCount"].isNull() ? parameters["revival_count"].AsInt()
                                                                   : parameters["revivalCount"].AsInt());
        }
        std::vector<std::string> names;
        std::vector<int> revivals;
    };
    // The listener has to be in place before the level manager exists, so that no report escapes
    // it.
    const Listener& reported = AnalyticsService::Install<Listener>();
    Place<CNYLevelManager>();
    Step(2);
    ASSERT_TRUE(LoseAndRevive());
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    game().WinGame(false);
    Step(2);
    EXPECT_THAT(reported.names, ElementsAre("Level Failed - CNYSpecial", "level_failed_cny_special",
                                            "Level Completed - CNYSpecial", "level_completed_cny_special"));
    // Each outcome is sent twice. The loss counts 0 revivals and the win 1, and the revival itself
    // adds no report, since the names above leave no room for one.
    EXPECT_THAT(reported.revivals, ElementsAre(0, 0, 1, 1));
}

}  // namespace
}  // namespace kova
