#include "game/data/run/GameManager.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/events/story/world2/WalkerWakes.h"
#include "game/level/switching/Door.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// Dunmo at the cradle's controls, Tavro beside him with a walker to take him through the side door, and the
/// walker dormant in its cradle ten units north.
class WalkerWakesTest : public StoryTest {
public:
    WalkerWakesTest() : StoryTest("TestEnemyRoom") {
        SpawnHero(CharacterId::Dunmo);
        tavro = SpawnHero(CharacterId::Tavro, {2, 0, 0});
        robot = Place("Enemies/CodeAssaultWalker", {0, 1.6f, 10})->Get<EnemyCodeAssaultWalker>();
        robot->activateOnStart = false;
        door = Place("Kit/SlidingDoor", {8, 0, 4}, Euler(0, 90, 0))->GetInChildren<GenericDoor>();
        door->playDoorOpenEvent = false;
        walker = WalkerFor(tavro);
        Step(4);
    }

    Ref<PlayerEntity> tavro;
    Ref<EnemyCodeAssaultWalker> robot;
    Ref<GenericDoor> door;
    Ref<NPCPlayerBehaviour_Seek> walker;
};

// It stands, walks to its mark and turns on the door; Tavro runs for it, and the level is won with the controls
// still locked and the walker never let loose.
TEST_F(WalkerWakesTest, TheWalkerStridesOutTavroBoltsAndTheLevelIsWonLocked) {
    const auto mark = Point({0, 0, 6});
    const auto escape = Point({14, 0, 4});
    const auto wakes = Place<Event_World_2_Level_11_RobotActivated>({}, [&](auto& event) {
        event.npc_player = walker;
        event.door = door;
        event.screenShaker = Place<CameraShakeBehaviour>({});
        event.robot = robot;
        event.robotDestination = mark;
        event.playerEscapeDestination = escape;
    });
    EXPECT_FALSE(door->isOpened());
    wakes->PlayEvent();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (IsShown("ReadOn")) TapOn("ReadOn");
            return game().gameState() == GameState::Completed;
        },
        30s));
    EXPECT_TRUE(door->isOpened());
    EXPECT_LT(Length(Flat(robot->position() - mark->position())), 0.1f);
    EXPECT_FALSE(robot->isActivated());
    EXPECT_LT(Length(Flat(tavro->position() - escape->position())), 8);
    EXPECT_FALSE(hero->characterController->canControl);
}

// A droid left awake in the hangar can't finish off a squad that is held still for the scene.
TEST_F(WalkerWakesTest, TheSquadHeldForTheSceneCannotBeHurt) {
    const auto wakes = Place<Event_World_2_Level_11_RobotActivated>({}, [&](auto& event) {
        event.npc_player = walker;
        event.door = door;
        event.screenShaker = Place<CameraShakeBehaviour>({});
        event.robot = robot;
        event.robotDestination = Point({0, 0, 6});
        event.playerEscapeDestination = Point({14, 0, 4});
    });
    wakes->PlayEvent();
    Step();
    const int hp = hero->hp();
    hero->ApplyDamage(Damage{.amount = hp});
    Step();
    EXPECT_EQ(hero->hp(), hp);
    EXPECT_TRUE(tavro->infiniteHp);
}

}  // namespace
}  // namespace kova
