/*
 * Runs the scripts that hand the game from one hero to another and checks who can be selected, who
 * stays visible and who gets the dash suit. The fixture holds the waiting hero back at a spawner,
 * removed from the squad and inactive, so a test can see the event bring that hero in. Events are
 * played until their queue is dry, with dialogs read where they open.
 */
#include "engine/core/Time.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/modes/movie/MovieScripts.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// The middle movie missions in small: Tavro on the floor, Serrin waiting out of the squad at her spawner.
class MovieMissionTest : public StoryTest {
public:
    MovieMissionTest() {
        SpawnHero();
        serrinSpawner = Place<PlayerSpawner>({4, 0, 0}, [](PlayerSpawner& it) {
            it.characterId = CharacterId::Serrin;
            it.order = 3;
        });
        Step(2);
        serrin = serrinSpawner->playerEntity();
        squad().RemovePlayer(serrin);
        serrin->object().SetActive(false);
    }

    Ref<PlayerSpawner> serrinSpawner;
    Ref<PlayerEntity> serrin;
};

TEST_F(MovieMissionTest, TavroHoldsTheHammerMenForThreeSecondsThenSerrinTakesOver) {
    const auto hammer = Place("Enemies/CodeMercenary_Hammer", {0, 0, 8})->Get<GenericEnemy>();
    // Switched off beforehand, so the first wait below ends through the event and not at once. The
    // enabled flag then goes on for Tavro's 3 s, off while the next dialog is read, and on again
    // for Serrin.
    hammer->SetEnabled(false);
    const auto fights = Place<Event_MissionMovie_SerrinFights>({}, [&](Event_MissionMovie_SerrinFights& it) {
        it.cameraEnemy = &hammer->object();
        it.playerSpawner_Serrin = serrinSpawner;
        it.enemyHammer = {hammer};
    });
    fights->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([&] { return hammer->isEnabled(); }));
    const double start = Time::now();
    ASSERT_TRUE(RunUntil([&] { return !hammer->isEnabled(); }));
    EXPECT_NEAR(Time::now() - start, 3, 0.1) << "Tavro fights alone for 3 s";
    EXPECT_TRUE(serrin->object().isActive());

    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(hammer->isEnabled());
    EXPECT_EQ(squad().selectedPlayer(), serrin);
    EXPECT_FALSE(hero->object().isActive());
    // Tavro must be out of the selection too, not only out of sight.
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Tavro), nullptr);
}

TEST_F(MovieMissionTest, TheDashSuitIsGivenOnlyToTheFirstHeroWhoComesForIt) {
    // Emptying the slots first makes index 0 proof that the call equipped the suit. The order of
    // the two heroes matters: the suit goes to whoever asks first.
    serrin->playerActionController()->RemoveAllEquippedGadgets();
    Event_MissionMovie_SerrinDebut::InitializeSerrinGadgets(*serrin);
    EXPECT_EQ(serrin->playerActionController()->GetEquippedGadgetIndex(GadgetId::DashSuit), 0);

    actions().RemoveAllEquippedGadgets();
    Event_MissionMovie_TavroProceed::InitializeTavroGadgets(*hero);
    EXPECT_FALSE(actions().IsEquipped(GadgetId::DashSuit)) << "owned already: nobody else gets it";
}

TEST_F(MovieMissionTest, TheNextHeroTakesOverAndTheOneBeforeStaysInSight) {
    const auto nextSpawner = Place<PlayerSpawner>({-4, 0, 0}, [](PlayerSpawner& it) {
        // Dunmo fills the field named for Tavro, so the last check on Tavro can only concern the
        // hero being replaced.
        it.characterId = CharacterId::Dunmo;
        it.order = 4;
    });
    Step(2);
    const Ref<PlayerEntity> next = nextSpawner->playerEntity();
    squad().RemovePlayer(next);
    next->object().SetActive(false);
    const Ref<SceneObject> mark = Point({0, 0, 10});
    Place<Event_MissionMovie_TavroProceed>({}, [&](Event_MissionMovie_TavroProceed& it) {
        it.moveTavroHere = mark;
        it.playerSpawner_Tavro = nextSpawner;
    })->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().selectedPlayer(), next);
    EXPECT_TRUE(IsNear(next, mark));
    // Unlike the hammer fight, this handover leaves the earlier hero active while still taking him
    // out of the selection.
    EXPECT_TRUE(hero->object().isActive());
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Tavro), nullptr);
}

}  // namespace
}  // namespace kova
