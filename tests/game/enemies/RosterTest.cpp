/*
 * Puts the enemy kinds through the same life by template name: standing guard, noticing, alarming,
 * fighting, dying and coming back. Three suites share the RosterTest fixture but take different
 * lists: the whole roster, the kinds without armour for the hero's own weapon, and the kinds that
 * walk for patrols, detours and searches. The template name is the test parameter, and it also
 * decides whether a kind is stunned first or expected to come cloaked. The hero's position is the
 * main control, since moving him in or out of sight starts and ends each phase.
 */
#include "engine/scene/Broadcaster.h"
#include "game/data/design/EnemyInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/core/Alerts.h"
#include "game/enemies/core/WalkingEnemy.h"
#include "game/enemies/mercenary/EnemyCodeMercenary.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {
namespace {

/// Every enemy template a level can place, by name.
constexpr const char* kRoster[] = {
    "CodeBot",
    "CodeBot_Lv2",
    "CodeDroid",
    "CodeDroid_Lv2",
    "CodeSoldier_Baton",
    "CodeSoldier_Blaster",
    "CodeSoldier_MachineGun",
    "CodeSoldier_Shield",
    "CodeMercenary_Staff",
    "CodeMercenary_Hammer",
    "CodeHeavyDroid",
    "CodeMagneticDroid",
    "CodeDrone",
    "CodeDrone_Lv2",
    "CodeDroneAir",
    "CodeDroneAir_Lv2",
    "CodeDroneKiller",
    "CodeDroneKiller_Lv2",
    "CodeLightWheeler",
    "CodeFlameWheeler",
    "CodeCatHunter",
    "CodeQuadrupedalTank",
    "CodePod",
    "CodePod_Lv2",
    "CodeTurretAir",
    "CodeTurretAir_Lv2",
    "CodeWallArmTurret",
    "CodeTwinBarrelTurret_Blaster",
    "CodeTwinLaserTurret",
    "CodeTriLaserTurret",
    "CodeSpinner",
    "CodeSpinnerGun",
    "CodeSpinnerGun_Lv2",
    "CodeSpinnerLaser",
    "CodeHammerHead",
    "CodeAssaultWalker",
};

/// Hits glance off these until something stops them.
constexpr std::string_view kArmoured[] = {"CodeSpinner", "CodeSpinnerGun", "CodeSpinnerGun_Lv2", "CodeSpinnerLaser",
                                          "CodeAssaultWalker"};

// Compares whole names, so every level of an armoured kind needs its own entry. A kind left out
// would not be stunned by Subdue and would also be put in the HeroWeaponTest list.
bool IsArmoured(std::string_view kind) { return std::ranges::find(kArmoured, kind) != std::end(kArmoured); }

// Keeps the roster's order and leaves out the 5 armoured kinds, so 31 of the 36 remain. The
// pointers lead to string literals and stay valid after the vector is gone.
std::vector<const char*> Unarmoured() {
    std::vector<const char*> kinds;
    std::ranges::copy_if(kRoster, std::back_inserter(kinds), [](const char* kind) { return !IsArmoured(kind); });
    return kinds;
}

class RosterTest : public EnemyTest, public testing::WithParamInterface<const char*> {
public:
    // Must stay declared ahead of id, which is parsed from it; members are initialized in the
    // order of their declaration.
    const std::string kind = GetParam();
    /// Only the kinds of the enemy guide have one; the mercenaries are not in it.
    const std::optional<EnemyId> id = ParseEnum<EnemyId>(kind);
    const Vec3 post{0, 0, 4.5f};
    const Vec3 outOfSight{0, 0, -5};

    /// Stuns an armoured kind, so that blows get through, and keeps a mercenary from sidestepping them.
    void Subdue(GenericEnemy& enemy) {
        // At one blow every 0.15 seconds, a stun of 30 seconds covers about 200 blows. An armoured
        // kind with more health than that would close up again before it fell.
        if (IsArmoured(kind)) enemy.statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 30);
        if (const auto mercenary = Ref(enemy).As<EnemyCodeMercenary>()) mercenary->canEvade = false;
    }

