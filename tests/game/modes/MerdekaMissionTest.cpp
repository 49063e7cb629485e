/*
 * Plays the pieces of the Merdeka missions in a test room: the flag and the horde sent against it,
 * the mates who guard posts, the artillery, the panels, the analytics and the story events. The
 * fixture's helpers place a piece with values that make its numbers easy to foretell, and the
 * tests then set it going and check the outcome, running frames where the effect needs them. Some
 * story events hand over to a next script when they are done, so the tests put a counting script
 * in that slot to see when the hand-over comes.
 */
#include "engine/codec/Decoders.h"
#include "engine/render/Texture.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/video/VideoPlayer.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/gadgets/gadgets/ArmorSlamGadget.h"
#include "game/gadgets/gadgets/ToggleGadget.h"
#include "game/level/interaction/HookableObject.h"
#include "game/modes/merdeka/FlagDefence.h"
#include "game/modes/merdeka/FlagDefenceEvents.h"
#include "game/modes/merdeka/Merdeka2018Stories.h"
#include "game/modes/merdeka/MissionMerdekaAnalytics.h"
#include "game/modes/merdeka/MissionMerdekaEndingPanelController.h"
#include "game/modes/merdeka/NPCDefenders.h"
#include "providers/analytics/LocalAnalytics.h"
#include "support/Tones.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using namespace MissionMerdeka2018;
using ::testing::ElementsAre;

class MerdekaMissionTest : public StoryTest {
public:
    MerdekaMissionTest() : StoryTest("TestEnemyRoom") {
        SpawnHero();
        hero->hpMax = 1000;
        hero->SetHp(1000);
    }

    Ref<FlagEntity> PlaceFlag(Vec3 place, int hp = 100) {
        // With no defence, damage comes off the flag whole: a hit of 4 leaves 6 of 10.
        return PlaceZone(place + kUp, {1, 2, 1}, ProjectConstants::Layers::DEFAULT)->Add<FlagEntity>([hp](auto& it) {
            it.hpMax = hp;
            it.defense = 0;
            it.entityTag = EntityTag::Player;
        });
    }

    /// A horde of droids from one spawn point, sent against `target`.
    Ref<EnemyHordeManager> PlaceHorde(Ref<Entity> target, Vec3 spawnAt, IntRange burst, int cap) {
        const Ref<SceneObject> point = Point(spawnAt);
        const Ref<SceneObject> container = SceneObject::Create("Horde");
        return Place<EnemyHordeManager>({}, [&](EnemyHordeManager& it) {
            it.attackTarget = target;
            it.spawnPoints = {point};
            it.spawnedEnemiesContainer = container;
            it.enemySpawnInfoList = {{LoadTemplate<GenericEnemy>("Enemies/CodeDroid"), 1}};
            it.spawnCountRange = burst;
            it.spawnIntervalRange = {0.5f, 0.5f};
            it.maxAliveEnemyCount = cap;
        });
    }

    Ref<PlayerSpawner> SpawnMate(CharacterId character, Vec3 place) {
        return Place<PlayerSpawner>(place, [&](PlayerSpawner& spawner) {
            spawner.characterId = character;
            // The order runs on from nextOrder, so no two mates made here share one. What comes
            // back is the spawner, and its playerEntity() is read only after a frame has run.
            spawner.order = nextOrder++;
            spawner.applySpawnPositionOffset = true;
        });
    }

    int nextOrder = 1;

    /// A defender of a post, on a mate of its own, seeing all round.
    template <class T = NPCDefenderBehaviour>
    Ref<T> PlaceDefender(CharacterId character, Vec3 post) {
        const Ref<SceneObject> mind = Place("Kit/SquadMate", {20, 0, 20});
        // The prefab brings a behaviour of its own that would drive the mate as well. It is
        // removed, and a frame is run to let that take hold, before the defender's behaviour is
        // added.
        mind->Get<NPCPlayerBehaviour_Seek>()->DestroyComponent();
        Step();
        const Ref<PlayerSpawner> spawner = SpawnMate(character, post);
        return mind->Add<T>([&](T& it) {
            it.agentPlayerSpawner = spawner;
            it.guardPoint = Point(post);
            it.activateOnStart = it.overrideTargetRangeAngle = it.overrideTargetDetectionRadius = true;
        });
    }
};

