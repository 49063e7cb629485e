#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"
#include "game/bosses/leader/CodeMercenaryLeaderWeapons.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"
#include "game/bosses/leader/EnemyCodeMercenary_LeaderStates.h"
#include "game/enemies/EnemyTest.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {
namespace {

class MercenaryLeaderTest : public EnemyTest {
public:
    Ref<SceneObject> powerPoint = SceneObject::Create("PowerPoint");

    /// Awake, `distance` north of the hero and facing him, with his power point halfway between them.
    Ref<EnemyCodeMercenary_Leader> WakeLeader(float distance = 8) {
        const auto original = LoadTemplate<EnemyCodeMercenary_Leader>("Bosses/MercenaryLeader");
        const Ref<EnemyCodeMercenary_Leader> leader =
            Pool::Spawn(original, Vec3{0, 0, distance} + original->spawnPositionOffset(), Euler(0, kFacingSouth, 0));
        powerPoint->SetPosition({0, 0, distance / 2});
        leader->powerUpPosition = powerPoint;
        leader->SetEnabled(true);
        EXPECT_TRUE(RunUntil([&] { return leader->stateMachine() != nullptr; }));
        leader->currentTarget = hero;
        return leader;
    }

    template <class State>
    [[nodiscard]] static bool IsIn(const EnemyCodeMercenary_Leader& leader) {
        return leader.stateMachine()->IsIn<State>();
    }

    template <class State>
    [[nodiscard]] bool RunUntilIn(EnemyCodeMercenary_Leader& leader, Duration limit = 10s) {
        return RunUntil([&] { return IsIn<State>(leader); }, limit);
    }

    template <class State>
    [[nodiscard]] bool RunUntilOutOf(EnemyCodeMercenary_Leader& leader, Duration limit = 10s) {
        return RunUntil([&] { return !IsIn<State>(leader); }, limit);
    }

    /// A shot of the hero's, coming at him from `distance` to the south.
    Ref<Projectile> ShootAt(EnemyCodeMercenary_Leader& leader, float distance, float speed = 0.01f) {
        const auto original = LoadTemplate<Projectile>("Enemies/Shots/HelperBolt");
        const Vec3 from = leader.position() + Vec3{0, 0, -distance};
        const Ref<Projectile> shot = Pool::Spawn(original, from, LookRotation(kForward));
        shot->ownerEntity = hero;
        shot->life = 10;
        shot->SetVelocity(kForward * speed);
        return shot;
    }
};

// Each phase that waits for his animator ends, also with the animator stopped as it is off screen.
TEST_F(MercenaryLeaderTest, EveryPhaseEndsWithHisAnimatorRunningOrStopped) {
    for (const bool animatorRuns : {true, false}) {
        SCOPED_TRACE(animatorRuns ? "animator running" : "animator stopped");
        const auto leader = WakeLeader(2);
        leader->canEvade = false;
        if (!animatorRuns) leader->animationController->animator->SetEnabled(false);

        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Attack>();
        ASSERT_TRUE(RunUntilOutOf<EnemyCodeMercenaryState_Leader_Attack>(*leader, 10s));
        if (animatorRuns) EXPECT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Tired>(*leader)) << "A full combo tires him.";

        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Evade>();
        ASSERT_TRUE(RunUntilOutOf<EnemyCodeMercenaryState_Leader_Evade>(*leader, 4s));
        EXPECT_FALSE(leader->isEvading);

        leader->bossLevel = 2;
        leader->weapon->level = 2;
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_ChargeAttack>();
        ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_Tired>(*leader, 6s));
        EXPECT_TRUE(leader->canEvade == false) << "Tired, he cannot sidestep.";
        ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_Standby>(*leader, 4s));
        EXPECT_TRUE(leader->canEvade);

        // Pushed off the middle during a volley, he runs back to it before he shoots on. The hero who steps back is
        // not forgotten.
        MoveHero({0, 0, -8});
        RunFor(0.5s);
        EXPECT_EQ(leader->currentTarget, hero);
        powerPoint->SetPosition({6, 0, 2});
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Shoot>();
        ASSERT_TRUE(RunUntil([&] { return leader->IsNearerThan(2, powerPoint->position()); }, 10s));
        ASSERT_TRUE(RunUntilOutOf<EnemyCodeMercenaryState_Leader_Shoot>(*leader, 8s));

        MoveHero(kZero);
        leader->object().Destroy();
        RunFor(0.1s);
    }
}

