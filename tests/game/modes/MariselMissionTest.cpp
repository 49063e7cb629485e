/*
 * Plays the Marisel mission's level manager, its scripted events and its health panel in a running
 * scene and checks what they leave behind. One fixture sets out two heroes and an idle spawner,
 * and its level manager takes the level and the menu mode from static settings. The other wakes
 * the spawner at the hard difficulty and lets the monster itself send the signals that switch the
 * player. Effects that need frames are awaited with Step, RunFor or RunUntil before they are
 * checked.
 */
#include "engine/ui/Image.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"
#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/control/EntityActionController.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/TutorialPanelController.h"
#include "game/level/interaction/InteractableWeapon.h"
#include "game/modes/marisel/KrakenStatsPanel.h"
#include "game/modes/marisel/MariselEvents.h"
#include "game/modes/marisel/MariselLevelManager.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "providers/analytics/LocalAnalytics.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

/// Tavro and Sulo on the floor, Tavro played, and a spawner that waits to be told which head to make.
class MariselMissionTest : public StoryTest {
public:
    MariselMissionTest() {
        SpawnHero();
        sulo = SpawnHero("Players/Prefabs/PlayerSulo", {3, 0, 0});
        spawner = Place<KrakenSpawner>({}, [](KrakenSpawner& it) {
            it.spawnKrakenHeadOnStart = false;
            it.difficultyLevel = DifficultyLevel::Normal;
        });
        Step(2);
    }

    // Both settings are static and outlive the fixture. Without this, the menu mode and level of
    // one test would carry over into the next one run in the same process.
    ~MariselMissionTest() override {
        *ExclusiveEventInfoManager::useDebugMode = true;
        *ExclusiveEventInfoManager::selectedLevel = 1;
    }

    // The settings are written before the manager is placed, because it is handed no level
    // directly and has to find it there. Debug mode is the inverse of coming from the menu.
    Ref<MariselLevelManager> PlaceManager(bool fromMenu, int level, std::vector<Ref<SceneObject>> looks = {}) {
        *ExclusiveEventInfoManager::useDebugMode = !fromMenu;
        *ExclusiveEventInfoManager::selectedLevel = level;
        const auto manager = Place<MariselLevelManager>({}, [&](MariselLevelManager& it) {
            it.krakenSpawner = spawner;
            it.levelLooks = looks;
        });
        Step(1);
        return manager;
    }

    Ref<PlayerEntity> sulo;
    Ref<KrakenSpawner> spawner;
};

TEST_F(MariselMissionTest, TheLevelChosenInTheMenuPicksTheHeadAndThePiersLookAndASceneOpenedAloneKeepsItsOwn) {
    std::vector<Ref<SceneObject>> looks;
    for (const char* name : {"Fair", "Storm", "Watch"}) {
        looks.push_back(SceneObject::Create(name));
        looks.back()->SetActive(false);
    }
    struct Case {
        bool fromMenu;
        int level;
        DifficultyLevel expected;
    };
    // Level n picks the head at n - 1, held between Easy and Hard: 1, 2 and 3 give the heads in
    // turn, 4 still gives Hard and 0 still gives Easy. In the last case the level says 3, but
    // debug mode keeps it from counting, so the spawner's own Normal stands.
    for (const Case& each : {Case{true, 1, DifficultyLevel::Easy}, Case{true, 2, DifficultyLevel::Normal},
                             Case{true, 3, DifficultyLevel::Hard}, Case{true, 4, DifficultyLevel::Hard},
                             Case{true, 0, DifficultyLevel::Easy}, Case{false, 3, DifficultyLevel::Normal}}) {
        SCOPED_TRACE(fmt::format("from the menu {}, level {}", each.fromMenu, each.level));
        // The cases share one spawner, which holds the last result. Without this reset the scene
        // opened alone would find Easy there, left by level 0.
        spawner->difficultyLevel = DifficultyLevel::Normal;
        const auto manager = PlaceManager(each.fromMenu, each.level, looks);
        EXPECT_EQ(spawner->difficultyLevel, each.expected);
        // The difficulty's number doubles as the index of the look, so the looks must be listed
        // from Easy to Hard. The same three objects serve every case, so the manager also has to
        // switch the earlier look off.
        for (std::size_t i = 0; i < looks.size(); ++i)
            EXPECT_EQ(looks[i]->isActive(), i == std::size_t(each.expected)) << looks[i]->name();
        manager->object().Destroy();
        Step(1);
    }
}