TEST_F(MerdekaMissionTest, ABurstNeverGoesOverTheCapAndAFreedPlaceIsFilledAtTheNextFrame) {
    const auto horde = PlaceHorde(PlaceFlag({0, 0, 12}), {6, 0, 12}, {4, 5}, 3);
    horde->StartSpawnEnemies();
    // Two seconds hold several intervals, so a horde that ignored its cap would be well past 3 by
    // now. spawnedEnemyCount is a running total, while spawnedEnemies holds those still standing:
    // after the three rounds below, 6 were sent, 3 fell and 3 stand.
    RunFor(2s);
    EXPECT_EQ(horde->spawnedEnemyCount, 3) << "4 drawn, 3 allowed, and no room after it";
    ASSERT_EQ(horde->spawnedEnemies.size(), 3);

    // Recycled droids come back subscribed once: each death counts one. A burst of one fills the place, and the
    // horde waits its interval before the next.
    for (int round = 1; round <= 3; ++round) {
        horde->spawnedEnemies.front()->Kill();
        RunFor(0.6s);
        EXPECT_EQ(horde->destroyedEnemyCount, round);
        EXPECT_EQ(horde->spawnedEnemyCount, 3 + round);
        EXPECT_EQ(horde->spawnedEnemies.size(), 3);
    }

    horde->StopSpawnEnemies();
    horde->spawnedEnemies.front()->Kill();
    RunFor(2s);
    EXPECT_EQ(horde->spawnedEnemies.size(), 2) << "stopped, it sends nobody more";
}

TEST_F(MerdekaMissionTest, ADroidThatAnotherHordeSendsAgainCountsOnlyForThatHorde) {
    const Ref<FlagEntity> flag = PlaceFlag({0, 0, 12});
    const auto west = PlaceHorde(flag, {6, 0, 12}, {1, 1}, 1);
    const auto east = PlaceHorde(flag, {-6, 0, 12}, {1, 1}, 1);
    west->StartSpawnEnemies();
    RunFor(0.2s);
    ASSERT_EQ(west->spawnedEnemies.size(), 1);
    const Ref<GenericEnemy> droid = west->spawnedEnemies.front();
    // West stops before its droid dies. Otherwise it would fill the freed place itself and could
    // take the pooled droid before east does.
    west->StopSpawnEnemies();
    droid->Kill();
    RunFor(0.2s);

    east->StartSpawnEnemies();
    RunFor(0.2s);
    ASSERT_EQ(east->spawnedEnemies.size(), 1);
    ASSERT_EQ(east->spawnedEnemies.front(), droid) << "the pool sends the same droid again";
    droid->Kill();
    RunFor(0.2s);
    // West stays at 1 only if it no longer listens to the droid it lost. A subscription left over
    // would count the second death for both hordes and give west 2.
    EXPECT_EQ(west->destroyedEnemyCount, 1);
    EXPECT_EQ(east->destroyedEnemyCount, 1);
}

TEST_F(MerdekaMissionTest, ADroidChasingAPlayerTurnsBackToTheFlagOnceTheFlagIsNearer) {
    const auto flag = PlaceFlag({0, 0, 14});
    const auto horde = PlaceHorde(flag, {0, 0, 8}, {1, 2}, 1);
    horde->StartSpawnEnemies();
    Step(2);
    const Ref<GenericEnemy> droid = horde->spawnedEnemies.at(0);
    EXPECT_EQ(droid->currentTarget, flag);

    droid->SetCurrentTarget(hero);
    Step(2);
    EXPECT_EQ(droid->currentTarget, flag) << "the flag is nearer to it than the hero";

    // Subtracting a negative height adds it, so the hero lands kCenterHeight up and one unit from
    // the droid along z, while the flag is several units off.
    hero->object().SetPosition(Flat(droid->position()) - Vec3(0, -kCenterHeight, 1));
    droid->SetCurrentTarget(hero);
    Step(2);
    EXPECT_EQ(droid->currentTarget, hero) << "a hero within a step of it is nearer than the flag";
}

