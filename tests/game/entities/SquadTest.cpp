/*
 * Checks how the members of a squad share one set of controls, and what hurts, deaths, revivals,
 * hazards and swaps do to them. The fixture puts a first hero into the squad; SpawnHero adds
 * further members, while PlaceStranger makes a body that the test must add or swap in itself.
 * `hero` stays that first one whoever is selected, and feet(), movement() and actions() go on
 * reading it. Tests on another member therefore ask that member directly.
 */
#include "game/data/save/GameDataManager.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/triggers/Checkpoint.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using enum CharacterId;

class SquadTest : public HeroTest {
protected:
    // Without arguments this gives Tavro at order 0, which the tests on lookup and on taken places
    // count on.
    SquadTest() { SpawnHero(); }

    /// A body that is in no squad yet.
    Ref<PlayerEntity> PlaceStranger() { return Place("Players/Prefabs/PlayerSulo", {9, 1, 9})->Get<PlayerEntity>(); }
};

TEST_F(SquadTest, AHurtTakesTheControlsForAMoment) {
    // The stick stays pushed throughout, so the hero walks on by himself as soon as the hurt lets
    // go of the controls.
    PushStick({1, 0});
    RunFor(0.3s);
    hero->ApplyDamage({3});
    const Vec3 struck = feet();
    RunFor(0.25s);
    EXPECT_THAT(feet(), IsNear(struck));
    EXPECT_FALSE(actions().isEnabled());
    // The total counts the hp really lost: a hit of 3 takes 2.
    EXPECT_EQ(game().playerDamageTotal, 2);

    RunFor(0.3s);
    EXPECT_GT(feet().x, struck.x + 0.5f);
    EXPECT_TRUE(actions().isEnabled());
}

TEST_F(SquadTest, AnyDeathLosesTheLevelAndARevivalBringsBackTheDead) {
    const Ref<PlayerEntity> mate = SpawnHero(Dunmo, {4, 0, 0});
    hero->ApplyDamage({2});
    mate->ApplyDamage({2});
    // Moved away from where he was spawned, so that his return to {4, 0, 0} shows he revives at
    // his start and not where he died.
    mate->object().Move({0, 0, 5});
    mate->Kill();
    EXPECT_EQ(game().gameState(), GameState::GameOver);

    RunFor(1s);
    // A hit after the level is lost must not count. The hero keeps the loss of 1 from his first
    // hit, while only the dead mate is refilled.
    hero->ApplyDamage({99});
    game().RevivePlayersAndContinueGame();
    RunFor(1s);
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
    EXPECT_EQ(mate->hp(), mate->hpMax);
    EXPECT_THAT(mate->position(), IsNear({4, kCenterHeight, 0}, 0.02f));
    EXPECT_TRUE(mate->object().isActive() && mate->characterController->canMove);
    // The mate can move again but has no actions, since the hero is the one selected.
    EXPECT_FALSE(mate->actionController->isEnabled());
}

TEST_F(SquadTest, ARevivedHeroIsSparedAsAfterAHurtOncePlayGoesOn) {
    hero->ApplyDamage({99});
    game().RevivePlayersAndContinueGame();
    // The sparing is measured from the moment play goes on, so the test waits for both the state
    // and the active body.
    ASSERT_TRUE(RunUntil([&] { return game().gameState() == GameState::Started && hero->object().isActive(); }));

    hero->ApplyDamage({3});
    EXPECT_EQ(hero->hp(), hero->hpMax);
    EXPECT_FALSE(hero->isHurt());

    RunFor(Duration(hero->damageDuration) + 0.1s);
    hero->ApplyDamage({3});
    EXPECT_EQ(hero->hp(), hero->hpMax - 2);
}

TEST_F(SquadTest, AHazardSendsTheHeroBackToTheLastCheckpointAtACost) {
    const auto checkpoint = PlaceZone({3, 1, 0}, {1, 2, 4})->Add<Checkpoint>();
    // The checkpoint is its own spawn point, so a respawn must end at x = 3 although the hero had
    // walked on to 6.
    checkpoint->spawnPoint = checkpoint->object();
    ASSERT_TRUE(WalkTo({6, 0, 0}));

    // The first round costs exactly 2 hp and the second takes the rest. Even the deadly one leaves
    // the game running while the hero is away; it is lost only when he is back.
    for (const int damage : {2, 99}) {
        hero->Vanish();
        squad().RespawnPlayer(hero, damage);
        RunFor(1.4s);
        EXPECT_FALSE(hero->object().isActive());
        EXPECT_EQ(game().gameState(), GameState::Started);
        RunFor(1.2s);
        EXPECT_NEAR(feet().x, 3, 0.01f);
        EXPECT_EQ(hero->hp(), std::max(0, hero->hpMax - damage));
    }
    EXPECT_EQ(game().gameState(), GameState::GameOver);
}

