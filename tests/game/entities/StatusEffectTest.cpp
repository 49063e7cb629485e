/*
 * Checks what ailments and boosts do to the entity that carries them and that all of it is undone
 * when they end. Tests add effects through the controller of a freshly spawned hero, let time
 * pass, and read the outcome from his multipliers, energy and controls. Templates and pooled
 * objects are shared between effects, so some tests change a template first and then look at what
 * is made from it.
 */
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/status/ApplyStatusEffect.h"
#include "game/entities/status/PowerBoosts.h"
#include "game/entities/status/StatusEffectController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using enum PowerBoostType;

class StatusEffectTest : public HeroTest {
protected:
    // Packs attack, defense and speed in that order, so {2, 1, 2} means that attack and speed are
    // doubled.
    Vec3 multipliers() const { return {hero->attackMultiplier, hero->defenseMultiplier, hero->speedMultiplier}; }

    // This initializer is also what spawns the hero, so `hero` is set before a test body runs.
    StatusEffectController& effects = *SpawnHero()->statusEffectController;
};

TEST_F(StatusEffectTest, EveryAilmentAndBoostHasATemplateAndWearsOff) {
    for (const auto ailment : EnumValues<StatusAilmentType>())
        EXPECT_TRUE(effects.AddStatusAilment(ailment)) << EnumName(ailment);
    for (const auto boost : EnumValues<PowerBoostType>()) EXPECT_TRUE(effects.AddPowerBoost(boost)) << EnumName(boost);
    // Several boosts raise the same stat at once, yet each multiplier is 2: boosts of one stat
    // don't multiply or add up.
    EXPECT_EQ(multipliers(), Vec3(2));

    RunFor(31s);
    EXPECT_TRUE(effects.effects().empty());
    EXPECT_EQ(multipliers(), kOne);
    EXPECT_FALSE(hero->energySaving);
}

TEST_F(StatusEffectTest, AStatStaysBoostedUntilItsLastBoostEnds) {
    struct Case {
        PowerBoostType ending, staying;
        Vec3 after;
    };
    // The ending boost lasts 1 s and the staying one 2 s, and the check comes at 1.5 s. When
    // TrinityBoost ends beside DefenseBoostL, attack and speed fall to 1 while defense stays at 2.
    for (const Case& pair :
         {Case{AttackBoost, AttackSpeedBoost, {2, 1, 2}}, Case{AttackBoost, TrinityBoost, {2, 2, 2}},
          Case{TrinityBoost, DefenseBoostL, {1, 2, 1}}, Case{DefenseSpeedBoost, AttackBoost, {2, 1, 1}}}) {
        effects.AddPowerBoost(pair.ending, 1);
        effects.AddPowerBoost(pair.staying, 2);
        RunFor(1.5s);
        EXPECT_EQ(multipliers(), pair.after) << EnumName(pair.ending) << " and " << EnumName(pair.staying);
        // Goes on to 2.5 s, past the second boost, so that the next pair starts with none.
        RunFor(1s);
    }
}

TEST_F(StatusEffectTest, EnergySaversReplaceEachOtherAndScaleOnlySpending) {
    effects.AddPowerBoost(EnergyUltraSaver);
    hero->SetEnergy(0);
    // Setting the energy to 0 asks to spend all 10, and this saver makes that free.
    EXPECT_EQ(hero->energy(), 10);

    effects.AddPowerBoost(EnergySaver);
    EXPECT_FALSE(effects.HasEffect<StatusEffect_EnergyUltraSaver>());
    // Going from 10 to 6 spends 4, which the saver halves to 2, leaving 8. The second that follows
    // gives back a whole point, so the gain isn't halved.
    hero->SetEnergy(6);
    EXPECT_EQ(hero->energy(), 8);
    RunFor(1s);
    EXPECT_NEAR(hero->energy(), 9, 0.03f);
}