TEST_F(MerdekaMissionTest, TheFlagTakesDamageOnlyInPlayAndItsLossEndsTheLevelWithoutARevival) {
    const auto flag = PlaceFlag({0, 0, 6}, 10);
    Step(2);
    game().PauseGame();
    // The same hit is tried twice: in the pause it must change nothing, in play it takes 10 down
    // to 6.
    flag->ApplyDamage({4, flag->position(), {}});
    game().ResumeGame();
    EXPECT_EQ(flag->hp(), 10);

    flag->ApplyDamage({4, flag->position(), {}});
    EXPECT_EQ(flag->hp(), 6);
    flag->Kill();
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_FALSE(game().canReviveWhenGameOver);
    RunFor(3s);
    // The three seconds before this give an offer time to open. The view need not exist in the
    // scene, and that counts as no offer too.
    const auto offer = Scenes::Find<RevivalViewController>();
    EXPECT_TRUE(!offer || offer->viewState() == ViewState::Closed) << "the lose view offers no revival";
}

TEST_F(MerdekaMissionTest, AGunFallsSilentWithItsLastOperatorAndTheOthersFireSlower) {
    std::vector<Ref<ArtilleryWeapon>> guns;
    std::vector<Ref<Entity>> crews;
    for (int i = 0; i < 4; ++i) {
        const Ref<Entity> first = PlaceDummy({float(i) * 3, 0, 10});
        const Ref<Entity> second = PlaceDummy({float(i) * 3, 0, 12});
        crews.push_back(first);
        crews.push_back(second);
        guns.push_back(Place<ArtilleryWeapon>({}, [&](ArtilleryWeapon& it) {
            it.operators = {first, second};
            it.SetIsOn(true);
        }));
    }
    int switchOffs = 0;
    guns[0]->switchOffEvent.Subscribe([&] { ++switchOffs; });
    const auto attack =
        Place<Event_ArtilleryAttack>({}, [&](Event_ArtilleryAttack& it) { it.artilleryWeapons = guns; });
    Step(2);
    // This is the one direct call. The later intervals have to follow by themselves from guns
    // being switched off.
    attack->UpdateFireInterval();
    EXPECT_FLOAT_EQ(attack->artilleryWeaponFireInterval, 2);

    crews[0]->Kill();
    EXPECT_TRUE(guns[0]->isOn()) << "one of its two operators still stands";
    crews[1]->Kill();
    EXPECT_FALSE(guns[0]->isOn());
    EXPECT_EQ(switchOffs, 1);

    struct Case {
        int silenced;
        float interval;
    };
    // Each silent gun of the four adds 0.75 to the interval: 2 with none, 3.5 with two, 4.25 with
    // three. Gun 0 is already off through its crew's death, and each case starts again from gun 0,
    // so switching off a silent gun must not count twice.
    for (const Case& c : {Case{2, 3.5f}, Case{3, 4.25f}}) {
        for (int i = 0; i < c.silenced; ++i) guns[std::size_t(i)]->SetIsOn(false);
        EXPECT_FLOAT_EQ(attack->artilleryWeaponFireInterval, c.interval) << c.silenced << " of 4 silent";
        EXPECT_FALSE(attack->isAllArtilleryWeaponsDisabled);
    }
    guns[3]->SetIsOn(false);
    EXPECT_TRUE(attack->isAllArtilleryWeaponsDisabled);
}