// The charged slam lands where it shows: in the lit circle ahead of him, and not beside him, away from its lanes.
TEST_F(MercenaryLeaderTest, TheChargedSlamLandsWhereItShows) {
    for (const auto& [place, isHit] : {std::pair{Vec3{0, 0, 1}, true}, std::pair{Vec3{5, 0, 4}, false}}) {
        const auto leader = WakeLeader(4);
        leader->canEvade = false;
        leader->bossLevel = 2;
        leader->weapon->level = 2;
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_ChargeAttack>();
        RunFor(1.2s);  // past his aim, so he turns no more
        MoveHero(place);
        const int hp = hero->hp();
        ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_Tired>(*leader, 5s));
        EXPECT_EQ(hero->hp() < hp, isHit) << place.x;
        MoveHero(kZero);
        leader->object().Destroy();
        RunFor(0.1s);
    }
}

// A volley from the middle lasts its two seconds and tires him; the fans grow by one bolt a shot.
TEST_F(MercenaryLeaderTest, AVolleyFromTheMiddleTiresHim) {
    const auto leader = WakeLeader(10);
    leader->canEvade = false;
    leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Shoot>();
    ASSERT_TRUE(RunUntil([&] { return leader->projectileWeapon->numberOfShotsAllowed > 2; }, 5s));
    EXPECT_TRUE(leader->IsShooting());
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_Tired>(*leader, 5s));
    EXPECT_FALSE(leader->IsShooting());
    EXPECT_EQ(leader->projectileWeapon->numberOfShotsAllowed, 1) << "Each volley starts with a single bolt.";
}

// At half health he runs to his point with the hero held still, grows stronger two seconds after he gets there, gives
// the hero back, and returns the camera once the show is over. It happens once.
TEST_F(MercenaryLeaderTest, PowersUpOnceAtHalfHealth) {
    const auto leader = WakeLeader(8);
    leader->SetHp(leader->hpMax / 2 + 1);
    RunFor(1s);
    EXPECT_FALSE(IsIn<EnemyCodeMercenaryState_Leader_PowerUp>(*leader));

    leader->SetHp(leader->hpMax / 2);
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_PowerUp>(*leader, 12s));
    EXPECT_FALSE(hero->playerCharacterController()->canControl);
    EXPECT_EQ(camera().target, &leader->object());
    ASSERT_TRUE(RunUntil([&] { return leader->IsPowerUp(); }, 8s));
    EXPECT_TRUE(leader->IsNearerThan(2, powerPoint->position()));
    EXPECT_TRUE(hero->playerCharacterController()->canControl);
    EXPECT_EQ(leader->weapon->level, 2);
    EXPECT_EQ(leader->projectileWeapon->weaponLevel, 2);

    ASSERT_TRUE(RunUntilOutOf<EnemyCodeMercenaryState_Leader_PowerUp>(*leader, 6s));
    EXPECT_EQ(camera().target, &hero->object());
    leader->SetHp(1);
    EXPECT_FALSE(leader->ShouldPowerUp()) << "Never twice.";

    leader->SetHp(2);
    RunFor(0.5s);
    leader->ApplyDamage({5, leader->position(), hero});
    EXPECT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Defeated>(*leader));
    EXPECT_EQ(leader->bossLevel, leader->initialBossLevel) << "His strength goes with him.";
    leader->currentTarget = nullptr;
    leader->SetCurrentTarget(hero);  // as when the hero bumps into his body
    RunFor(1s);
    EXPECT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Defeated>(*leader)) << "Nothing wakes him.";
    EXPECT_TRUE(hero->playerCharacterController()->canControl);
}

