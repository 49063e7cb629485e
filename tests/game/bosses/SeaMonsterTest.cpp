#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Tentacles.h"
#include "game/bosses/seamonster/KrakenAnimators.h"
#include "game/bosses/seamonster/KrakenBreath.h"
#include "game/bosses/seamonster/KrakenParts.h"
#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/data/save/GameDataManager.h"
#include "game/level/hazards/Explosions.h"
#include "game/level/triggers/SceneTriggers.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

/// The deck at sea, with the fight started as the story starts it, and a hero who can take a great many blows.
class SeaMonsterTest : public HeroTest {
public:
    explicit SeaMonsterTest(DifficultyLevel difficulty = DifficultyLevel::Normal) : HeroTest("TestSeaPlatform") {
        Place<GameDataManager>();
        hero->hpMax = 100000;
        hero->SetHp(hero->hpMax);
        spawner = Scenes::Find<KrakenSpawner>(Inactive::Include);
        spawner->difficultyLevel = difficulty;
        spawner->object().SetActive(true);
        Step(2);
        head = spawner->activatedKraken;
        EnemyBoss_Kraken::TentaclesAttackEndEvent().Subscribe(head, [this] { ++sequencesEnded; });
    }

    [[nodiscard]] bool RowsStand() {
        return RunUntil([&] { return head->phase >= 1 && !head->isActivatingTentacle && RowsMatchPhase(); }, 20s);
    }

    bool RowsMatchPhase() const {
        const KrakenLevelStats& stats = EnemyBoss_Kraken::krakenLevelStats();
        return int(head->rightSideActiveTentacles.size()) == stats.rightSideVisibleTentacles &&
               int(head->leftSideActiveTentacles.size()) == stats.leftSideVisibleTentacles;
    }

    /// Brings the pool just under the share at which the current phase ends.
    void HitIntoNextPhase() {
        const int before = head->phase;
        const float share = EnemyBoss_Kraken::krakenLevelStats().healthPercentageRange.min;
        const int target = int(std::floor(share * float(EnemyBoss_Kraken::overallHpMax()))) - 1;
        head->ApplyDamage({EnemyBoss_Kraken::overallHp() - target, head->position(), hero, true});
        EXPECT_EQ(head->phase, before + 1);
        Step(10);  // past the damage window
    }

    /// Has the next attack sequence start on the head's next frame.
    void StartSequenceNow() {
        head->initiateTentacleAttack = true;
        head->elapsedTentacleAttackSequenceTime = 1000;
    }

    Ref<KrakenSpawner> spawner;
    Ref<EnemyBoss_Kraken_Body> head;
    int sequencesEnded = 0;
};

class EverySeaMonster : public SeaMonsterTest, public ::testing::WithParamInterface<DifficultyLevel> {
public:
    EverySeaMonster() : SeaMonsterTest(GetParam()) {}
};

// The worst a fight can do is never end: each phase's attacks must come round again, the breath must end, and the
// head's death must take every tentacle down.
TEST_P(EverySeaMonster, RunsEachPhaseToTheEndAndItsDeathLowersEverything) {
    ASSERT_TRUE(head);
    ASSERT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::IsHeadInIdleState() && head->initiateTentacleAttack; }, 10s));
    EXPECT_EQ(EnemyBoss_Kraken::overallHp(), head->hpMax);

    for (int phase = 1; phase <= int(head->phaseTentaclesList.size()); ++phase) {
        SCOPED_TRACE(fmt::format("phase {}", phase));
        ASSERT_EQ(head->phase, phase);
        ASSERT_TRUE(RowsStand());
        if (EnemyBoss_Kraken::krakenLevelStats().useBreathAttack) {
            ASSERT_TRUE(RunUntil([&] { return !EnemyBoss_Kraken::IsHeadInIdleState(); }, 15s)) << "No breath.";
            EXPECT_TRUE(head->breathWeapon->isActivated);
            ASSERT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::IsHeadInIdleState(); }, 15s)) << "Endless breath.";
            EXPECT_FALSE(head->breathWeapon->isActivated);
        } else {
            if (EnemyBoss_Kraken::krakenLevelStats().tentaclesType == KrakenTentaclesType::Slam) {
                EXPECT_TRUE(RunUntil([] { return !Scenes::FindAll<ExplosionObject>().empty(); }, 20s))
                    << "No slam hit the deck.";
            }
            const int before = sequencesEnded;
            ASSERT_TRUE(RunUntil([&] { return sequencesEnded >= before + 2; }, 40s)) << "The attacks stalled.";
        }
        if (phase < int(head->phaseTentaclesList.size())) HitIntoNextPhase();
    }

    head->ApplyDamage({EnemyBoss_Kraken::overallHp(), head->position(), hero, true});
    EXPECT_EQ(EnemyBoss_Kraken::overallHp(), 0);
    EXPECT_TRUE(head->isDestroyed());
    const auto tentacles = Scenes::FindAll<EnemyBoss_Kraken_Tentacles>();
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::none_of(tentacles, [](const auto& tentacle) {
                return tentacle && tentacle->object().isActiveInScene() && tentacle->destroyable;
            });
        },
        10s))
        << "A tentacle was left standing.";
}

