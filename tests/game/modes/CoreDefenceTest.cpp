/*
 * Checks the stages of the stadium defence: hordes that march on a core, the panels that show its
 * health, the mine search and the scripted scenes between them. The fixture brings in a strong
 * hero, and its helpers build cores, spawners and squad members by hand. Scripted events are wired
 * through their fields and started with PlayEvent; a small Calls script stands in as the next
 * event, so its counter tells when a stage has handed over. Spawned enemies, squad and camera are
 * shared state that the tests read after stepping the game.
 */
#include "engine/scene/Pool.h"
#include "engine/ui/Label.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/control/GameInput.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/modes/merdeka/CoreDefence.h"
#include "game/modes/merdeka/CoreDefenceEvents.h"
#include "game/modes/merdeka/FlagDefence.h"
#include "game/modes/merdeka/NPCDefenders.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using namespace MissionMerdeka2019;
using MissionMerdeka2018::EnemyHordeManager;
using MissionMerdeka2018::FlagEntity;
using MissionMerdeka2018::FlagStatsPanelController;

class CoreDefenceTest : public StoryTest {
public:
    CoreDefenceTest() : StoryTest("TestEnemyRoom") {
        SpawnHero();
        // The ceiling is raised first and the health then filled up to it, so the hero lasts
        // through long fights.
        hero->hpMax = 1000;
        hero->SetHp(1000);
    }

    // The zone is 2 high and is raised by 1, so `place` is the point on the ground under it. With
    // a defense of 0 the core gets no protection, and the Player tag puts it on the hero's side.
    Ref<FlagEntity> PlaceCore(Vec3 place, int hp = 100) {
        return PlaceZone(place + kUp, {1, 2, 1}, ProjectConstants::Layers::DEFAULT)->Add<FlagEntity>([hp](auto& it) {
            it.hpMax = hp;
            it.defense = 0;
            it.entityTag = EntityTag::Player;
        });
    }

    // Works for both kinds of horde, which share these fields. It is called while the component is
    // being set up, so the values are there before spawning begins. Equal ends for the interval
    // fix it at half a second and keep the tests predictable.
    template <class T>
    void SetUpHorde(T& it, Ref<Entity> target, IntRange burst, int cap) {
        it.attackTarget = target;
        it.spawnedEnemiesContainer = SceneObject::Create("Horde");
        it.enemySpawnInfoList = {{LoadTemplate<GenericEnemy>("Enemies/CodeDroid"), 1}};
        it.spawnCountRange = burst;
        it.spawnIntervalRange = {0.5f, 0.5f};
        it.maxAliveEnemyCount = cap;
    }

    /// Two groups of spawn points far apart: which one is in use shows in where the enemies come from.
    Ref<EnemySpawner> PlaceSpawner(Ref<Entity> target, IntRange burst, int cap) {
        std::vector<Ref<SceneObject>> groups;
        for (const float x : {-4.f, 4.f}) {
            const Ref<SceneObject> group = SceneObject::Create("Group");
            for (const float z : {6.f, 8.f}) Instantiate(Point({x, 0, z}), {.parent = group});
            groups.push_back(group);
        }
        return Place<EnemySpawner>({}, [&](EnemySpawner& it) {
            SetUpHorde(it, target, burst, cap);
            // The spawner begins with the first group, but has both as parents to draw from, so
            // the group in use may change when spawning starts.
            it.spawnPoints = groups[0]->children();
            it.spawnPointsParents = groups;
        });
    }

    Ref<EnemyHordeManager> PlaceHorde(Ref<Entity> target, Vec3 at, int cap) {
        return Place<EnemyHordeManager>({}, [&](EnemyHordeManager& it) {
            SetUpHorde(it, target, {2, 3}, cap);
            // A single point, so a horde's side can be told from its place.
            it.spawnPoints = {Point(at)};
        });
    }

    /// A character of the squad in its place in the squad's order, there at once or when a script spawns it.
    Ref<PlayerSpawner> PlaceCharacter(Vec3 place, CharacterId character, int order, bool spawnOnCreate = true) {
        return Place<PlayerSpawner>(place, [&](PlayerSpawner& it) {
            it.characterId = character;
            it.order = order;
            it.spawnOnCreate = spawnOnCreate;
        });
    }