TEST_F(MerdekaMissionTest, TheFlagPanelAddsTheBarrierOnTopAndItsWarningStaysOn) {
    const auto flag = PlaceFlag({0, 0, 6}, 10);
    const auto barrier = PlaceFlag({0, 0, 9}, 40);
    const Ref<SceneObject> warning = SceneObject::Create("Warning");
    const Ref<SceneObject> barrierPanel = SceneObject::Create("BarrierPanel");
    warning->SetActive(false);
    barrierPanel->SetActive(false);
    const auto panel = Place<FlagStatsPanelController>({}, [&](FlagStatsPanelController& it) {
        it.textTotalHpPercent = it.object().Add<Label>();
        it.flagHpBar = it.object().Add<Image>();
        it.barrierHpBar = barrierPanel->Add<Image>();
        it.barrierHpPanel = barrierPanel;
        it.flagEntity = flag;
        it.flagBarrier = barrier;
        it.warningOverlay = warning;
    });
    const auto shown = [&] { return std::string(panel->textTotalHpPercent->text()); };
    Step(2);
    EXPECT_EQ(shown(), "200 %");
    EXPECT_TRUE(barrierPanel->isActive());

    // The bar adds shares, not points: 10 of 40 and 1 of 10 make 25 % and 10 %, shown as 35 %.
    // Pooled points, 11 of 50, would read 22 %. That is why the two are placed with different
    // maximums.
    barrier->SetHp(10);
    flag->SetHp(1);
    Step();
    EXPECT_EQ(shown(), "35 %");
    EXPECT_TRUE(warning->isActive());

    // An inactive barrier counts for nothing, whatever health it has left: its 10 of 40 would
    // otherwise bring the sum to 125 %.
    barrier->object().SetActive(false);
    flag->SetHp(10);
    Step();
    EXPECT_EQ(shown(), "100 %");
    EXPECT_FALSE(barrierPanel->isActive());
    EXPECT_TRUE(warning->isActive()) << "healed, the warning stays";
}

TEST_F(MerdekaMissionTest, GoldRobotsCountInAsTheyComeAndTheEndingIsPerfectWhenAllFellOrNoneCame) {
    const auto panel = Place<GoldEnemyPanelController>(
        {}, [](GoldEnemyPanelController& it) { it.textEnemyCount = it.object().Add<Label>(); });
    panel->Show();
    const auto ending = Place<Event_Ending>({}, [&](Event_Ending& it) { it.goldEnemyPanelController = panel; });
    Step(2);
    EXPECT_TRUE(ending->IsPerfect()) << "with no gold robot at all";

    const Ref<SceneObject> group = SceneObject::Create("Gold");
    group->SetActive(false);
    // The copy is made under the inactive group first and tagged second, so the tag is at no
    // moment active before the group is switched on. Tagged outside the group, it could be counted
    // too early.
    const auto first = Instantiate(SceneObject::Create("A"), {.parent = group})->Add<GoldEnemyTag>();
    Instantiate(SceneObject::Create("B"), {.parent = group})->Add<GoldEnemyTag>();
    Step(2);
    EXPECT_EQ(panel->totalEnemyCount(), 0) << "not before they are sent in";

    group->SetActive(true);
    Step(2);
    EXPECT_EQ(std::string(panel->textEnemyCount->text()), "0/2");
    // The call must bring the label up to date by itself, since no frame runs before the check.
    // With one of two fallen, the ending is no longer perfect.
    first->OnKilled();
    EXPECT_EQ(std::string(panel->textEnemyCount->text()), "1/2");
    EXPECT_FALSE(ending->IsPerfect());
}

