#include "engine/navigation/Navigation.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/events/story/world2/Capture.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// Pirel alone at the plaza's south edge, with a walker to take him over, and an assault walker hanging inactive
/// twelve units up over the plaza's far side.
class CaptureTest : public StoryTest {
public:
    CaptureTest() : StoryTest("TestEnemyRoom") {
        SpawnHero(CharacterId::Pirel);
        robot = Place("Enemies/CodeAssaultWalker", {0, 14, 14})->Get<EnemyCodeAssaultWalker>();
        robot->activateOnStart = false;
        robot->object().SetActive(false);
        walker = WalkerFor(hero);
        Step(4);
    }

    void Wall(Vec3 min, Vec3 max) {
        PlaceBlock(min, WithY(max, 3), ProjectConstants::Layers::WALL);
        Navigation::current()->Rebuild();
    }

    bool IsStartled() const {
        return std::ranges::any_of(hero->object().children(), [](const Ref<SceneObject>& child) {
            return child->isActive() && child->name().find("Exclamation") != std::string::npos;
        });
    }

    bool ThrustersLit() const {
        return std::ranges::all_of(robot->thrusters, [](const Ref<ParticleSystem>& jet) { return jet->isPlaying(); });
    }

    /// Plays the encounter, reading its dialog, and says whether the level was won. Notes whether the walker was seen
    /// coming down on lit thrusters, and whether it was already there when Pirel was startled.
    [[nodiscard]] bool PlayEncounter(float shockedDelay = 0.7f) {
        const auto encounter = Place<Event_World_2_Level_15_UnexpectedEncounter>({}, [&](auto& event) {
            event.npc_Pirel = walker;
            event.pirelDestination = plaza;
            event.pirelShockedDelay = shockedDelay;
            event.robot = robot;
            event.robotDestination = landing;
        });
        encounter->PlayEvent();
        return RunReading(
            [&] {
                const bool descending = robot->object().isActive() && robot->position().y > landing->position().y + 1;
                if (descending && ThrustersLit()) litOnTheWay = true;
                if (!startledAt && IsStartled()) {
                    startledAt = robot->position();
                }
                return game().gameState() == GameState::Completed;
            },
            60s);
    }

    Ref<EnemyCodeAssaultWalker> robot;
    Ref<NPCPlayerBehaviour_Seek> walker;
    Ref<SceneObject> plaza = Point({0, 0, 8});
    Ref<SceneObject> landing = Point({0, 1.6f - kCenterHeight, 13});  ///< Where the walker's middle stands.
    bool litOnTheWay = false;
    std::optional<Vec3> startledAt;
};

// Pirel walks to the plaza, the walker drops in on its jets in front of him, and the level is won with him still held.
TEST_F(CaptureTest, PirelWalksOutTheWalkerComesDownAndTheLevelIsWon) {
    ASSERT_TRUE(PlayEncounter());
    EXPECT_LT(Length(Flat(hero->position() - plaza->position())), 2.5f);
    EXPECT_LT(Length(robot->position() - landing->position()), 0.1f);
    EXPECT_TRUE(litOnTheWay) << "the jets burn on the way down";
    EXPECT_FALSE(ThrustersLit()) << "and go out once it stands";
    EXPECT_FALSE(robot->isActivated());
    EXPECT_TRUE(hero->infiniteHp);
    ASSERT_TRUE(startledAt);
    EXPECT_GT(startledAt->y, landing->position().y + 0.5f) << "he is startled while it is still coming down";
}

// Pirel walled in short of the plaza is put there once he has stood still a while, and the encounter still ends.
TEST_F(CaptureTest, APirelWhoseWalkIsCutShortIsStillCaught) {
    Wall({-4, 0, 3}, {4, 0, 4});
    Wall({-5, 0, -3}, {-4, 0, 4});
    Wall({4, 0, -3}, {5, 0, 4});
    Wall({-4, 0, -4}, {4, 0, -3});
    ASSERT_TRUE(PlayEncounter());
    EXPECT_LT(Length(Flat(hero->position() - plaza->position())), 2.5f);
    EXPECT_LT(Length(robot->position() - landing->position()), 0.1f);
}

// A startle that comes after the walker's move goes on without waiting for it a second time.
TEST_F(CaptureTest, ALateStartleStillEnds) {
    ASSERT_TRUE(PlayEncounter(1.6f));
    EXPECT_LT(Length(robot->position() - landing->position()), 0.1f);
    ASSERT_TRUE(startledAt);
    EXPECT_LT(Length(*startledAt - landing->position()), 0.1f);
}

}  // namespace
}  // namespace kova