INSTANTIATE_TEST_SUITE_P(SeaMonster, EverySeaMonster,
                         ::testing::Values(DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard));

// A hit that crosses two thresholds moves one phase on; the next damaging hit moves on again. The emptying hit tells
// the panel twice, both times of an empty pool.
TEST_F(SeaMonsterTest, OneHitAdvancesOnePhaseAndTheEmptyingHitReportsZeroTwice) {
    ASSERT_TRUE(RowsStand());
    const int max = EnemyBoss_Kraken::overallHpMax();
    head->ApplyDamage({int(float(max) * 0.6f), head->position(), hero, true});
    EXPECT_EQ(head->phase, 2);
    Step(10);
    head->ApplyDamage({1, head->position(), hero, true});
    EXPECT_EQ(head->phase, 3);
    Step(10);

    std::vector<int> raised;
    EnemyBoss_Kraken::KrakenHPUpdatedEvent().Subscribe(head, [&](int hp) { raised.push_back(hp); });
    head->ApplyDamage({max, head->position(), hero, true});
    EXPECT_EQ(raised, (std::vector<int>{0, 0}));
    EXPECT_FALSE(head->ShouldProceedNextPhase());
    EXPECT_EQ(head->phase, 3);
}

// A part that cannot lose health leaves the pool alone, but dies to a damaging hit once the pool is empty.
TEST_F(SeaMonsterTest, AnEndlessPartSparesThePoolButFallsOnceItIsEmpty) {
    ASSERT_TRUE(RowsStand());
    const auto tentacle = head->rightSideActiveTentacles.front();
    tentacle->infiniteHp = true;
    const int before = EnemyBoss_Kraken::overallHp();
    tentacle->ApplyDamage({5, tentacle->position(), hero, true});
    EXPECT_EQ(EnemyBoss_Kraken::overallHp(), before);

    EnemyBoss_Kraken::SetOverallHp(0);
    const auto late = head->leftSideActiveTentacles.front();  // reused parts no longer hear the pool
    late->infiniteHp = true;
    Step(10);
    late->ApplyDamage({5, late->position(), hero, true});
    EXPECT_TRUE(late->isDestroyed());
}

// A sequence settles how many attack against the tentacles that stand, so it always ends.
TEST_F(SeaMonsterTest, ASequenceWaitsOnlyForTheTentaclesThatCanAttack) {
    struct Case {
        std::string_view name;
        IntRange right, left;
        bool emptyRight;
        int total;
    };
    const Case cases[] = {
        {"more drawn than stand", {5, 6}, {1, 2}, false, 3},
        {"a draw of nought", {0, 1}, {0, 1}, false, 0},
        {"a side without tentacles", {2, 3}, {0, 1}, true, 0},
    };
    ASSERT_TRUE(RowsStand());
    ASSERT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::IsHeadInIdleState() && head->initiateTentacleAttack; }, 10s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KrakenLevelStats stats = EnemyBoss_Kraken::krakenLevelStats();
        stats.rightSideAttackingTentacles = c.right;
        stats.leftSideAttackingTentacles = c.left;
        EnemyBoss_Kraken::SetKrakenLevelStats(stats);
        const auto right = head->rightSideActiveTentacles;
        if (c.emptyRight) head->rightSideActiveTentacles.clear();

        const int before = sequencesEnded;
        StartSequenceNow();
        Step(2);
        EXPECT_EQ(EnemyBoss_Kraken::totalAttackingTentacles(), c.total);
        if (c.total == 0) EXPECT_TRUE(head->initiateTentacleAttack) << "It should be resting for the next one.";
        if (c.total > 0) EXPECT_TRUE(RunUntil([&] { return sequencesEnded > before; }, 20s)) << "It never ended.";
        head->rightSideActiveTentacles = right;
        ASSERT_TRUE(RunUntil([&] { return head->initiateTentacleAttack; }, 10s));
    }
}