TEST_F(MerdekaMissionTest, TheDefenceWaitsForEnoughFallenAndForPlayBeforeTheBarrierGoesUp) {
    const auto flag = PlaceFlag({0, 0, 14});
    const auto horde = PlaceHorde(flag, {0, 0, 8}, {2, 3}, 4);
    const auto hook = Place<HookableObject>({4, 0, 4});
    int artilleryCalls = 0;
    struct Next : GameScript {
        // The count lives in the test and the script only points to it, so it can be read whether
        // or not the script still exists after its playing.
        int* calls = nullptr;
        Routine Play() override {
            ++*calls;
            co_return;
        }
    };
    const auto next = Place<Next>({}, [&](Next& it) { it.calls = &artilleryCalls; });
    const auto dunmo = PlaceDefender<NPCDefender_Dunmo>(CharacterId::Dunmo, {-4, 0, 10});
    const auto serrin = PlaceDefender<NPCDefender_Serrin>(CharacterId::Serrin, {4, 0, 10});
    dunmo->activateOnStart = serrin->activateOnStart = false;
    const auto defence = Place<Event_DefenseOfTheFlag>({}, [&](Event_DefenseOfTheFlag& it) {
        it.targetToProtect = flag;
        it.npc_Dunmo = dunmo;
        it.npc_Serrin = serrin;
        it.enemyHordeManager = horde;
        it.objectiveDestroyedEnemyCount = 3;
        it.flagStatsPanelController =
            Place<FlagStatsPanelController>({}, [&](FlagStatsPanelController& panel) { panel.flagEntity = flag; });
        it.entranceHooks = {hook};
        it.event_ArtilleryAttack = next;
    });
    Step(2);
    defence->PlayEvent();
    Step(2);
    EXPECT_FALSE(hook->isHookable());
    EXPECT_EQ(camera().distance, -25);
    EXPECT_EQ(squad().players().size(), 1) << "both mates went to their posts";

    // The objective is three. This loop stops at two, the run is then lost and revived, and the
    // third droid falls while the game still waits to be taken up. The objective is thus met at a
    // moment when the event may not yet go on.
    while (horde->destroyedEnemyCount < 2) {
        // Between two bursts there may be no droid standing, and front() on an empty list is
        // undefined.
        if (!horde->spawnedEnemies.empty()) horde->spawnedEnemies.front()->Kill();
        Step();
    }
    ASSERT_TRUE(LoseAndRevive());
    while (horde->destroyedEnemyCount < 3) {
        if (!horde->spawnedEnemies.empty()) horde->spawnedEnemies.front()->Kill();
        Step();
    }
    RunFor(1s);
    EXPECT_EQ(artilleryCalls, 0) << "not while the run waits to be taken up again";
    EXPECT_TRUE(horde->spawnedEnemyCount > 3);

    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    ASSERT_TRUE(RunUntil([&] { return artilleryCalls == 1; }, 6s));
    EXPECT_TRUE(hook->isHookable());
    EXPECT_FALSE(flag->infiniteHp);
    const int spawned = horde->spawnedEnemyCount;
    RunFor(2s);
    EXPECT_EQ(horde->spawnedEnemyCount, spawned) << "the horde stopped when the barrier went up";
}

TEST_F(MerdekaMissionTest, ADefenderLeavesEnemiesBeyondItsPostAloneAndStandsAMomentAfterAFight) {
    const Vec3 post{10, 0, 0};
    const auto defender = PlaceDefender(CharacterId::Dunmo, post);
    // The distance that counts is taken from the post, not from the defender. It may stand up to
    // 1.5 from the post, with the dummy then as little as 3.7 away, and must still leave it alone.
    // At 4.6 from the post the dummy is in range.
    const auto dummy = PlaceDummy({10, 0, 5.2f});
    RunFor(3s);
    EXPECT_EQ(dummy->hp(), dummy->hpMax) << "5.2 from the post is beyond its range of 5";
    EXPECT_LT(Length(Flat(defender->agent->position() - post)), 1.5f);

    dummy->object().SetPosition(Vec3(10, 0, 4.6f) + kUp * kCenterHeight);
    ASSERT_TRUE(RunUntil([&] { return dummy->hp() < dummy->hpMax; }, 5s));
    const Vec3 foughtAt = defender->agent->position();
    // Switching the dummy off ends the fight without a kill. The defender must hold its ground for
    // 0.3 s and then be back within 1.2 of its post.
    dummy->object().SetActive(false);
    RunFor(0.3s);
    EXPECT_LT(Length(Flat(defender->agent->position() - foughtAt)), 0.3f) << "it stands a moment";
    EXPECT_TRUE(RunUntil([&] { return Length(Flat(defender->agent->position() - post)) < 1.2f; }, 5s));
}