    // Does nothing for an empty horde, so callers may use it every frame without checking.
    static void KillOne(EnemyHordeManager& horde) {
        if (!horde.spawnedEnemies.empty()) horde.spawnedEnemies.front()->Kill();
    }
};

/// A next event that counts its plays; it is gone once played.
struct Calls : GameScript {
    // The counter belongs to the test and outlives this script, so it can still be read once the
    // script is gone.
    int* count = nullptr;
    Routine Play() override {
        ++*count;
        co_return;
    }
};

TEST_F(CoreDefenceTest, TheCoreHordeComesFromOneGroupAndTurnsBackToTheCoreFromWhateverItChases) {
    const auto core = PlaceCore({0, 0, 14});
    const auto spawner = PlaceSpawner(core, {2, 3}, 2);
    spawner->enemyStartPosition = Point({0, 0, 12});
    spawner->StartSpawnEnemies();
    Step(2);
    ASSERT_EQ(spawner->spawnedEnemies.size(), 2);
    // Both enemies of the burst came from the same group. Which group is drawn isn't fixed, so the
    // expected side is worked out from the index.
    EXPECT_EQ(spawner->firstSpawnPointParent, spawner->lastSpawnPointParent);
    const float side = spawner->firstSpawnPointParent == 0 ? -4.f : 4.f;
    for (const auto& enemy : spawner->spawnedEnemies) {
        EXPECT_NEAR(enemy->position().x, side, 0.5f) << "from the group drawn, only";
        // The start position comes from enemyStartPosition at z 12, not from the spawn point at z
        // 6 or 8 where the enemy appeared.
        EXPECT_NEAR(enemy->startPosition.z, 12, 0.01f);
    }

    // Unlike the stadium's hordes, the hero standing right beside it doesn't keep it.
    const Ref<GenericEnemy> droid = spawner->spawnedEnemies.front();
    hero->object().SetPosition(droid->position() + Vec3(0, 0, 0.5f));
    // Even with the hero half a unit away and set as target by hand, one step is enough to turn
    // the droid back to the core.
    droid->SetCurrentTarget(hero);
    Step();
    EXPECT_EQ(droid->currentTarget, core);
}

TEST_F(CoreDefenceTest, TheBurstsGrowStepByStepUpToTheCapWhichTheMinimumMayPass) {
    // Growth adds 2 to both ends every 10 seconds: 2 to 5, then 4 to 7, then 6 to 9. The upper end
    // is now past 8, so the next step brings it back to 8, leaves the lower end at 6 and ends the
    // growth.
    const auto spawner = PlaceSpawner(PlaceCore({0, 0, 14}), {2, 5}, 0);
    spawner->incrementDuration = 10;
    spawner->enemyMaxCountRangePerJump = 2;
    spawner->maxSpawnCountRange = 8;
    spawner->StartSpawnEnemies();
    // Spawning is stopped at once; the growth runs on its own and must not depend on it.
    spawner->StopSpawnEnemies();
    const auto range = [&] { return std::pair(spawner->spawnCountRange.min, spawner->spawnCountRange.max); };
    EXPECT_EQ(range(), std::pair(2, 5));
    // The extra 0.1 s places this check and those after it just behind a step instead of on it.
    RunFor(10.1s);
    EXPECT_EQ(range(), std::pair(4, 7)) << "stopping the spawning leaves the growth going";
    RunFor(10s);
    EXPECT_EQ(range(), std::pair(6, 9));
    RunFor(10s);
    EXPECT_EQ(range(), std::pair(6, 8));
    RunFor(30s);
    EXPECT_EQ(range(), std::pair(6, 8)) << "for good";
}