TEST_F(MariselMissionTest, ARevivedRunIsNoNewStartAndEachEndIsReportedWithItsTimes) {
    struct Listener : LocalAnalytics {
        void SendEvent(std::string_view name, const Value&) override { names.emplace_back(name); }
        std::vector<std::string> names;
    };
    const auto& reported = AnalyticsService::Install<Listener>().names;
    PlaceManager(true, 1);
    ASSERT_TRUE(LoseAndRevive());
    game().StartGame();
    game().WinGame(false);
    std::vector<std::string> ours;
    for (const std::string& name : reported) {
        // Leaving out the first letter catches both spellings, "MissionMarisel" and
        // "mission_marisel", in one search. ElementsAre then wants exactly four names in this
        // order, so a start reported after the revival would fail.
        if (name.find("arisel") != std::string::npos) ours.push_back(name);
    }
    EXPECT_THAT(ours, ElementsAre("Level Failed - MissionMarisel", "level_failed_mission_marisel",
                                  "Level Completed - MissionMarisel", "level_completed_mission_marisel"));
}

TEST_F(MariselMissionTest, OnlyTheFirstLevelTeachesAfterTheOpening) {
    const auto opening = Place<Event_MissionMarisel_Beginning>({}, [](Event_MissionMarisel_Beginning& it) {
        it.mariselTutorialName = "Tutorial_Attack";
        it.mariselGadgetMenuTutorialName = "Tutorial_GadgetMenu";
    });
    const Ref<TutorialPanelController> tutorial = hud().tutorialPanelController;

    PlaceManager(true, 2);
    opening->OnEventEnded();
    EXPECT_TRUE(QueueRunsDry());
    EXPECT_NE(tutorial->viewState(), ViewState::Ready);

    ExclusiveEventLevelManager::instance()->object().Destroy();
    Step(1);
    PlaceManager(true, 1);
    opening->OnEventEnded();
    // The second lesson is due only after the first has been dismissed, so the loop checks the
    // picture, taps the button and gives the panel two frames before it waits again.
    for (const char* expected : {"Tutorial_Attack", "Tutorial_GadgetMenu"}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(Opens(tutorial));
        EXPECT_EQ(tutorial->imageTutorial->sprite(), TutorialPanelController::LoadTutorialImage(expected));
        TapOn("GotIt");
        Step(2);
    }
    EXPECT_TRUE(QueueRunsDry());
}

// Sulo may be at the cannon when the fight goes back to Tavro: he has to leave it, with his legs and the camera back.
TEST_F(MariselMissionTest, TheSwitchTakesSuloOffTheCannonBeforeTavroTakesOver) {
    const auto cannon = Place("Kit/Cannon", {3, 0, 2})->Get<InteractableWeapon>();
    const auto switcher = Place<Event_MissionMarisel_SwitchPlayer>({}, [&](Event_MissionMarisel_SwitchPlayer& it) {
        // The same event is played twice, once each way, so it must survive its first ending.
        it.destroyOnEnded = false;
        it.cannon = cannon;
    });
    switcher->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    ASSERT_EQ(squad().selectedPlayer(), sulo);
    EXPECT_TRUE(PlayerPanelController::instance()->cannotSwitchPlayer);
    EXPECT_FALSE(hero->characterController->canControl);
    EXPECT_TRUE(hero->infiniteHp && !sulo->infiniteHp) << "Tavro, set aside, can't be steered out of harm's way.";

    Put(sulo, {3, 0, 1});
    Tap(1);
    ASSERT_TRUE(RunUntil([&] { return cannon->isActivated(); }, 3s)) << "Sulo mans the cannon.";
    switcher->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_FALSE(cannon->isActivated());
    EXPECT_EQ(squad().selectedPlayer(), hero);
    EXPECT_TRUE(hero->characterController->canControl);
    EXPECT_FALSE(sulo->characterController->canControl);
    // Leaving the cannon and losing control are separate: Sulo gets moving and turning back, yet
    // canControl stays off because he is now the one set aside.
    EXPECT_TRUE(sulo->characterController->canMove && sulo->characterController->canRotate);
    EXPECT_FALSE(camera().shouldFollowTargetRotation);
    EXPECT_TRUE(PlayerPanelController::instance()->cannotSwitchPlayer);
    EXPECT_TRUE(sulo->infiniteHp && !hero->infiniteHp);
}