TEST_F(MerdekaMissionTest, DunmoRaisesHisBarrierOnlyAboveSixtyPerCentOfHisEnergy) {
    const auto dunmo = PlaceDefender<NPCDefender_Dunmo>(CharacterId::Dunmo, {10, 0, 0});
    Step(2);
    const Ref<PlayerEntity> agent = dunmo->agent->Get<PlayerEntity>();
    const auto barrier = agent->actionController->GetEquippedGadget(0).As<ToggleGadget>();
    ASSERT_TRUE(barrier);
    const auto raisedInTwentyHurts = [&](float energyShare) {
        // Energy is set anew before each hurt so that it can't drift across the limit between
        // tries. The first hurt that raises the barrier ends the loop, and ten seconds of hurts
        // without one count as a no.
        for (int i = 0; i < 20; ++i) {
            agent->SetEnergy(agent->energyMax * energyShare);
            agent->Hurt({}, agent->position(), EntityDamageType::Light);
            if (barrier->isActivated()) return true;
            RunFor(0.5s);
        }
        return false;
    };
    // The lower share goes first, because a barrier already up would make isActivated answer true
    // at the first hurt. Exactly 0.6 must fail, since the limit has to be passed and not just
    // reached.
    EXPECT_FALSE(raisedInTwentyHurts(0.6f));
    EXPECT_TRUE(raisedInTwentyHurts(1));
}

TEST_F(MerdekaMissionTest, NessaSlamsOnlyAboveHalfHerEnergyAndFightsWithHerWeaponBelowIt) {
    const auto nessa = PlaceDefender<MissionMerdeka2019::NPCDefender_Nessa>(CharacterId::Nessa, {10, 0, 0});
    Step(2);
    const Ref<PlayerEntity> agent = nessa->agent->Get<PlayerEntity>();
    const Ref<Gadget> slam = agent->actionController->GetEquippedGadget(0);
    ASSERT_TRUE(slam.As<ArmorSlamGadget>());
    // Her energy is lowered before the dummy appears, so that she can't open with a slam before
    // the loop takes over.
    agent->SetEnergy(agent->energyMax * 0.4f);
    const auto dummy = PlaceDummy({10, 0, 2});
    dummy->hpMax = 1000;
    dummy->SetHp(1000);
    const auto slamsWithin4s = [&](float energyShare) {
        // Forty turns of six steps make 240 steps, which is four seconds at sixty steps a second.
        // Setting the energy each turn keeps it from drifting over a half while she fights.
        for (int i = 0; i < 40; ++i) {
            agent->SetEnergy(agent->energyMax * energyShare);
            Step(6);
            if (slam->isRunning()) return true;
        }
        return false;
    };
    EXPECT_FALSE(slamsWithin4s(0.4f));
    EXPECT_LT(dummy->hp(), dummy->hpMax) << "her weapon instead";
    EXPECT_TRUE(slamsWithin4s(1));
}