TEST_F(CoreDefenceTest, AnEnemyDiesAfterThirtyUnbrokenSecondsInADestroyerZoneAndEachLifeCountsAfresh) {
    const auto spawner = PlaceSpawner(PlaceCore({0, 0, 14}), {1, 2}, 1);
    // Added to the template before spawning starts, so the droids made from it carry the component
    // too.
    spawner->enemySpawnInfoList.at(0).enemyTemplate->object().Add<EnemyDestroyer>();
    spawner->StartSpawnEnemies();
    Step(2);
    const Ref<GenericEnemy> droid = spawner->spawnedEnemies.at(0);
    // Switched off, the droid stays where it is put, and the test alone decides which zone it
    // stands in.
    droid->SetEnabled(false);
    const Vec3 inside = droid->position();
    // The two zones differ only in place and name, and the name is what makes the first one
    // deadly.
    PlaceZone(Flat(inside), {6, 4, 6})->SetName("EnemyDestroyer");
    PlaceZone(Flat(inside) + Vec3(12, 0, 0), {6, 4, 6})->SetName("Elsewhere");
    const int deaths = spawner->destroyedEnemyCount;
    // 29 seconds, a short step outside and another 29 make 58 in total, yet no stay reaches 30.
    // Only a count that starts over on leaving lets the droid survive this.
    RunFor(29s);
    droid->object().SetPosition(inside + Vec3(12, 0, 0));
    Step(3);
    droid->object().SetPosition(inside);
    RunFor(29s);
    EXPECT_EQ(spawner->destroyedEnemyCount, deaths) << "it stepped out at 29 s, and is 29 s into its second stay";
    // The second stay passes 30 seconds about one second from now, so two seconds are enough.
    ASSERT_TRUE(RunUntil([&] { return spawner->destroyedEnemyCount == deaths + 1; }, 2s));

    // Its next life, from the pool, gets its full thirty seconds.
    ASSERT_TRUE(RunUntil([&] { return !spawner->spawnedEnemies.empty(); }, 3s));
    const Ref<GenericEnemy> again = spawner->spawnedEnemies.at(0);
    ASSERT_EQ(again, droid) << "the pool gave the same droid back";
    again->SetEnabled(false);
    RunFor(5s);
    EXPECT_EQ(spawner->destroyedEnemyCount, deaths + 1);
    // After 5 seconds the counter reads about 5. Time carried over from the first life would have
    // left it near 35 or killed the droid already.
    EXPECT_NEAR(again->Get<EnemyDestroyer>()->currentLife, 5, 0.2f);
}

TEST_F(CoreDefenceTest, TheCorePanelReadsItsHealthAndItsWarningStaysOnOnceBelowAFifth) {
    const auto core = PlaceCore({0, 0, 6}, 50);
    const Ref<SceneObject> warning = SceneObject::Create("Warning");
    // Off at first, so that seeing it on can only be the panel's doing.
    warning->SetActive(false);
    const auto panel = Place<CoreStatPanel>({}, [&](CoreStatPanel& it) {
        it.textTotalHpPercent = it.object().Add<Label>();
        it.flagEntity = core;
        it.warningOverlay = warning;
    });
    const auto shown = [&] { return std::string(panel->textTotalHpPercent->text()); };
    Step(2);
    EXPECT_EQ(shown(), "100 %");
    // 9 of 50 is 18 %, just under the fifth that sets off the warning; 10 would be exactly a
    // fifth.
    core->SetHp(9);
    Step();
    EXPECT_EQ(shown(), "18 %");
    EXPECT_TRUE(warning->isActive());
    // Back to full health, the warning stays: it is switched on once and isn't taken back.
    core->SetHp(50);
    Step();
    EXPECT_TRUE(warning->isActive());
}