// Stunned on his way to the point, he gives the hero and the camera back at once.
TEST_F(MercenaryLeaderTest, APowerUpCutShortGivesTheHeroBack) {
    const auto leader = WakeLeader(8);
    leader->SetHp(leader->hpMax / 2);
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_PowerUp>(*leader, 12s));
    leader->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 1);
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_Immobilized>(*leader, 1s));
    EXPECT_TRUE(hero->playerCharacterController()->canControl);
    EXPECT_EQ(camera().target, &hero->object());
    EXPECT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_PowerUp>(*leader, 5s)) << "He tries again.";
}

// Kept from his power point (here by one far beyond any run), he powers up where he stands rather than freeze the hero.
TEST_F(MercenaryLeaderTest, APowerPointOutOfReachStillEndsTheHerosWait) {
    const auto leader = WakeLeader(8);
    powerPoint->SetPosition({0, 0, 500});
    leader->SetHp(leader->hpMax / 2);
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Leader_PowerUp>(*leader, 12s));
    EXPECT_FALSE(hero->playerCharacterController()->canControl);
    EXPECT_TRUE(RunUntil([&] { return leader->IsPowerUp(); }, 10s));
    EXPECT_TRUE(hero->playerCharacterController()->canControl);
}

// A shot he sees coming is sidestepped within five units, not at six, and not again until his cooldown is over; one
// noticed farther off is sidestepped once it comes within reach.
TEST_F(MercenaryLeaderTest, SidestepsAShotInSightWithinReach) {
    struct Case {
        float distance;
        float speed;
        bool onCooldown;
        bool evades;
    };
    for (const Case& c : {Case{6, 0.01f, false, false}, Case{4.5f, 0.01f, true, false}, Case{4.5f, 0.01f, false, true},
                          Case{8, 6, false, true}}) {
        SCOPED_TRACE(c.distance);
        const auto leader = WakeLeader(14);
        RunFor(0.1s);
        leader->evadeOnCooldown = c.onCooldown;
        const auto shot = ShootAt(*leader, c.distance, c.speed);
        EXPECT_EQ(RunUntil([&] { return leader->isEvading; }, 0.5s), c.evades);
        EXPECT_TRUE(leader->isLive());
        shot->object().Destroy();
        leader->object().Destroy();
        RunFor(0.1s);
    }
}

// A sidestep cut short by a stun ends with it: the clip's late end neither pulls him out of his stun nor leaves him
// unable to sidestep again.
TEST_F(MercenaryLeaderTest, ASidestepCutShortByAStunEndsWithIt) {
    const auto leader = WakeLeader(2);
    leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Evade>();
    ASSERT_TRUE(leader->isEvading);
    leader->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 3);
    ASSERT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Immobilized>(*leader));
    EXPECT_FALSE(leader->isEvading);

    leader->leaderAnimator()->OnEvadeFinished();  // the clip ends after all
    RunFor(0.5s);
    EXPECT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Immobilized>(*leader));
}

TEST_F(MercenaryLeaderTest, AShotThatComesNearLosesHalfItsPush) {
    const auto leader = WakeLeader(30);
    leader->canEvade = false;
    const auto shot = ShootAt(*leader, 9, 8);
    const float push = Length(shot->damageForce);
    ASSERT_TRUE(RunUntil([&] { return Distance(shot->position(), leader->position()) < 5.5f; }, 3s));
    EXPECT_FLOAT_EQ(Length(shot->damageForce), push / 2);
}