    /// A mercenary closes in cloaked, and uncloaks to strike; nothing else hides.
    bool ClosesInCloaked() const { return kind.starts_with("CodeMercenary"); }

    /// A pooled enemy comes back from its pool; one that stays where it fell is brought back there.
    Ref<GenericEnemy> Reuse(const Ref<GenericEnemy>& fallen) {
        if (fallen->destroyOnKilled) return Spawn(kind, post);

        // Hands back the same reference, so the caller's comparison is a real test only for kinds
        // that return through the pool.
        fallen->object().SetActive(true);
        return fallen;
    }
};

TEST_P(RosterTest, KeepsItsPostThenNoticesAlarmsFightsDiesAndComesBack) {
    // Made before the spawn, so that a killed enemy can be kept and handed out again by Reuse.
    Pool::Create(LoadTemplate("Enemies/" + kind));
    MoveHero(outOfSight);
    const auto enemy = Spawn(kind, post);
    const auto neighbour = Spawn("CodeBot", post + Vec3(3.5f, 0, 2), 0);
    RunFor(2s);
    EXPECT_FALSE(enemy->currentTarget);
    EXPECT_FALSE(enemy->invisible());
    // Some kinds don't stand exactly where they are placed, so their own spawn offset is added
    // before comparing.
    EXPECT_THAT(enemy->position(), IsNear(post + enemy->spawnPositionOffset(), 0.15f));
    if (id) {
        EXPECT_TRUE(GameDataManager::instance()->gameData()->IsEnemyDebuted(*id));
        EXPECT_TRUE(EnemyInfoManager::LoadEnemyIcon(*id));
    }

    MoveHero(kZero);
    ASSERT_TRUE(RunUntil([&] { return enemy->currentTarget == hero; }, 6s));
    EXPECT_TRUE(enemy->alertIcon->object().isActive());
    EXPECT_EQ(enemy->invisible(), ClosesInCloaked());
    // The neighbour is there to witness the alarm: it must have the same target within 0.4 seconds
    // of the enemy noticing the hero.
    EXPECT_TRUE(RunUntil([&] { return neighbour->currentTarget == hero; }, 0.4s));
    // Gone before the reports are counted, so that harm to the hero and the kill count can come
    // only from the enemy under test.
    neighbour->object().Destroy();
    int reports = 0;
    Broadcaster::On<>("EnemyDestroyedByPlayer").Subscribe([&] { ++reports; });
    EXPECT_EQ(hero->hp(), kHeroHp) << "It struck without warning.";
    EXPECT_TRUE(HeroGetsHurt());
    EXPECT_FALSE(enemy->invisible()) << "It struck unseen.";

    Subdue(*enemy);
    // One blow for each point of health, with time in between. A single blow without effect leaves
    // the enemy standing and fails the next check.
    for (int blows = 0; blows < enemy->hpMax; ++blows, RunFor(0.15s)) Strike(*enemy);
    EXPECT_TRUE(enemy->isDestroyed());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(game().enemyKillCount, 1);

    // The hero waits at z -15 for 3 seconds while the fall runs its course, and returns before the
    // enemy is revived.
    MoveHero(outOfSight * 3.f);
    RunFor(3s);
    MoveHero(kZero);
    ASSERT_EQ(Reuse(enemy), enemy);
    enemy->ResetStats();
    EXPECT_TRUE(HeroGetsHurt());
}

// A type of its own gives the suite its own list of kinds. The tests written for RosterTest are
// not run again for it.
class HeroWeaponTest : public RosterTest {};