// The story's opening raises two tentacles of its own, makes them slam and lift, and sends them away.
TEST_F(SeaMonsterTest, TheOpeningsTentaclesSlamLiftAndGoWhenTold) {
    const Ref<SceneObject> right = SceneObject::Create("Right");
    right->SetPosition({22, -0.6f, -12});
    const Ref<SceneObject> left = SceneObject::Create("Left");
    left->SetPosition({10, -0.6f, -12});
    spawner->SpawnTentacle(right, true);
    spawner->SpawnTentacle(left, false);
    ASSERT_EQ(spawner->tentacles.size(), 2u);
    const auto scripted = spawner->tentacles;
    EXPECT_THAT(scripted[0]->slamStandingPosition, IsNear(head->rightTentacleSlamPosition[1]->position()));
    EXPECT_THAT(scripted[1]->slamStandingPosition, IsNear(head->leftTentacleSlamPosition[1]->position()));

    spawner->SmashAttack();
    EXPECT_TRUE(RunUntil([&] { return scripted[0]->position().z < -12.5f && scripted[1]->position().z < -12.5f; }, 5s))
        << "They never moved in to slam.";
    const int before = sequencesEnded;
    spawner->EndSlam();
    Step(2);
    EXPECT_GT(sequencesEnded, before) << "Their lifting should count as the end of an attack.";

    spawner->RemoveTentacle();
    EXPECT_TRUE(RunUntil([&] { return !scripted[0] && !scripted[1]; }, 8s)) << "They should be gone 5 s later.";
}

// Two phase changes at once must not raise the rows twice.
TEST_F(SeaMonsterTest, TwoQuickPhaseChangesRaiseEachRowOnce) {
    ASSERT_TRUE(RowsStand());
    EnemyBoss_Kraken::NextPhaseEvent()();
    Step(30);
    EnemyBoss_Kraken::NextPhaseEvent()();
    ASSERT_EQ(head->phase, 3);
    ASSERT_TRUE(RunUntil([&] { return !head->isActivatingTentacle && RowsMatchPhase(); }, 20s));
    RunFor(3s);
    EXPECT_TRUE(RowsMatchPhase()) << head->rightSideActiveTentacles.size() << " right, "
                                  << head->leftSideActiveTentacles.size() << " left";
    for (bool right : {true, false}) {
        auto list = head->ActiveTentacles(right);
        std::ranges::sort(list, {}, [](const auto& tentacle) { return tentacle.get(); });
        EXPECT_EQ(std::ranges::adjacent_find(list), list.end()) << "A tentacle is listed twice.";
    }
}

// A phase that comes in the middle of a rest attacks only once its rows stand, and not with the rows of the last one.
TEST_F(SeaMonsterTest, APhaseBegunDuringARestWaitsForItsRows) {
    ASSERT_TRUE(RowsStand());
    ASSERT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::IsHeadInIdleState() && head->initiateTentacleAttack; }, 10s));
    head->phaseTentaclesList[1] = head->phaseTentaclesList[0];  // slams again, one right tentacle at least
    head->tentacleAttackInterval = 0;
    EnemyBoss_Kraken::NextPhaseEvent()();
    EnemyBoss_Kraken::SetTotalAttackingTentacles(0);

    bool rising = false;
    for (int frame = 0; frame < 600 && (!rising || head->isActivatingTentacle); ++frame) {
        Step(1);
        rising = rising || head->isActivatingTentacle;
        ASSERT_EQ(EnemyBoss_Kraken::totalAttackingTentacles(), 0) << "An attack began at frame " << frame;
    }
    ASSERT_TRUE(rising);
    EXPECT_TRUE(RunUntil([&] { return EnemyBoss_Kraken::totalAttackingTentacles() > 0; }, 3s)) << "No attack after.";
}

// Until the slam markers are the current family, the head has none to light.
TEST_F(SeaMonsterTest, NoSlamMarkerLightsBeforeTheSlamFamilyIsUp) {
    const auto markers = Scenes::Find<KrakenAttackIndicatorController>();
    ASSERT_TRUE(RowsStand());
    ASSERT_TRUE(RunUntil([&] { return markers->objectsType == KrakenTentaclesType::Slam; }, 5s));
    markers->InitializeIndicators(KrakenTentaclesType::Swipe);
    ASSERT_TRUE(RunUntil([&] { return markers->objectsType == KrakenTentaclesType::Swipe; }, 5s));
    markers->InitializeIndicators(KrakenTentaclesType::Slam);
    Step(2);
    markers->ActivateOneObject(0, true);
    markers->ActivateOneObject(99, true);
    for (const auto& marker : markers->slamIndicators) EXPECT_FALSE(marker->object().isActive());

    RunFor(2.5s);
    for (const auto& marker : markers->slamIndicators) EXPECT_TRUE(marker->object().isActive());

    // Back to slams before the swipe markers came up: only the slam family stands in the end.
    markers->InitializeIndicators(KrakenTentaclesType::Swipe);
    Step(30);
    markers->InitializeIndicators(KrakenTentaclesType::Slam);
    RunFor(3s);
    EXPECT_EQ(markers->objectsType, KrakenTentaclesType::Slam);
    for (const auto& marker : markers->swipeIndicators) EXPECT_FALSE(marker->object().isActive());
    for (const auto& marker : markers->slamIndicators) EXPECT_TRUE(marker->object().isActive());
}