TEST_F(MerdekaMissionTest, ALostRevivedAndWonRunIsReportedStartedOnceThenFailedThenCompleted) {
    struct Listener : LocalAnalytics {
        void SendEvent(std::string_view name, const Value& parameters) override {
            names.emplace_back(name);
            // A missing count is kept as -1, because 0 is a real value. The two lists grow
            // together, so the run reads started -1, failed 0, completed 1.
            revivals.push_back(parameters["revivalCount"].isNull() ? -1 : parameters["revivalCount"].AsInt());
        }
        std::vector<std::string> names;
        std::vector<int> revivals;
    };
    const Listener& reported = AnalyticsService::Install<Listener>();
    Place<MissionMerdekaAnalytics>();
    Step(2);
    // The level starts afresh, as it does when its scene has loaded.
    struct Restart : GameManager {
        using GameManager::WaitForReady;
    };
    // The using line makes the method public in Restart, but a pointer taken through it still has
    // the type of a GameManager member. It can therefore be called on game() itself, with no
    // Restart object made.
    game().Start((game().*&Restart::WaitForReady)(false, false));
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    ASSERT_TRUE(LoseAndRevive());
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    game().WinGame(false);
    EXPECT_THAT(reported.names, ElementsAre("Level Started - MissionMerdeka", "Level Failed - MissionMerdeka",
                                            "Level Completed - MissionMerdeka"));
    EXPECT_THAT(reported.revivals, ElementsAre(-1, 0, 1));
}

TEST_F(MerdekaMissionTest, TheEndingPanelShowsNoPictureBeforeTheFilmsFirstFrameThenKeepsItsShape) {
    const auto film = MakeAsset<Film>();
    film->SetName("Ending");
    film->bytes = EncodeFilm(
        {80, 40, 10, 10, [](int, Bitmap& picture) { picture.Paste(Bitmap::Filled(80, 40, {255, 0, 0, 255}), 0, 0); },
         Tone(1)});
    const Ref<SceneObject> content = SceneObject::Create("Content");
    const auto panel = Place<MissionMerdekaEndingPanelController>({}, [&](MissionMerdekaEndingPanelController& it) {
        it.videoPlayer = it.object().Add<VideoPlayer>([&](VideoPlayer& player) { player.film = film; });
        it.videoImage = content->Add<TextureImage>();
        it.videoImageAspectRatioFitter = content->Add<AspectFitter>();
    });
    Step(2);
    EXPECT_FALSE(panel->videoImage->texture);

    panel->Show();
    // The texture comes with the film's first frame, and the fitter's shape follows from the
    // picture size: 80 by 40 gives 2.
    ASSERT_TRUE(RunUntil([&] { return bool(panel->videoImage->texture); }, 3s));
    EXPECT_TRUE(panel->videoPlayer->isPlaying());
    EXPECT_FLOAT_EQ(panel->videoImageAspectRatioFitter->aspectRatio(), 2);
    RunFor(2s);
    EXPECT_EQ(panel->viewState(), ViewState::Ready) << "it stays when the film is over";
}

/// The next script of a chain, which only counts how often it is played.
struct NextScript : GameScript {
    // The script has to outlive its own playing, since calls is read from it afterwards.
    NextScript() { destroyOnEnded = false; }
    int calls = 0;
    Routine Play() override {
        ++calls;
        co_return;
    }
};

TEST_F(MerdekaMissionTest, ThePrologueSendsPirelOffBeforeTheDefenceAndGivesTheCameraBack) {
    const auto pirel = SpawnMate(CharacterId::Pirel, {3, 0, 0});
    Step(2);
    ASSERT_EQ(squad().players().size(), 2);
    const auto defence = Place<NextScript>();
    const auto prologue = Place<Event_Prologue>({}, [&](Event_Prologue& it) {
        it.cameraShaker = Place<CameraShakeBehaviour>();
        it.playerSpawners = {pirel};
        it.playerSpawner_Pirel = pirel;
        it.cameraFocusPoint = Point({0, 8, -6});
        it.event_DefenseOfTheFlag = defence;
    });
    prologue->PlayEvent();
    ASSERT_TRUE(RunReading([&] { return defence->calls == 1; }));
    // Nothing is run between the defence's first call and these checks, so Pirel's leaving and the
    // camera's return must both be done by the hand-over.
    EXPECT_EQ(squad().players().size(), 1);
    EXPECT_FALSE(pirel->playerEntity()->object().isActive());
    EXPECT_TRUE(camera().isEnabled());
}