TEST_F(CoreDefenceTest, TheDefenceMovesOnAtAHundredOverBothSidesAndThenCapsEachHordeAtFifteen) {
    // So much health that the cores outlast the fight, whatever the hordes do to them.
    const auto left = PlaceCore({-6, 0, 14}, 100000);
    const auto right = PlaceCore({6, 0, 14}, 100000);
    const auto hordeLeft = PlaceHorde(left, {-6, 0, 8}, 30);
    const auto hordeRight = PlaceHorde(right, {6, 0, 8}, 30);
    // Large bursts reach a hundred soon. This replaces the range set by PlaceHorde and has to come
    // before the event starts the hordes.
    hordeLeft->spawnCountRange = hordeRight->spawnCountRange = {20, 21};
    int nextPlays = 0;
    const auto next = Place<Calls>({}, [&](Calls& it) { it.count = &nextPlays; });
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    const auto panel = [&](Ref<FlagEntity> flag) {
        return Place<FlagStatsPanelController>({}, [&](FlagStatsPanelController& it) { it.flagEntity = flag; });
    };
    // The event takes its fighter from the spawner in its field, whoever that spawner holds; here
    // it is Serrin.
    const auto tavro = PlaceCharacter({0, 0, 4}, CharacterId::Serrin, 3);
    const auto defence = Place<Event_ControllerDefense>({}, [&](Event_ControllerDefense& it) {
        it.targetToProtectLeft = left;
        it.targetToProtectRight = right;
        it.flagStatsPanelControllerLeft = panel(left);
        it.flagStatsPanelControllerRight = panel(right);
        it.Stadium = SceneObject::Create("Stadium");
        it.playerSpawner_Tavro = tavro;
        it.guardPoint_Tavro = Point({0, 0, 10});
        it.enemySpawnerLeft = hordeLeft;
        it.enemySpawnerRight = hordeRight;
        it.UICanvasExtra = canvas;
        it.controllerStatsPanelParent = SceneObject::Create("Panels");
        it.event_next = next;
    });
    Step(2);
    defence->PlayEvent();
    Step(3);
    EXPECT_EQ(PlayerCharactersManager::CurrentPlayer(), tavro->playerEntity());
    EXPECT_EQ(camera().distance, -25);
    // The panels have been moved under the extra canvas by now.
    EXPECT_EQ(defence->controllerStatsPanelParent->parent(), canvas);

    const auto spawned = [&] { return hordeLeft->spawnedEnemyCount + hordeRight->spawnedEnemyCount; };
    const auto destroyed = [&] { return hordeLeft->destroyedEnemyCount + hordeRight->destroyedEnemyCount; };
    // Kills are needed while waiting, since a horde at its cap of 30 sends nobody until there is
    // room. The frame limit ends the loop if the hundred is never reached.
    for (int frame = 0; frame < 3000 && spawned() < 100; ++frame) {
        if (frame % 10 == 0) {
            KillOne(*hordeLeft);
            KillOne(*hordeRight);
        }
        Step();
    }
    RunFor(2s);
    const int sent = spawned();
    EXPECT_GE(sent, 100);
    // The hundred is counted over both hordes, and a burst under way may overshoot it. One burst
    // of up to 21 for each side gives the bound of 142.
    EXPECT_LT(sent, 100 + 2 * 21) << "both stopped at a hundred";

    // The left side is fought to its last from here, then the right: the total over both is what counts.
    bool tooSoon = false;
    for (int frame = 0; frame < 6000 && nextPlays == 0; ++frame) {
        // Talk that opens during the fight has to be read on, or the event would wait for it
        // without end.
        if (IsShown("ReadOn")) TapOn("ReadOn");
        // Turns to the right horde only while the left one is empty, so the sides end up with very
        // different numbers.
        KillOne(hordeLeft->spawnedEnemies.empty() ? *hordeRight : *hordeLeft);
        if (destroyed() < 100 && nextPlays > 0) tooSoon = true;
        Step();
    }
    ASSERT_EQ(nextPlays, 1);
    EXPECT_FALSE(tooSoon);
    EXPECT_GE(destroyed(), 100);
    EXPECT_FALSE(left->infiniteHp);
    EXPECT_EQ(hordeLeft->maxAliveEnemyCount, 15);
    // The right horde has hardly been thinned out and still holds at least 15, the new cap. It
    // must not send anyone more, while the emptied left horde may fill up again.
    const int rightSent = hordeRight->spawnedEnemyCount;
    ASSERT_GE(hordeRight->spawnedEnemies.size(), 15);
    RunFor(3s);
    EXPECT_LE(hordeLeft->spawnedEnemies.size(), 15);
    // The right count is frozen, so any growth over the earlier total has come from the left
    // horde.
    EXPECT_GT(hordeLeft->spawnedEnemyCount + rightSent, sent) << "the hordes go on after the reinforcement";
    EXPECT_EQ(hordeRight->spawnedEnemyCount, rightSent) << "none more while it holds fifteen or more";
}