// Lowering a tentacle twice must not leave it half sunk and standing.
TEST_F(SeaMonsterTest, ATentacleLoweredTwiceStillSinksAway) {
    ASSERT_TRUE(RowsStand());
    const auto tentacle = head->rightSideActiveTentacles.front();
    tentacle->Deactivate();
    const float top = tentacle->position().y;
    ASSERT_TRUE(RunUntil([&] { return tentacle->position().y < top - 0.5f; }, 5s)) << "It never began to sink.";
    tentacle->Deactivate();
    EXPECT_TRUE(RunUntil([&] { return !tentacle->object().isActiveInScene(); }, 5s));
}

// A keg back from the pool forgets the arc of its last flight.
TEST_F(SeaMonsterTest, APooledKegForgetsItsLastArc) {
    const auto original = LoadTemplate<ExplosiveWoodenBarrel>("Bosses/KrakenBarrel");
    Pool::Create(original->object(), 1);
    const auto keg = Pool::Spawn(original, Vec3{0, 5, -20});
    keg->target = hero->object();
    keg->Initialize();
    keg->isActivated = true;
    Pool::Recycle(keg->object());
    const auto again = Pool::Spawn(original, Vec3{0, 5, -20});
    ASSERT_EQ(again, keg);
    EXPECT_FALSE(again->isActivated);
    EXPECT_FALSE(again->target);
}

TEST_F(SeaMonsterTest, AnArcPassesHeightAboveTheMiddleAndEndsAtTheTarget) {
    const Vec3 start{0, 1, 0}, end{10, 1, 4};
    EXPECT_THAT(ExplosiveWoodenBarrel::Arc(start, end, 10, 0.5f), IsNear({5, 11, 2}));
    EXPECT_THAT(ExplosiveWoodenBarrel::Arc(start, end, 10, 1), IsNear(end));
}

TEST_F(SeaMonsterTest, TheCirclePlacesSlotsOnItsArc) {
    struct Case {
        bool median, opposite;
        std::array<float, 3> bearings;
    };
    const Case cases[] = {
        {false, false, {45, 75, 105}},
        {false, true, {225, 255, 285}},
        {true, false, {60, 90, 120}},
    };
    SpawnInCircle circle;
    circle.centerPoint = SceneObject::Create("Centre");
    circle.areaAngle = 90;
    circle.angleOffset = 90;
    circle.radius = 10;
    circle.Initialize(3, false);
    for (const Case& c : cases) {
        circle.spawnAtMedianAngle = c.median;
        for (int slot = 0; slot < 3; ++slot) {
            const float radians = glm::radians(c.bearings[std::size_t(slot)]);
            EXPECT_THAT(circle.GetPointInCircle(slot, c.opposite),
                        IsNear({10 * std::sin(radians), 0, 10 * std::cos(radians)}, 0.01f))
                << "slot " << slot << (c.median ? " in the middle" : "") << (c.opposite ? " opposite" : "");
        }
    }
}

/// Keeps the last push it was given, in the world's frame.
class PushRecorder : public Entity {
public:
    static void Describe(TypeBuilder<PushRecorder>& type);
    void AddForce(Vec3 force, ForceMode /*mode*/) override { lastPush = force; }
    void CancelForce() override { lastPush = kZero; }
    Vec3 lastPush;
};

KOVA_TYPE(PushRecorder, Entity) {}

// A push from a clip mirrors only a sideways push, and only for a tentacle that swipes from the right.
TEST_F(SeaMonsterTest, ARightSwipersPushIsMirroredSideways) {
    struct Case {
        std::string force;
        bool right;
        Vec3 expected;
    };
    const Case cases[] = {
        {"0,2,5", true, {0, 2, 5}},
        {"3,0,0", true, {-3, 0, 0}},
        {"3,,0,0", false, {3, 0, 0}},
    };
    const auto recorder = Place<PushRecorder>(Vec3{0, 40, 0});
    const auto facade = recorder->object().Add<AnimatorController_BossKraken_Tentacle>();
    facade->entity = recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        facade->SetRightSide(c.right);
        facade->AddForce(c.force);
        EXPECT_THAT(recorder->lastPush, IsNear(c.expected));
    }
}

}  // namespace
}  // namespace kova