TEST_F(SquadTest, OnlyTheSelectedMemberObeysAndIsFollowed) {
    const Ref<PlayerEntity> mate = SpawnHero(Pirel, {0, 0, 4});
    PushStick({1, 0});
    RunFor(0.5s);
    EXPECT_EQ(mate->position().x, 0);

    // The stick isn't touched across the switch: the mate takes over the same push and the hero
    // comes to rest.
    squad().SwitchNextControllableCharacter();
    const float leftAt = feet().x;
    RunFor(1s);
    EXPECT_NEAR(feet().x, leftAt, 0.5f);
    EXPECT_GT(mate->position().x, 5);
    EXPECT_EQ(camera().target, &mate->object());
    EXPECT_FALSE(actions().isEnabled());
}

TEST_F(SquadTest, TheSelectionStaysAsOthersComeAndGo) {
    const Ref<PlayerEntity> second = SpawnHero(Dunmo), third = SpawnHero(Serrin), first = PlaceStranger();
    squad().SwitchPlayer(Serrin);
    // The selection follows the member and not the index. Serrin is at 2, moves to 3 when a body
    // of order -1 joins in front, and is back at 2 once the hero leaves.
    squad().AddPlayer(first, -1);
    EXPECT_EQ(squad().selectedPlayer(), third);
    squad().RemovePlayer(hero);
    EXPECT_EQ(squad().selectedPlayer(), third);

    squad().RemovePlayer(third);
    EXPECT_EQ(squad().selectedPlayer(), second);
    EXPECT_THAT(squad().players(), testing::ElementsAre(first, second));
    // A member who has left can still be looked up by id, but no longer as one to select.
    EXPECT_EQ(squad().GetPlayer(Tavro), hero);
    EXPECT_FALSE(squad().GetSelectablePlayer(Tavro));
}

TEST_F(SquadTest, BadRequestsLeaveTheSquadAsItWas) {
    const Ref<PlayerEntity> stranger = PlaceStranger();
    // The squad has a single member, so 0 is the only index within it.
    squad().SwitchPlayer(1);
    ExpectError("outside the squad");
    squad().SwitchPlayer(stranger);
    ExpectError("outside the squad");
    squad().AddPlayer(stranger, 0);
    ExpectError("is taken");

    Place<PlayerSpawner>({}, [](PlayerSpawner& it) {
        // A spawner without a template must log its error and must not raise the event.
        it.PlayerSpawnedEvent.Subscribe([] { ADD_FAILURE() << "There is nobody to announce."; });
    });
    ExpectError("no template");

    EXPECT_THAT(squad().players(), testing::ElementsAre(hero));
    EXPECT_TRUE(movement().canControl);
}

TEST_F(SquadTest, ASwappedInBodyTakesOverThePlaceAndTheWayBackToTheStart) {
    ASSERT_TRUE(WalkTo({5, 0, 0}));
    hero->SetHp(2);
    const Ref<PlayerEntity> disguise = PlaceStranger();
    squad().SwapEntity(hero, disguise, true);
    EXPECT_FALSE(hero->object().isActive());
    EXPECT_EQ(disguise->hp(), 2);
    ASSERT_TRUE(WalkTo({5, 0, 3}, 1s));

    squad().SwapEntity(disguise, hero, true);
    EXPECT_THAT(feet(), IsNear({5, 0, 3}, 0.6f));
    // The disguise was placed at {9, 1, 9}, yet the start handed back is the hero's own.
    EXPECT_THAT(Flat(hero->startPosition()), IsNear(kZero));
}

TEST_F(SquadTest, EveryHeroComesWithItsSavedStatsAndAModel) {
    for (const CharacterId id : EnumValues<CharacterId>()) {
        if (id == Undefined) continue;
        SCOPED_TRACE(EnumName(id));
        const auto stats = GameDataManager::gameData()->GetPlayerStatsData(id);
        // The stats are written before the spawn, because the new hero takes them over as he is
        // made.
        stats->hpMax = 11;
        stats->weaponLevel = 3;

        const Ref<PlayerEntity> player = SpawnHero(id);
        EXPECT_EQ(player->characterId, id);
        EXPECT_EQ(player->hp(), 11);
        EXPECT_EQ(player->actionController->equippedWeapon->level, 3);
        EXPECT_TRUE(player->mainRenderer && player->playerAnimatorController()->animator);
        EXPECT_TRUE(GameDataManager::gameData()->IsCharacterDebuted(id));
        squad().RemovePlayer(player);
    }
}

TEST_F(SquadTest, ACostumeThatIsMissingFallsBackToTheDefault) {
    int order = 0;
    for (const auto& [asked, worn] : {std::pair{"Tavro_Alt", "Tavro_Alt"}, {"Tuxedo", "Tavro_Default"}}) {
        // Orders 1 and 2 are used, as the fixture's hero holds 0.
        const auto player = PlayerSpawner::SpawnPlayer(Tavro, kUp, kIdentity, {.order = ++order, .costumeName = asked});
        Step(2);
        EXPECT_EQ(player->playerCostumeController->selectedPlayerModel()->object().name(), worn);
        // Just one model may be left, so a costume replaces the earlier model and isn't added to
        // it.
        EXPECT_EQ(player->GetAllInChildren<PlayerModel>().size(), 1u);
    }
    ExpectError("Tuxedo");
}

}  // namespace
}  // namespace kova