TEST_F(CoreDefenceTest, TheSearchCountsTheMinesLaidAtItsStartAndEndsWhenThatManyHaveGoneUp) {
    const auto panel = Place<MineEnemyPanelController>(
        {}, [](MineEnemyPanelController& it) { it.textEnemyCount = it.object().Add<Label>(); });
    const Ref<SceneObject> mines = SceneObject::Create("Mines");
    // The mines are laid in a group that is still switched off; the search has to count them there
    // when it starts.
    mines->SetActive(false);
    std::vector<Ref<MineEnemyTag>> tags;
    for (int i = 0; i < 3; ++i)
        tags.push_back(Instantiate(SceneObject::Create("Mine"), {.parent = mines})->Add<MineEnemyTag>());
    const auto brom = PlaceCharacter({0, 0, 4}, CharacterId::Serrin, 3);
    int nextPlays = 0;
    const auto next = Place<Calls>({}, [&](Calls& it) { it.count = &nextPlays; });
    const auto core = PlaceCore({0, 0, 14});
    const auto hordes = std::pair(PlaceHorde(core, {-6, 0, 8}, 2), PlaceHorde(core, {6, 0, 8}, 2));
    const auto tavroDefender = Place("Kit/SquadMate", {20, 0, 20});
    // The squad mate's own way of moving is removed first, so that it doesn't compete with the
    // defender script added to the same object below.
    tavroDefender->Get<NPCPlayerBehaviour_Seek>()->DestroyComponent();
    const auto tavro = PlaceCharacter({4, 0, 10}, CharacterId::Dunmo, 4);
    Step();
    const auto search = Place<Event_MinesHandler>({}, [&](Event_MinesHandler& it) {
        it.mineEnemyPanel = panel;
        it.mineEnemyGroup = mines;
        it.othersEnemyGroup = SceneObject::Create("Others");
        it.UICanvasExtra = SceneObject::Create("Canvas");
        it.playerSpawnPoint_audienceArea = Point({0, 0, 20});
        it.playerSpawnPoint_backToStadium = Point({0, 0, 2});
        it.enemySpawnerLeft = hordes.first;
        it.enemySpawnerRight = hordes.second;
        it.controllerStatsPanelLeft = Place<FlagStatsPanelController>({}, [&](auto& p) { p.flagEntity = core; });
        it.controllerStatsPanelRight = Place<FlagStatsPanelController>({}, [&](auto& p) { p.flagEntity = core; });
        it.playerSpawner_Brom = brom;
        it.NPCDefender_Tavro = tavroDefender->Add<NPCDefender_Tavro>([&](NPCDefender_Tavro& d) {
            d.agentPlayerSpawner = tavro;
            // The defender waits until the event calls on it instead of starting with the scene.
            d.activateOnStart = false;
            d.guardPoint = Point({0, 0, 10});
        });
        it.soldiers = SceneObject::Create("Soldiers");
        it.event_next = next;
    });
    Step(2);
    search->PlayEvent();
    // The panel gets its total only once the search has begun, so this wait also marks the moment
    // of counting. Mines added after it don't belong to the search.
    ASSERT_TRUE(RunUntil([&] { return panel->totalEnemyCount() == 3; }, 3s));
    EXPECT_EQ(search->mineNumber, 3);
    EXPECT_EQ(std::string(panel->textEnemyCount->text()), "0/3");

    // A mine laid after the search began doesn't hold it up.
    Instantiate(SceneObject::Create("Late"), {.parent = mines})->Add<MineEnemyTag>();
    tags[0]->OnKilled();
    tags[1]->OnKilled();
    RunFor(2s);
    // Two of three are gone: the search goes on, even after two more seconds.
    EXPECT_EQ(nextPlays, 0);
    // The third mine completes the number taken at the start, although the late one is still lying
    // there.
    tags[2]->OnKilled();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (IsShown("ReadOn")) TapOn("ReadOn");
            return nextPlays == 1;
        },
        10s));
    EXPECT_FALSE(hordes.first->object().isActive()) << "the stadium's hordes are stopped";
    EXPECT_FALSE(mines->isActive());
    // Back in the stadium: z 2 belongs to the return point, while the audience area lies at z 20.
    EXPECT_NEAR(brom->playerEntity()->position().z, 2, 0.1f);
}

