#include "engine/navigation/Navigation.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/story/world2/Reunions.h"
#include "support/game/HudTest.h"

namespace kova {
namespace {

/// Dunmo and Pirel at the foot of the floor, Tavro in his cab 16 units north, with a walker waiting to bring him.
class ReunionTest : public HudTest {
public:
    ReunionTest() : HudTest("TestEnemyRoom") {
        SpawnHero(CharacterId::Dunmo);
        pirel = SpawnHero(CharacterId::Pirel, {2, 0, 0});
        const auto spawner = Place<PlayerSpawner>({0, 0, 16}, [](PlayerSpawner& spawner) {
            spawner.characterId = CharacterId::Tavro;
            spawner.order = 2;
        });
        walker = Place("Kit/SquadMate", {20, 0, 20})->Get<NPCPlayerBehaviour_Seek>();
        walker->agentPlayerSpawner = spawner;
        walker->activateOnStart = true;
        walker->attachToAgent = false;
        Step(4);
        tavro = spawner->playerEntity();
    }

    void Wall(Vec3 min, Vec3 max) {
        PlaceBlock(min, WithY(max, 3), ProjectConstants::Layers::WALL);
        Navigation::current()->Rebuild();
    }

    /// Plays the reunion, reading each dialog through, and says whether the level was won.
    [[nodiscard]] bool PlayReunion() {
        const auto reunion = Place<Event_World_2_Level_7_TavroDunmoPirelReunion>({}, [&](auto& event) {
            event.entity_Pirel = pirel;
            event.tavroNPC = walker;
        });
        reunion->PlayEvent();
        Vec3 last = tavro->position();
        return RunUntil(
            [&] {
                if (IsShown("ReadOn")) TapOn("ReadOn");
                longestStride = std::max(longestStride, Length(tavro->position() - last));
                last = tavro->position();
                return game().gameState() == GameState::Completed;
            },
            60s);
    }

    float FlatDistance() const { return Length(Flat(tavro->position() - hero->position())); }

    float longestStride = 0;  ///< Tavro's longest move in one frame of the reunion.
    Ref<PlayerEntity> pirel;
    Ref<PlayerEntity> tavro;
    Ref<NPCPlayerBehaviour_Seek> walker;
};

TEST_F(ReunionTest, TavroWaitsOutOfTheSquadThenWalksOverAndTheLevelIsWon) {
    EXPECT_EQ(squad().players().size(), 2);
    EXPECT_GT(FlatDistance(), 14);
    ASSERT_TRUE(PlayReunion());
    EXPECT_LT(FlatDistance(), 3);
    EXPECT_LT(longestStride, 2);
}

// A Tavro who can't get through is brought to them once he has stood still a while, and the reunion still ends.
TEST_F(ReunionTest, ATavroWalledInIsPutBesideThePlayer) {
    Wall({-4, 0, 12}, {4, 0, 13});
    Wall({-4, 0, 19}, {4, 0, 20});
    Wall({-5, 0, 12}, {-4, 0, 20});
    Wall({4, 0, 12}, {5, 0, 20});
    ASSERT_TRUE(PlayReunion());
    EXPECT_LT(FlatDistance(), 3);
    EXPECT_GT(longestStride, 5);
}

// Only the ground plane counts: Dunmo up on a block is reached by a Tavro at its foot.
TEST_F(ReunionTest, ATavroBelowALedgeHasArrived) {
    PlaceBlock({-1.5f, 0, -1.5f}, {1.5f, 3, 1.5f});
    hero->object().SetPosition({0, 3 + kCenterHeight, 0});
    pirel->object().SetPosition({4, kCenterHeight, 0});
    Navigation::current()->Rebuild();
    Step(10);
    ASSERT_TRUE(PlayReunion());
    EXPECT_LT(FlatDistance(), 3);
    EXPECT_LT(tavro->position().y, 2);
    EXPECT_LT(longestStride, 2);
}

}  // namespace
}  // namespace kova
