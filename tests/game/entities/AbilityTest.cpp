/*
 * Tries out entity abilities on a dummy with 10 hp, which the fixture places at the origin. Give
 * attaches an ability, and the test fills in the ability's other fields before it steps the scene.
 * An ability given FromStart works without further ado, while one given HealthPercentage waits
 * until HurtDownTo has brought its owner to half health. The effect is then read from the owner,
 * the barrier, the shot or the summoned entities.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/abilities/Ability_BarrierProtection.h"
#include "game/entities/abilities/Ability_Invisible.h"
#include "game/entities/abilities/Ability_SummonBackup.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/gadgets/gadgets/InvisibleRenderer.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using enum AbilityActivationType;

class AbilityTest : public HeroTest {
protected:
    template <class T>
    Ref<T> Give(AbilityActivationType activation) {
        const Ref<T> ability = owner->object().Add<T>();
        ability->owner = owner;
        ability->activationType = activation;
        return ability;
    }

    // Deals exactly the difference, so hp must be above the target: from 10 down to 6 is a blow of
    // 4. The first Step lets abilities see health that was set just before, the cancelled hurt
    // keeps an earlier blow from shielding the owner, and the last Step lets them answer the new
    // value.
    void HurtDownTo(int hp) {
        Step();
        owner->CancelHurt();
        owner->ApplyDamage({.amount = owner->hp() - hp, .breakDefense = true});
        Step();
    }

    const Ref<Entity> owner = PlaceDummy(kZero);
};

TEST_F(AbilityTest, APowerLastsFromHalfHealthUntilFullHealth) {
    Give<Ability_AttackUp>(HealthPercentage);
    // 6 of 10 is still above half and changes nothing, while 5 is exactly half and already counts.
    HurtDownTo(6);
    EXPECT_EQ(owner->attackMultiplier, 1);
    HurtDownTo(5);
    EXPECT_EQ(owner->attackMultiplier, 2);

    // At 9 and 8 the owner is well above half but not full, so the power must stay on. It ends at
    // 10.
    owner->SetHp(9);
    HurtDownTo(8);
    EXPECT_EQ(owner->attackMultiplier, 2);
    owner->SetHp(10);
    Step();
    EXPECT_EQ(owner->attackMultiplier, 1);
}

TEST_F(AbilityTest, RegenerationCarriesFractionsAndStopsWhenFull) {
    const auto regeneration = Give<Ability_HealthRegen>(HealthPercentage);
    regeneration->hpRecoverRate = 2;
    HurtDownTo(4);
    // 2 hp a second for 1.2 s make 2.4, which shows as 6. At 60 frames a second one frame brings
    // about 0.03 hp, so without a carried fraction whole points would never add up.
    RunFor(1.2s);
    EXPECT_EQ(owner->hp(), 6);
    RunFor(2s);
    EXPECT_EQ(owner->hp(), 10);
    EXPECT_FALSE(regeneration->shouldActivateAbility());
}

TEST_F(AbilityTest, InvisibilityFromTheStartHidesTheModelAtOnce) {
    const Ref<Renderer> body = owner->GetInChildren<Renderer>();
    const auto swapper = body->object().Add<InvisibleRenderer>();
    swapper->targetRenderer = body;
    swapper->invisibleMaterial = MakeAsset<Material>();
    // The model is assigned before the first Step, so the ability finds it when it begins.
    Give<Ability_Invisible>(FromStart)->targetModel = body->object();

    Step(3);
    EXPECT_TRUE(owner->invisible());
    EXPECT_EQ(body->sharedMaterial(), swapper->invisibleMaterial);
}

TEST_F(AbilityTest, ABarrierWeakensAShotForOneFlightOnly) {
    const auto protection = Give<Ability_BarrierProtection>(FromStart);
    protection->barrier = PlaceZone({5, 1, 0}, kOne, ProjectConstants::Layers::SHIELD);
    protection->barrierCollisionRelay = protection->barrier->Add<CollisionMessageRelay>();
    Step();

    const auto original = LoadTemplate<Projectile>("Shots/MechRound");
    Pool::Create(original->object());
    // The second flight takes a shot from the pool after the first was killed. If the weakening
    // stuck to a reused shot, its force would be a quarter of the original instead of half.
    for (int flight = 0; flight < 2; ++flight) {
        const Ref<Projectile> shot = Pool::Spawn(original, Vec3{5, 1, -2});
        shot->ownerEntity = owner;
        RunFor(0.2s);
        EXPECT_EQ(shot->damageForce, original->damageForce / 2.f) << "flight " << flight;
        shot->Kill();
    }
}

TEST_F(AbilityTest, AnEnemyTurnsOnWhoeverShootsItsBarrier) {
    SpawnHero(CharacterId::Tavro, {10, 0, -20});
    const auto guard = Place("Enemies/CodePod", {10, 0.6f, 0})->Get<GenericEnemy>();
    const auto protection = Give<Ability_BarrierProtection>(FromStart);
    // Give has bound the ability to the dummy. The guard takes over before the first Step, so the
    // ability starts with the guard as its owner.
    protection->owner = guard;
    protection->ownerIsEnemy = true;
    protection->barrier = PlaceZone({10, 1, -3}, kOne, ProjectConstants::Layers::SHIELD);
    protection->barrierCollisionRelay = protection->barrier->Add<CollisionMessageRelay>();
    protection->glowingBarrier = SceneObject::Create("Glow");
    protection->glowingBarrier->SetActive(false);
    Step();

    // The shot starts 2 units in front of the barrier and names the hero as its owner, which is
    // how the guard can tell whom to turn on. The hero himself stands 20 units away.
    Pool::Spawn(LoadTemplate<Projectile>("Shots/MechRound"), Vec3{10, 1, -5})->ownerEntity = hero;
    ASSERT_TRUE(RunUntil([&] { return protection->glowingBarrier->isActive(); }, 1s));
    EXPECT_EQ(guard->currentTarget, hero);
    EXPECT_THAT(guard->forward(), IsNear(kBack, 0.05f));
    RunFor(0.7s);
    EXPECT_FALSE(protection->glowingBarrier->isActive());
}

TEST_F(AbilityTest, ADeactivatedBarrierStaysDownUntilItsOwnerHasHealedFully) {
    const auto protection = Give<Ability_BarrierProtection>(HealthPercentage);
    protection->barrier = SceneObject::Create("Barrier");
    protection->barrierCollisionRelay = protection->barrier->Add<CollisionMessageRelay>();
    HurtDownTo(5);
    protection->DeactivateBarrier();
    // Another blow below half health must not raise the barrier again once it has been taken down.
    HurtDownTo(4);
    EXPECT_FALSE(protection->barrier->isActive());

    owner->SetHp(10);
    // The Step that HurtDownTo begins with is what shows the ability full health. Without it, hp
    // would drop from 10 to 5 unseen and the barrier would stay down.
    HurtDownTo(5);
    EXPECT_TRUE(protection->barrier->isActive());
}

TEST_F(AbilityTest, BackupsAreSummonedOnceInTurnAndTheirDefeatIsReported) {
    const auto summoning = Give<Ability_SummonBackup>(HealthPercentage);
    const Ref<Entity> first = PlaceDummy({3, 0, 0}), second = PlaceDummy({6, 0, 0});
    first->object().SetActive(false);
    second->object().SetActive(false);
    summoning->enemies = {first, nullptr, second};
    int summons = 0, clears = 0;
    summoning->BackupSummonedEvent.Subscribe([&] { ++summons; });
    summoning->AllBackupsClearedEvent.Subscribe([&] { ++clears; });

    HurtDownTo(5);
    RunFor(0.25s);
    EXPECT_TRUE(first->object().isActive());
    EXPECT_FALSE(second->object().isActive());
    // A blow between the two arrivals must not begin a second round of summoning. The first backup
    // is there after 0.25 s, and the second follows in the time after it.
    HurtDownTo(4);
    RunFor(2s);
    EXPECT_EQ(summons, 1);

    first->Kill();
    EXPECT_EQ(clears, 0);
    second->Kill();
    EXPECT_EQ(clears, 1);
}

}  // namespace
}  // namespace kova
