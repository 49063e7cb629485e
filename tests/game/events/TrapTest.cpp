#include "engine/navigation/Navigation.h"
#include "game/data/run/GameManager.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/events/story/world2/Traps.h"
#include "game/level/movers/MovingPlatform.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// The squad on the near bank, the bridge off, the trap's point 14 units ahead, and a Vulk figure not yet shown.
class TrapTest : public StoryTest {
public:
    TrapTest() : StoryTest("TestEnemyRoom") {
        SpawnHero(CharacterId::Tavro);
        dunmo = SpawnHero(CharacterId::Dunmo, {2, 0, 0});
        pirel = SpawnHero(CharacterId::Pirel, {-2, 0, 0});
        bridge = Place("Kit/EnergyBridge", {0, 0, 4})->Get<EnergyBridge>();
        vulk = SceneObject::Create("Vulk");
        vulk->SetPosition({0, 0, 18});
        vulk->SetActive(false);
        destination = SceneObject::Create("Trap");
        destination->SetPosition({0, 0, 14});
        ambush = Place<EnemyWavesSpawner>({0, 0, 14});
        Step(4);
    }

    Ref<Event_World_2_Level_9_Trap> Trap() {
        return Place<Event_World_2_Level_9_Trap>({}, [&](Event_World_2_Level_9_Trap& trap) {
            trap.energyBridge = bridge;
            trap.energyBridgeFocusPoint = bridge->object();
            trap.npc_Tavro = WalkerFor(hero);
            trap.npc_Dunmo = WalkerFor(dunmo);
            trap.npc_Pirel = WalkerFor(pirel);
            trap.trapDestination = destination;
            trap.npc_Vulk = vulk;
            trap.enemyAmbushSpawner = ambush;
        });
    }

    /// Reads each dialog through, and says whether the level was won in time.
    [[nodiscard]] bool Won(Duration time = 60s) {
        return RunUntil(
            [&] {
                if (IsShown("ReadOn")) TapOn("ReadOn");
                return game().gameState() == GameState::Completed;
            },
            time);
    }

    Ref<PlayerEntity> dunmo;
    Ref<PlayerEntity> pirel;
    Ref<EnergyBridge> bridge;
    Ref<SceneObject> vulk;
    Ref<SceneObject> destination;
    Ref<EnemyWavesSpawner> ambush;
};

// Nothing happens until the bridge comes on, however long that takes; then the squad walks into the ambush.
TEST_F(TrapTest, WaitsForTheBridgeThenWalksTheSquadIntoTheAmbush) {
    Trap()->PlayEvent();
    RunFor(5s);
    EXPECT_FALSE(vulk->isActive());
    EXPECT_TRUE(hero->playerCharacterController()->canControl);

    bridge->SetIsOn(true);
    Step();
    EXPECT_TRUE(vulk->isActive());
    ASSERT_TRUE(Won());
    EXPECT_TRUE(ambush->isTriggered());
    EXPECT_FALSE(pirel->object().isActive());
    EXPECT_LT(Length(Flat(hero->position() - destination->position())), 2);
}

// A bridge already on lets the script go on in the frame it starts.
TEST_F(TrapTest, ABridgeAlreadyOnGoesStraightOn) {
    bridge->SetIsOn(true);
    Step();
    Trap()->PlayEvent();
    Step();
    EXPECT_TRUE(vulk->isActive());
    ASSERT_TRUE(Won());
}

// A Tavro walled in on the near bank is put at the trap once he stands still, and the level is still won.
TEST_F(TrapTest, ATavroWhoCannotGetThroughIsPutAtTheTrap) {
    PlaceBlock({-1.5f, 0, 1}, {1.5f, 3, 1.5f}, ProjectConstants::Layers::WALL);
    PlaceBlock({-1.5f, 0, -1.5f}, {1.5f, 3, -1}, ProjectConstants::Layers::WALL);
    PlaceBlock({-1.5f, 0, -1}, {-1, 3, 1}, ProjectConstants::Layers::WALL);
    PlaceBlock({1, 0, -1}, {1.5f, 3, 1}, ProjectConstants::Layers::WALL);
    Navigation::current()->Rebuild();
    bridge->SetIsOn(true);
    Trap()->PlayEvent();
    ASSERT_TRUE(Won());
    EXPECT_LT(Length(Flat(hero->position() - destination->position())), 2);
}

}  // namespace
}  // namespace kova