TEST_F(MariselMissionTest, TheWarningComesUnderAFifthAndStays) {
    const auto panel = Place<KrakenStatsPanel>({}, [](KrakenStatsPanel& it) {
        it.warningOverlay = SceneObject::Create("Warning");
        it.warningOverlay->SetActive(false);
        it.minHpPercentToShowWarningOverlay = 0.5f;
    });
    panel->krakenHpMax = 100;
    // 30 of 100 is under the field's 0.5 but above a fifth, so a panel that went by the field
    // would fail here. 19 of 100 is under both.
    panel->UpdateHealth(30);
    EXPECT_FALSE(panel->warningOverlay->isActive()) << "The threshold is a fifth whatever the field says.";
    panel->UpdateHealth(19);
    EXPECT_TRUE(panel->warningOverlay->isActive());
    panel->UpdateHealth(90);
    EXPECT_TRUE(panel->warningOverlay->isActive());
}

/// The deck at sea with the hard monster up and fighting, Tavro played and Sulo beside him.
class MariselBreathTest : public HeroTest {
public:
    MariselBreathTest() : HeroTest("TestSeaPlatform") {
        Place<GameDataManager>();
        hero->hpMax = 100000;
        hero->SetHp(hero->hpMax);
        sulo = SpawnHero("Players/Prefabs/PlayerSulo", {8, 0, -30});
        const auto spawner = Scenes::Find<KrakenSpawner>(Inactive::Include);
        // The difficulty has to be set before the spawner is woken, because it decides which head
        // is made.
        spawner->difficultyLevel = DifficultyLevel::Hard;
        spawner->object().SetActive(true);
        Step(2);
        head = spawner->activatedKraken;
    }

    /// Brings the pool just under the share at which the current phase ends.
    void HitIntoNextPhase() {
        const float share = EnemyBoss_Kraken::krakenLevelStats().healthPercentageRange.min;
        // The extra point puts the pool strictly under the limit even where the product is a whole
        // number. With a share of 0.5, a maximum of 1000 and 800 points left, the target is 499
        // and the hit 301. The pool must still be above the target on entry, or the damage would
        // be zero or negative.
        const int target = int(std::floor(share * float(EnemyBoss_Kraken::overallHpMax()))) - 1;
        head->ApplyDamage({EnemyBoss_Kraken::overallHp() - target, head->position(), hero, true});
        Step(10);
    }

    [[nodiscard]] bool Plays(const Ref<PlayerEntity>& who) {
        return RunUntil(
            [&] { return squad().selectedPlayer() == who && !GameEventManager::instance()->isProcessingEvent(); }, 5s);
    }

    Ref<PlayerEntity> sulo;
    Ref<EnemyBoss_Kraken_Body> head;
};

// The head tells of a breath's end only when its breath round is over. Swapping blindly at each of its signals would
// leave Sulo at the cannon with the sky clear, and hand the next round's breath to Tavro, stunned in the cloud.
TEST_F(MariselBreathTest, EachBreathGoesToSuloAtTheCannonAndEachClearSkyBackToTavro) {
    const auto switcher = Place<Event_MissionMarisel_SwitchPlayer>(
        {}, [](Event_MissionMarisel_SwitchPlayer& it) { it.destroyOnEnded = false; });
    // Both signals lead to the same PlayEvent, so the call itself doesn't say whether a breath
    // began or ended.
    head->PostLaunchBreathAttackEvent.Subscribe(switcher, &GameEventObject::PlayEvent);
    head->PostBreathAttackEvent.Subscribe(switcher, &GameEventObject::PlayEvent);
    switcher->Watch(head);
    ASSERT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::IsHeadInIdleState(); }, 20s));
    HitIntoNextPhase();
    HitIntoNextPhase();

    for (const int breathRound : {3, 5}) {
        SCOPED_TRACE(fmt::format("round {}", breathRound));
        ASSERT_EQ(head->phase, breathRound);
        ASSERT_TRUE(RunUntil([&] { return head->isAttacking; }, 40s));
        ASSERT_TRUE(Plays(sulo));
        ASSERT_TRUE(RunUntil([&] { return !head->isAttacking; }, 20s));
        ASSERT_TRUE(Plays(hero));
        HitIntoNextPhase();
        // The clear sky has already brought Tavro back, so the signal at the round's end comes on
        // top of it. A plain toggle would put Sulo on again here.
        RunFor(2s);
        EXPECT_EQ(squad().selectedPlayer(), hero) << "The round's end keeps Tavro on.";
        // One hit ended round 3, and a second is needed to pass round 4 and reach 5.
        if (breathRound == 3) HitIntoNextPhase();
    }
}

}  // namespace
}  // namespace kova