TEST_F(StatusEffectTest, AStunTakesTheActionsForItsRenewedUnpausedTime) {
    effects.statusAilmentImmunityList = {StatusAilmentType::Paralyze};
    EXPECT_FALSE(effects.AddStatusAilment(StatusAilmentType::Paralyze));

    effects.Add<StatusEffect_Stun>(1);
    RunFor(0.8s);
    // Renewed at 0.8 s, so the stun outlives its first end at 1 s. It still holds after 1.6 s of
    // play and is over by 1.9; the 2 s of pause don't count.
    effects.Add<StatusEffect_Stun>();
    hero->ApplyDamage({2});
    game().PauseGame();
    RunFor(2s);
    game().ResumeGame();
    RunFor(0.8s);
    // The hurt has passed by now and gives movement back, so only the stun still withholds the
    // actions.
    EXPECT_TRUE(movement().canMove);
    EXPECT_FALSE(actions().isEnabled());
    RunFor(0.3s);
    EXPECT_TRUE(actions().isEnabled());
}

TEST_F(StatusEffectTest, UsesTheTemplateOfItsSizeWhereThereIsOne) {
    effects.effectSize = StatusEffectSize::Large;
    const Ref<StatusEffect> stun = effects.Add<StatusEffect_Stun>();
    EXPECT_EQ(stun->object().name(), "StatusEffect_Stun_Large");
    EXPECT_THAT(stun->position(), IsNear(hero->position() + effects.positionOffsetTop));
    EXPECT_EQ(effects.AddPowerBoost(SpeedBoost)->object().name(), "StatusEffect_SpeedBoost");
}

TEST_F(StatusEffectTest, AGrantedBoostAloneSurvivesHitsAndItsPooledObjectForgetsThat) {
    for (const char* path : {"StatusEffects/StatusEffect_AttackBoost", "StatusEffects/StatusEffect_SpeedBoost"}) {
        // Changed on the template before the pool is created from it, so that pooled objects are
        // expected to carry the flag.
        LoadTemplate<StatusEffect>(path)->removeOnHurt = true;
        Pool::Create(LoadTemplate(path));
    }
    effects.AddPowerBoost(AttackBoost);
    Place<ApplyPowerBoost>({}, [](auto& grant) { grant.powerBoost = SpeedBoost, grant.duration = 1; })->Apply();
    const Ref<StatusEffect> granted = effects.GetEffect<StatusEffect_SpeedBoost>();

    hero->ApplyDamage({2});
    EXPECT_EQ(multipliers(), Vec3(1, 1, 2));

    RunFor(1.1s);
    // The pool hands back the same object, which must have dropped the grant's duration of 1 s and
    // its protection from hits.
    ASSERT_EQ(effects.AddPowerBoost(SpeedBoost), granted);
    EXPECT_GT(granted->duration, 1);
    EXPECT_TRUE(granted->removeOnHurt);
}

TEST_F(StatusEffectTest, ATurnedEnemyFightsItsOwnSideUntilItWearsOff) {
    hero->object().Move({20, 0, 0});
    const auto turret = Place("Enemies/CodePod", {0, 0.6f, 0})->Get<GenericEnemy>();
    const Ref<Entity> comrade = PlaceDummy({0, 0, 3});
    comrade->infiniteHp = true;
    camera().SetTarget(turret->object());
    RunFor(1s);
    EXPECT_FALSE(turret->currentTarget);

    turret->statusEffectController->AddStatusAilment(StatusAilmentType::BecomePlayer, 5);
    EXPECT_EQ(turret->attackMultiplier, 2);
    EXPECT_TRUE(RunUntil([&] { return comrade->isHurt(); }, 4s));

    // Together with the wait above this outlasts the ailment's 5 s.
    RunFor(6s);
    EXPECT_EQ(turret->entityTag, EntityTag::Enemy);
    EXPECT_EQ(turret->attackMultiplier, 1);
    EXPECT_FALSE(RunUntil([&] { return comrade->isHurt(); }, 4s));
}

}  // namespace
}  // namespace kova