TEST_F(CoreDefenceTest, ACutsceneThatCannotPlayTakesNoTimeButStillSetsTheStage) {
    const auto player = Place<CutsceneManager2019>();
    Step(2);
    bool staged = false;
    bool done = false;
    // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
    // parameters in its own frame, but captures would live in the temporary lambda, which is gone
    // after this statement. The two flags are references and outlive the routine.
    player->Start([](Ref<CutsceneManager2019> cutscenes, bool& staged, bool& done) -> Routine {
        co_await cutscenes->PlayToEnd("Cutscene_Missing", [&staged] { staged = true; });
        done = true;
    }(player, staged, done));
    // No step has run since Start, so the routine went all the way through in that one call. The
    // callback still ran, since later scenes rely on the stage it sets.
    EXPECT_TRUE(staged);
    EXPECT_TRUE(done);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(CoreDefenceTest, KalderIsSpawnedForHisArrivalAndHasLeftTheSquadBeforeTheAgentsTalk) {
    const auto dunmo = PlaceCharacter({-4, 0, 4}, CharacterId::Dunmo, 3);
    const auto kalder = PlaceCharacter({4, 0, 8}, CharacterId::Kalder, 4, false);
    // With spawning on creation turned off and the object inactive, he has no player until the
    // event brings him in.
    kalder->object().SetActive(false);
    const Ref<SceneObject> dash = SceneObject::Create("Dash");
    dash->SetActive(false);
    int nextPlays = 0;
    const auto next = Place<Calls>({}, [&](Calls& it) { it.count = &nextPlays; });
    const auto arrival = Place<Event_SuperVorekArrived>({}, [&](Event_SuperVorekArrived& it) {
        it.playerSpawners = {dunmo};
        it.kalderDash = dash;
        it.playerSpawners_Kalder = kalder;
        it.kalder_default = Point({4, 0, 8});
        it.event_next = next;
    });
    Step(2);
    EXPECT_FALSE(kalder->playerEntity()) << "he waits off the pitch for his entrance";
    arrival->PlayEvent();

    ASSERT_TRUE(Opens(dialog));
    // Fetched only now, because the spawner had nobody to give before the arrival. The ref is kept
    // to follow him after he has left the squad.
    const Ref<PlayerEntity> kalderPlayer = kalder->playerEntity();
    ASSERT_TRUE(kalderPlayer);
    EXPECT_TRUE(kalderPlayer->object().isActive());
    EXPECT_TRUE(dash->isActive());
    const Ref<PlayerEntity> dunmoPlayer = dunmo->playerEntity();
    const Vec3 towardKalder = Normalized(Flat(kalderPlayer->position() - dunmoPlayer->position()));
    // A dot product above 0.9 accepts a turn that is up to about 25 degrees off.
    EXPECT_GT(Dot(Normalized(Flat(dunmoPlayer->object().forward())), towardKalder), 0.9f) << "the agents turn to him";

    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(Opens(dialog)) << "the agents' talk";
    EXPECT_FALSE(kalderPlayer->object().isActive());
    // Being switched off isn't enough: he must also be out of the squad's list, or he could still
    // be picked as a player.
    EXPECT_EQ(std::ranges::count(PlayerCharactersManager::instance()->players(), kalderPlayer), 0);
    // The first talk has been read, but the next event waits for the second one as well.
    EXPECT_EQ(nextPlays, 0);
    ASSERT_TRUE(ReadThrough());
    EXPECT_EQ(nextPlays, 1);
}

TEST_F(CoreDefenceTest, TheControlRoomIsReachedThroughTheScenesCutscenePlayerWhenItsOwnFieldIsEmpty) {
    const auto cutscenes = Place<CutsceneManager2019>();
    const auto joren = PlaceCharacter({-4, 0, 4}, CharacterId::Joren, 3);
    const auto serrin = PlaceCharacter({4, 0, 4}, CharacterId::Serrin, 4);
    const auto serrinDefender = Place("Kit/SquadMate", {20, 0, 20});
    // Her usual movement has to go before the defender script takes over the object.
    serrinDefender->Get<NPCPlayerBehaviour_Seek>()->DestroyComponent();
    const Ref<SceneObject> controlRoom = SceneObject::Create("ControlRoom");
    controlRoom->SetActive(false);
    const Ref<SceneObject> stadium = SceneObject::Create("Stadium");
    const auto fade = Place<Event_FadeToControlRoom>({}, [&](Event_FadeToControlRoom& it) {
        it.controlRoom = controlRoom;
        it.controlRoomMap = SceneObject::Create("Map");
        it.stadium = stadium;
        it.soldiers = SceneObject::Create("Soldiers");
        it.playerSpawner_Joren = joren;
        it.playerSpawnPoint = Point({0, 0, 10});
        it.targetCameraRotation = Point({0, 0, 0});
        it.NPC_Serrin = serrinDefender->Add<MissionMerdeka2018::NPCDefender_Serrin>([&](auto& d) {
            d.agentPlayerSpawner = serrin;
            d.activateOnStart = false;
            d.guardPoint = Point({4, 0, 4});
        });
    });
    Step(2);
    // Makes sure that the field really is empty after two frames, so the manager found below comes
    // from PlayEvent.
    ASSERT_FALSE(fade->cutsceneManager2019);
    fade->PlayEvent();
    // Already filled when PlayEvent returns, before another frame has run.
    EXPECT_EQ(fade->cutsceneManager2019, cutscenes);
    ASSERT_TRUE(QueueRunsDry());
    // The two places have changed over, so only the control room is left on.
    EXPECT_TRUE(controlRoom->isActive());
    EXPECT_FALSE(stadium->isActive());
    EXPECT_EQ(PlayerCharactersManager::CurrentPlayer(), joren->playerEntity());
    EXPECT_TRUE(IsNear(joren->playerEntity(), fade->playerSpawnPoint));
    EXPECT_EQ(std::ranges::count(PlayerCharactersManager::instance()->players(), serrin->playerEntity()), 0)
        << "she is his defender now";
}

TEST_F(CoreDefenceTest, ThePrologueLetsTheStadiumSettleForItsFirstSecondsThenPlaysThroughToTheSplit) {
    // Sets the starting state along with the name, so a later change can be told from the way the
    // object began.
    const auto place = [](std::string name, bool isActive) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(isActive);
        return object;
    };
    const Ref<SceneObject> blocker = place("Blocker", true);
    const Ref<SceneObject> grax = place("Grax", false);
    const Ref<SceneObject> soldiers = place("Soldiers", false);
    int nextPlays = 0;
    const auto next = Place<Calls>({}, [&](Calls& it) { it.count = &nextPlays; });
    const auto prologue = Place<Event_Prologue2019>({}, [&](Event_Prologue2019& it) {
        it.HUDblocker = blocker;
        it.playerSpawnerParent = place("Spawners", false);
        it.cameraFocusPoint = Point({0, 4, -6});
        it.GRAXFadeEffect = place("GraxFade", false);
        it.GRAXModel = grax;
        it.cameraFocusPointGRAX = Point({0, 6, -8});
        it.soldiers = soldiers;
        it.bromFadeEffect = place("BromFade", false);
        it.event_next = next;
    });
    Step(2);
    prologue->PlayEvent();
    // 2.6 seconds are just short of the 2.7 second wait and the next 0.2 lead past it, so the two
    // groups of checks enclose the moment.
    RunFor(2.6s);
    EXPECT_TRUE(blocker->isActive()) << "nothing happens in the first 2.7 s";
    EXPECT_TRUE(GameInput::instance()->enableInput);
    RunFor(0.2s);
    EXPECT_FALSE(blocker->isActive());
    // Input is taken away together with the blocker, so the player can't act while the prologue
    // plays.
    EXPECT_FALSE(GameInput::instance()->enableInput);

    // Keeps reading the talk as it comes up, until the prologue has handed over to the next event.
    ASSERT_TRUE(RunReading([&] { return nextPlays == 1; }));
    EXPECT_FALSE(grax->isActive()) << "GRAX has faded from the north stand";
    EXPECT_TRUE(soldiers->isActive());
}

}  // namespace
}  // namespace kova