TEST_P(HeroWeaponTest, FallsToANewHerosWeapon) {
    hero->hpMax = 6;
    hero->SetHp(6);
    const auto enemy = Spawn(kind, post);
    // At most 60 taps, 0.2 seconds apart, make 12 seconds of fight. The enemy reference is tested
    // before it is used, as the object may be gone once killed; that is also why the result is
    // read from the game's kill count.
    for (int taps = 0; taps < 60 && enemy && !enemy->isDestroyed() && !hero->isDestroyed(); ++taps, RunFor(0.2s))
        Tap(1);

    EXPECT_EQ(game().enemyKillCount, 1);
    EXPECT_GT(hero->hp(), 0);
}

class WalkerTest : public RosterTest {};

TEST_P(WalkerTest, WalksItsRoundsWhileUnseen) {
    MoveHero({0, 0, -8});
    const auto walker = Spawn<WalkingEnemy>(kind, {0, 0, 8});
    walker->patrolMover->path = LayRoute({{-3, 0, 5}, {4, 0, 5}, {4, 0, 10}});

    // The last 0 makes the walker return to the first point, so the route must close and not end
    // at the third.
    for (const int index : {0, 1, 2, 0}) {
        const Vec3 point = walker->patrolMover->path->points[index]->position();
        ASSERT_TRUE(RunUntil([&] { return walker->IsNearerThan(0.5f, point); })) << index;
    }
    EXPECT_FALSE(walker->currentTarget);
}

TEST_P(WalkerTest, GoesRoundAWallToItsAttacker) {
    // The wall fills z 2 to 3 and x -3 to 3, between the post at z 4.5 and the hero, so the walker
    // must learn of him from the blow and find a way round.
    BuildWall({-3, 0, 2}, {3, 0, 3});
    const auto walker = Spawn(kind, post);
    RunFor(1s);
    EXPECT_FALSE(walker->currentTarget) << "It saw through the wall.";

    Strike(*walker);
    EXPECT_TRUE(HeroGetsHurt(15s));
}

TEST_P(WalkerTest, GivesUpALostTargetAndGoesHome) {
    const auto walker = Spawn(kind, post);
    ASSERT_TRUE(RunUntil([&] { return walker->currentTarget == hero; }));
    hero->SetInvisible(true);
    MoveHero({-6, 0, -3});

    // The hero is now about 6.7 units from the origin, so coming within 1 of it means the walker
    // searched where it last saw him and didn't simply follow.
    ASSERT_TRUE(RunUntil([&] { return walker->IsNearerThan(1, kZero); })) << "It never searched.";
    RunFor(8s);
    EXPECT_FALSE(walker->currentTarget);
    EXPECT_TRUE(walker->IsNearerThan(1, post));
    // Going home includes turning back to the direction it faced at its post, not just reaching
    // the place.
    EXPECT_THAT(walker->forward(), IsNear(kBack, 0.01f));
    EXPECT_THAT(walker->velocity(), IsNear(kZero));
}

TEST_P(WalkerTest, CanBeHitBeforeItsFirstFrame) {
    const auto walker = Spawn(kind, post, 0);
    // No time runs between spawn and blow, so the damage arrives before the walker has had an
    // update, and it must still be able to fight back.
    Strike(*walker);
    EXPECT_TRUE(HeroGetsHurt());
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores;
// the template names fit as they are.
const auto kNameOfKind = [](const auto& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(Shipped, RosterTest, testing::ValuesIn(kRoster), kNameOfKind);
INSTANTIATE_TEST_SUITE_P(Shipped, HeroWeaponTest, testing::ValuesIn(Unarmoured()), kNameOfKind);
// Listed by hand, because the patrol test spawns these as WalkingEnemy and replaces the path of
// their patrolMover, so a kind added here must be one.
INSTANTIATE_TEST_SUITE_P(Shipped, WalkerTest,
                         testing::Values("CodeBot", "CodeBot_Lv2", "CodeDroid", "CodeDroid_Lv2", "CodeSoldier_Baton",
                                         "CodeSoldier_Blaster", "CodeSoldier_MachineGun", "CodeSoldier_Shield",
                                         "CodeMercenary_Staff", "CodeMercenary_Hammer", "CodeHeavyDroid"),
                         kNameOfKind);

}  // namespace
}  // namespace kova