// Without cutscenes the stage is set all the same, and Kalder, who stood still for his entrance, fights.
TEST_F(MerdekaMissionTest, KalderTakesTheFightAgainstVulkEvenWhenItsCutsceneCannotPlay) {
    const auto kalder = SpawnHero(CharacterId::Kalder, {6, 0, 6});
    // Kalder waits for his entrance outside the squad and without control. The event has to undo
    // both, which is why he must end up selected, controllable and on his mark.
    squad().RemovePlayer(kalder);
    GameEventUtil::TogglePlayerControllability(*kalder, false);
    const auto vulk = Place("Bosses/Vulk", {0, 1.6f, 12})->Get<EnemyBoss_Vulk>();
    const Ref<SceneObject> ring = SceneObject::Create("Ring");
    ring->SetActive(false);
    const Ref<SceneObject> kalderMark = Point({0, 0, 2});
    const auto dunmo = SpawnMate(CharacterId::Dunmo, {-6, 0, 0});
    const auto showtime = Place<Event_KalderShowtime>({}, [&](Event_KalderShowtime& it) {
        it.playerKalder = kalder;
        it.playerSpawner_Dunmo = dunmo;
        it.playerSpawner_Serrin = SpawnMate(CharacterId::Serrin, {-9, 0, 0});
        it.fightAreaBoundary = ring;
        it.enemyBoss_Vulk = vulk;
        it.standbyPoint_Vulk = Point({0, 0.85f, 10});
        it.standbyPoint_Kalder = kalderMark;
        it.bossWarningViewController = Place<UIViewController>();
    });
    Step(2);
    showtime->PlayEvent();
    ASSERT_TRUE(RunUntil([&] { return vulk->isEnabled(); }, 5s));
    Step(2);
    EXPECT_TRUE(ring->isActive());
    EXPECT_TRUE(IsNear(kalder, kalderMark));
    EXPECT_EQ(squad().selectedPlayer(), kalder);
    EXPECT_TRUE(kalder->characterController->canControl);
    EXPECT_FALSE(dunmo->playerEntity()->object().isActive());
}

TEST_F(MerdekaMissionTest, TheControlRoomLeavesPirelAloneInTheSquadWhoeverHadJoinedIt) {
    const auto pirel = SpawnMate(CharacterId::Pirel, {3, 0, 0});
    Step(2);
    // Pirel starts as the prologue leaves him, out of the squad and switched off, so the event has
    // to bring him back before it can hand him the game.
    squad().RemovePlayer(pirel->playerEntity());
    pirel->playerEntity()->object().SetActive(false);
    const auto kalder = SpawnHero(CharacterId::Kalder, {6, 0, 6});
    ASSERT_EQ(squad().players().size(), 2);
    const Ref<SceneObject> room = SceneObject::Create("ControlRoom");
    room->SetActive(false);
    const auto activation = Place<Event_StadiumSystemActivation>({}, [&](Event_StadiumSystemActivation& it) {
        it.controlRoom = room;
        it.playerSpawner_Pirel = pirel;
        it.playerSpawnPoint = Point({20, 0, 20});
    });
    // This event is not told to outlive its ending, so the mark is taken from it before it plays
    // and not read from it afterwards.
    const Ref<SceneObject> pirelMark = activation->playerSpawnPoint;
    activation->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    // ElementsAre allows Pirel and nobody else. The hero and Kalder must both go, though neither
    // is named to the event in its setup.
    EXPECT_THAT(squad().players(), ElementsAre(pirel->playerEntity()));
    EXPECT_EQ(squad().selectedPlayer(), pirel->playerEntity());
    EXPECT_FALSE(hero->object().isActive());
    EXPECT_FALSE(kalder->object().isActive());
    EXPECT_TRUE(room->isActive());
    EXPECT_TRUE(IsNear(pirel->playerEntity(), pirelMark));
}

}  // namespace
}  // namespace kova
