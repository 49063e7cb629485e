/*
 * Plays two scripted walker entrances and checks who has control at each stage. The base fixture
 * supplies a hero and a switched-off walker; each test wires that walker into an event, plays it
 * and runs the game forward. During the entrance the walker's object is active while its behaviour
 * stays disabled and the hero's controls are locked; the hand-over reverses both. The boss tests
 * go on from there to the end of the fight and the win.
 */
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/events/story/world2/WalkerFights.h"
#include "game/ui/hud/Banners.h"
#include "support/game/HudTest.h"

namespace kova {
namespace {

constexpr Vec3 kLanding{0, 1.6f, 8};

/// Dunmo on an empty floor, and a walker placed where it is to appear, still switched off.
class WalkerFightTest : public HudTest {
public:
    WalkerFightTest() : HudTest("TestEnemyRoom") {
        SpawnHero(CharacterId::Dunmo);
        walker = Place("Enemies/CodeAssaultWalker", kLanding)->Get<EnemyCodeAssaultWalker>();
        // Switched off before the first step, so the walker has no active frame ahead of the
        // event.
        walker->object().SetActive(false);
        Step();
    }

    bool ControlsAreLocked() const { return !hero->characterController->canControl; }

    Ref<EnemyCodeAssaultWalker> walker;
};

TEST_F(WalkerFightTest, TheWalkerDropsOntoItsMarkAndTheFightIsHandedBack) {
    const auto mark = SceneObject::Create("Mark");
    mark->SetPosition({3, 0, 8});
    const auto effect = SceneObject::Create("Dust");
    effect->SetActive(false);
    const auto drop = Place<Event_World_2_Level_12_RobotAppeared>({}, [&](auto& event) {
        event.robot = walker;
        event.robotLandedFocusPoint = mark;
        // The mark lies 3 units to the side of kLanding, so the checks below can tell the walker's
        // resting place from the effect's.
        event.robotLandedPoint = mark;
        event.robotStandbyPositionOffset = {0, 12, 0};
        event.robotLandingDuration = 1;
        event.robotLandedEffect = effect;
    });
    drop->PlayEvent();
    RunFor(0.5s);
    EXPECT_TRUE(ControlsAreLocked());
    EXPECT_TRUE(walker->object().isActiveInScene());
    EXPECT_FALSE(walker->isEnabled());
    // Half a second into a drop of one second from 12 units up, the walker must still be above 1.6
    // + 3 = 4.6.
    EXPECT_GT(walker->position().y, kLanding.y + 3);

    ASSERT_TRUE(QueueRunsDry());
    EXPECT_FALSE(ControlsAreLocked());
    EXPECT_TRUE(walker->isEnabled());
    EXPECT_LT(Length(walker->position() - kLanding), 0.3f);
    EXPECT_TRUE(effect->isActiveInScene());
    EXPECT_LT(Length(Flat(effect->position() - mark->position())), 0.01f);
}

class WalkerBossTest : public WalkerFightTest {
public:
    Ref<Event_World_2_Level_13_RobotAppeared> PlayBoss() {
        // Kept in the fixture because the test waits for this view to open after the event has
        // started.
        warning = Place("Bosses/WarningView")->Get<WarningViewController>();
        const auto boss = Place<Event_World_2_Level_13_RobotAppeared>({}, [&](auto& event) {
            event.robot = walker;
            event.screenShaker = Place<CameraShakeBehaviour>();
            event.bossWarningViewController = warning;
        });
        boss->PlayEvent();
        return boss;
    }

    Ref<WarningViewController> warning;
};

// The fight is the player's from the release on, and the script waits for the walker however long it takes; once it
// is down the closing words play and the level is won.
TEST_F(WalkerBossTest, TheLevelIsWonOnlyAfterTheWalkerIsDestroyed) {
    PlayBoss();
    ASSERT_TRUE(Opens(warning));
    EXPECT_TRUE(walker->object().isActiveInScene());
    EXPECT_FALSE(walker->isEnabled());
    EXPECT_TRUE(ControlsAreLocked());
    ASSERT_TRUE(RunReading([&] { return walker->isEnabled() && !ControlsAreLocked(); }));
    // Five idle seconds with the walker alive show that the script is still waiting on it.
    RunFor(5s);
    EXPECT_EQ(game().gameState(), GameState::Started);
    EXPECT_TRUE(events().isProcessingEvent());

    walker->Kill();
    ASSERT_TRUE(RunReading([&] { return game().gameState() == GameState::Completed; }));
    EXPECT_TRUE(hero->infiniteHp);
}

// A walker whose object is gone altogether ends the wait as well.
TEST_F(WalkerBossTest, AWalkerThatNoLongerExistsEndsTheFight) {
    PlayBoss();
    ASSERT_TRUE(RunReading([&] { return walker->isEnabled() && !ControlsAreLocked(); }));
    // From here on only the game state is polled, since the walker's object is gone.
    walker->object().Destroy();
    ASSERT_TRUE(RunReading([&] { return game().gameState() == GameState::Completed; }));
}

}  // namespace
}  // namespace kova