// Beyond fifty units he never attacks; close by, at most three sidesteps come in a row before he strikes.
TEST_F(MercenaryLeaderTest, HisChoiceFollowsTheHerosDistance) {
    const auto leader = WakeLeader(60);
    leader->currentTarget = hero;
    for (int visit = 0; visit < 4; ++visit) {
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
        EXPECT_TRUE(IsIn<EnemyCodeMercenaryState_Leader_Standby>(*leader));
    }

    leader->object().SetPosition(Vec3{0, 0, 2} + leader->spawnPositionOffset());
    int evadesInARow = 0, mostInARow = 0, attacks = 0;
    for (int decision = 0; decision < 200; ++decision) {
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_Standby>();
        leader->stateMachine()->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
        const bool evades = IsIn<EnemyCodeMercenaryState_Leader_Evade>(*leader);
        attacks += IsIn<EnemyCodeMercenaryState_Leader_Attack>(*leader);
        evadesInARow = evades ? evadesInARow + 1 : 0;
        mostInARow = std::max(mostInARow, evadesInARow);
        leader->isEvading = false;
    }
    EXPECT_LE(mostInARow, 3);
    EXPECT_GT(attacks, 120);
    EXPECT_LT(attacks, 190);
}

TEST_F(MercenaryLeaderTest, APitPutsHimBackAtHisStartUnhurt) {
    const auto leader = WakeLeader(8);
    const Vec3 start = leader->startPosition;
    leader->object().SetPosition({5, 0, 3});
    leader->SetHp(leader->hpMax - 3);
    leader->OnEnterPit();
    EXPECT_THAT(leader->position(), IsNear(start, 0.01f));
    EXPECT_EQ(leader->hp(), leader->hpMax - 3);
}

// The crossbow's fans, shot after shot, as the two levels build them.
class CrossbowTest : public MercenaryLeaderTest {
public:
    Ref<CrossbowWeapon> crossbow;
    std::vector<int> fans;
    std::vector<int> chargedInFan;

    CrossbowTest() {
        const auto leader = WakeLeader(10);
        leader->SetEnabled(false);
        crossbow = leader->projectileWeapon;
        crossbow->ProjectileSpawnedEvent.Subscribe([this](Projectile& shot) {
            fans.back() += 1;
            chargedInFan.back() += shot.damage > 2;
        });
    }

    void Shoot(int times) {
        for (int shot = 0; shot < times; ++shot) {
            fans.push_back(0);
            chargedInFan.push_back(0);
            crossbow->Fire(kForward);
        }
    }
};

TEST_F(CrossbowTest, AtTheFirstLevelEachFanHasOneBoltMoreAndThenStartsAgain) {
    crossbow->statsList[0].totalProjectileCount = 5;
    EXPECT_EQ(crossbow->projectileAngleChanges, 0) << "The first fan is centred on the aim.";
    Shoot(6);
    EXPECT_EQ(fans, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(crossbow->projectileAngleChanges, crossbow->initialProjectileAngleChange);
}

TEST_F(CrossbowTest, AtTheSecondLevelEveryFanIsFullSwingsAndCarriesTwoChargedBoltsAtMost) {
    crossbow->weaponLevel = 2;
    const int full = crossbow->statsList[1].totalProjectileCount;
    std::vector<float> turns;
    for (int shot = 0; shot < 40; ++shot) {
        Shoot(1);
        turns.push_back(crossbow->projectileAngleChanges);
    }
    EXPECT_EQ(std::ranges::count(fans, full), 40);
    EXPECT_EQ(turns[0], 5);
    EXPECT_EQ(turns[1], 0);
    EXPECT_EQ(turns[2], 5);
    EXPECT_LE(std::ranges::max(chargedInFan), 2);
    EXPECT_GT(std::accumulate(chargedInFan.begin(), chargedInFan.end(), 0), 0);

    crossbow->highLevelBulletProbability = 100;
    chargedInFan.clear();
    fans.clear();
    Shoot(10);
    EXPECT_EQ(std::ranges::max(chargedInFan), 0);
}

}  // namespace
}  // namespace kova
