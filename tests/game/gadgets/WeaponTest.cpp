#include "RangeTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/combat/LockOnController.h"
#include "game/gadgets/projectiles/YoyoBall.h"
#include "game/gadgets/weapons/CombatSuit.h"
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"
#include "game/gadgets/weapons/SlingshotWeapon.h"
#include "game/gadgets/weapons/YoyoWeapon.h"
#include "game/level/hazards/Explosions.h"

namespace kova {
namespace {

class WeaponTest : public RangeTest {
protected:
    template <class T>
    Ref<T> weapon() const {
        return actions().equippedWeapon.As<T>();
    }
};

TEST_F(WeaponTest, TheYoyoAndTheKerisHitOnceAndComeBackAtAnyRangeAndFrameRate) {
    Spawn(CharacterId::Tavro);
    const auto yoyo = weapon<YoyoWeapon>();
    const auto keris = SceneObject::Create("Keris", hero->object())->Add<KerisWeapon>();
    keris->statsList = yoyo->statsList;
    keris->Initialize(hero->object());

    for (const Ref<YoyoWeapon>& thrower : {yoyo, Ref<YoyoWeapon>(keris)}) {
        for (const auto& [distance, rate] :
             {std::pair{1.f, 60}, {3.f, 60}, {7.f, 60}, {1.f, 30}, {3.f, 30}, {7.f, 30}}) {
            SCOPED_TRACE(fmt::format("{} at {} units, {} frames", thrower->typeInfo().name, distance, rate));
            frameTime = 1.0 / rate;
            const auto dummy = PlaceDummy({0, 0, distance});
            thrower->Throw(dummy->object());
            const auto ball = Scenes::Find<YoyoBall>();

            EXPECT_TRUE(RunUntil([&] { return !ball->object().isActive(); }, 0.9s));
            EXPECT_THAT(ball->position(), IsNear(hero->position(), 1.7f));
            EXPECT_EQ(dummy->hp(), 8);
            dummy->Kill();
        }
    }
}

// A foe as broad as a boss holds the ball inside him for many frames of its way out and back; it meets him once a
// throw all the same, however long a frame is. His damage window is shut here, so that a second contact would show.
TEST_F(WeaponTest, OneThrowOfTheYoyoMeetsABroadFoeOnceAtAnyFrameRate) {
    Spawn(CharacterId::Tavro);
    const auto yoyo = weapon<YoyoWeapon>();
    for (const int rate : {15, 30, 60, 120}) {
        for (const float distance : {1.5f, 2.f, 2.5f, 3.f, 6.f}) {
            SCOPED_TRACE(fmt::format("a foe {} units off, at {} frames a second", distance, rate));
            frameTime = 1.0 / rate;
            // Its middle stands higher than the hero's hand, as a boss's does.
            const auto dummy = PlaceDummy({0, 0.85f, distance});
            const auto body = dummy->Get<CapsuleCollider>();
            body->SetRadius(1.1f);
            body->SetHeight(3.2f);
            dummy->damageDuration = 0;
            dummy->hpMax = 1000;
            dummy->SetHp(1000);
            Step();

            constexpr int kThrows = 6;  // It swerves to either side at random.
            int blow = 0;
            for (int i = 0; i < kThrows; ++i) {
                yoyo->Throw(dummy->object());
                const auto ball = Scenes::Find<YoyoBall>();
                blow = ball->finalDamage();
                EXPECT_TRUE(RunUntil([&] { return !ball->object().isActive(); }, 1.5s));
            }
            EXPECT_EQ((1000 - dummy->hp()) / blow, kThrows) << "blows";
            dummy->Kill();
            RunFor(0.3s);
        }
    }
}

// A tap throws at the ringed foe, at the place where it stands then, at any frame rate: the ball keeps to that place,
// so a foe that stays is struck, and one that backs off after the throw is missed. It comes back from that place,
// too, when the foe is gone.
TEST_F(WeaponTest, ATappedYoyoFliesToWhereTheRingedFoeStood) {
    Spawn(CharacterId::Tavro);
    const auto ring = actions().lockOnController;
    for (const auto& [step, isStruck] : {std::pair{Vec3{}, true}, {Vec3{0, 0, 3}, false}}) {
        for (const int rate : {60, 20}) {
            SCOPED_TRACE(fmt::format("a foe that backs off {} units, at {} frames a second", step.z, rate));
            frameTime = 1.0 / rate;
            const auto dummy = PlaceDummy({-1, 0, 6});
            RunFor(0.3s);
            ASSERT_EQ(ring->currentTarget(), dummy->object());
            const Vec3 stood = dummy->position();
            Tap(kWeapon);
            dummy->object().Move(step);
            const auto ball = Scenes::Find<YoyoBall>();
            float nearest = kInfinity;
            const auto flies = [&] {
                nearest = std::min(nearest, Length(ball->position() - stood));
                return !ball->object().isActive();
            };
            EXPECT_TRUE(RunUntil(flies, 0.9s));
            EXPECT_LT(nearest, ball->reachTargetDistance + 0.5f) << "It went to where the foe stood.";
            EXPECT_EQ(dummy->hp() < dummy->hpMax, isStruck);
            dummy->Kill();
            RunFor(1s);
        }
    }

    const auto dummy = PlaceDummy({0, 0, 6});
    RunFor(0.3s);
    Tap(kWeapon);
    const auto ball = Scenes::Find<YoyoBall>();
    dummy->object().Destroy();
    EXPECT_TRUE(RunUntil([&] { return !ball->object().isActive(); }, 0.9s));
}

// A foe three or four cells off is in plain view, so a tap takes it rather than throwing the yoyo ahead at nothing; a
// foe beyond the slingshot's reach is let be.
TEST_F(WeaponTest, ATapTakesAFoeAsFarOffAsTheSlingshotReaches) {
    Spawn(CharacterId::Tavro);
    const auto ring = actions().lockOnController;
    for (const auto& [distance, isTaken] : {std::pair{5.f, true}, {8.f, true}, {8.8f, true}, {10.f, false}}) {
        SCOPED_TRACE(fmt::format("a foe {} units ahead", distance));
        const auto dummy = PlaceDummy({1, 0, distance});
        RunFor(0.3s);
        EXPECT_EQ(ring->currentTarget() == dummy->object(), isTaken);
        Tap(kWeapon);
        const auto ball = Scenes::Find<YoyoBall>();
        ASSERT_TRUE(RunUntil([&] { return !ball->object().isActive(); }, 1.5s));
        EXPECT_EQ(dummy->hp() < dummy->hpMax, isTaken);
        dummy->Kill();
        RunFor(0.5s);
    }
}

// It is on a string, so it can't pass through a wall: it comes back from the wall it meets on its way out, and a wall
// that comes between it and the hero on its way back ends its flight there.
TEST_F(WeaponTest, TheYoyoComesBackFromAWallAndNeverPassesOne) {
    Spawn(CharacterId::Tavro);
    const auto yoyo = weapon<YoyoWeapon>();
    const Ref<SceneObject> wall = PlaceBlock({-3, 0, 1.5f}, {3, 2, 2}, ProjectConstants::Layers::WALL);
    const auto dummy = PlaceDummy({0, 0, 4});

    yoyo->Throw(dummy->object());
    auto ball = Scenes::Find<YoyoBall>();
    float farthest = 0;
    const auto flies = [&] {
        farthest = std::max(farthest, ball->position().z);
        return !ball->object().isActive();
    };
    EXPECT_TRUE(RunUntil(flies, 0.9s));
    EXPECT_LT(farthest, 1.5f);
    EXPECT_EQ(dummy->hp(), dummy->hpMax);
    EXPECT_THAT(ball->position(), IsNear(hero->position(), 1.7f)) << "It should have come home.";

    wall->SetPosition(wall->position() + Vec3{0, 0, 4});
    RunFor(0.3s);
    yoyo->Throw(nullptr);
    ball = Scenes::Find<YoyoBall>();
    ASSERT_TRUE(RunUntil([&] { return ball->isReturning(); }, 0.9s));
    hero->object().Move({0, 0, 7});
    ASSERT_TRUE(RunUntil([&] { return !ball->object().isActive(); }, 0.9s));
    EXPECT_LT(ball->position().z, 5.5f) << "It passed the wall on its way back.";
}

// While it flies, the yoyo is drawn on its string from Tavro's hand, and not in his hand as well; the string keeps to
// his hand as he runs on, and once the ball is caught it is gone and the yoyo is back in his hand.
TEST_F(WeaponTest, TheThrownYoyoHangsOnAStringFromTavrosHand) {
    Spawn(CharacterId::Tavro);
    const Ref<SceneObject> held = hero->object().FindDescendant("Yoyo");
    ASSERT_TRUE(held);
    const auto dummy = PlaceDummy({0, 0, 6});
    weapon<YoyoWeapon>()->Throw(dummy->object());
    const auto ball = Scenes::Find<YoyoBall>();
    ASSERT_TRUE(ball->string);
    const LineRenderer& string = *ball->string;

    int frames = 0;
    float farthest = 0;
    const auto flies = [&] {
        if (!ball->object().isActive()) return true;
        // The string is drawn at the end of a frame: a step taken here shows in the next.
        if (frames++ == 10) {
            hero->object().Move({2, 0, 0});
            return false;
        }
        EXPECT_TRUE(string.isEnabled());
        EXPECT_FALSE(held->isActiveInScene()) << "A second yoyo in his hand.";
        EXPECT_EQ(string.points.size(), 2u);
        if (string.points.size() != 2) return true;
        EXPECT_THAT(string.points.front(), IsNear(held->position(), 0.01f)) << "frame " << frames;
        EXPECT_LT(Length(string.points.front() - hero->position()), 1.f) << "It leaves from beside him.";
        EXPECT_THAT(string.points.back(), IsNear(ball->position(), 0.01f)) << "frame " << frames;
        farthest = std::max(farthest, Length(string.points.back() - string.points.front()));
        return false;
    };
    EXPECT_TRUE(RunUntil(flies, 1.2s));
    EXPECT_GT(farthest, 4.f);
    EXPECT_LT(dummy->hp(), dummy->hpMax);
    Step();
    EXPECT_FALSE(string.isEnabled());
    EXPECT_TRUE(held->isActiveInScene());

    // A ball put away in mid-flight, as a scene's pools are, gives it back too.
    RunFor(0.3s);
    weapon<YoyoWeapon>()->Throw(nullptr);
    Step(3);
    ASSERT_FALSE(held->isActiveInScene());
    Scenes::Find<YoyoBall>()->object().SetActive(false);
    EXPECT_TRUE(held->isActiveInScene());
}

TEST_F(WeaponTest, TheSlingshotFansOutOnlyWhenFullyCharged) {
    Spawn(CharacterId::Serrin);
    Hold(kWeapon, 0.4s);
    EXPECT_EQ(Scenes::FindAll<SlingshotBullet>().size(), 1u);

    Hold(kWeapon, 1s);
    std::vector<float> headings;
    for (const auto& stone : Scenes::FindAll<SlingshotBullet>())
        headings.push_back(std::round(SignedAngle(kForward, stone->velocity(), kUp)));
    EXPECT_THAT(headings, testing::UnorderedElementsAre(-13, 0, 13));
}

TEST_F(WeaponTest, APointBlankShotFliesAtItsTarget) {
    Spawn(CharacterId::Serrin);
    const auto slingshot = weapon<SlingshotWeapon>();
    slingshot->minFiringDistance = 2;
    const int& feats = Count("DestroyEnemyWithSlingshot");

    for (const float distance : {1.2f, 2.f}) {
        const auto dummy = PlaceDummy({0, 0, distance});
        dummy->SetHp(1);
        slingshot->Shoot(dummy->object());
        EXPECT_GT(Scenes::Find<SlingshotBullet>()->velocity().z, 20);
        RunFor(0.3s);
    }
    EXPECT_EQ(feats, 2);
}

TEST_F(WeaponTest, TheSniperDropsATapDuringItsLockAndAimsAChargedShotUpwards) {
    Spawn(CharacterId::Vyra);
    Tap(kWeapon);
    Tap(kWeapon);
    EXPECT_EQ(Scenes::FindAll<Projectile>().size(), 1u);
    RunFor(0.5s);

    const auto onLedge = PlaceDummy({0, 2, 14});
    Hold(kWeapon, 1s);
    RunFor(0.5s);
    EXPECT_EQ(onLedge->hp(), 4);
}

TEST_F(WeaponTest, ALaserThatDiesOnAWallStillExplodesForItsOwner) {
    Spawn(CharacterId::Vyra);
    PlaceBlock({-2, 0, 6}, {2, 2, 7}, ProjectConstants::Layers::WALL);
    Hold(kWeapon, 1s);
    const Ref<Projectile> laser = Scenes::Find<Projectile>();
    ASSERT_TRUE(laser);
    laser->destroyOnHit = true;

    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<ExplosionObject>()); }, 0.3s));
    EXPECT_EQ(Scenes::Find<ExplosionObject>()->ownerEntity, hero);
}

TEST_F(WeaponTest, BindingAModelAgainDoesNotCompoundItsDamage) {
    Spawn(CharacterId::Kalder);
    const auto suit = weapon<CombatSuit>();
    const Ref<HitBox> box = suit->hitboxBinder->hitBoxes.at(0);
    const float authored = box->damage;

    suit->level = 3;
    suit->SetHitboxBinder(suit->hitboxBinder);
    suit->SetHitboxBinder(suit->hitboxBinder);
    EXPECT_EQ(box->damage, authored * 2);
}

TEST_F(WeaponTest, APursuitTurnsTheShortWayAndStopsShortOfItsTarget) {
    Spawn(CharacterId::Brom);
    const auto fist = weapon<CombatWeapon>();
    const auto dummy = PlaceDummy({0.7f, 0, 4});
    hero->object().SetEulerAngles({0, 350, 0});

    fist->StartPursueTarget(dummy->object());
    for (int frame = 0; frame < 15; ++frame, Step()) ASSERT_GT(hero->forward().z, 0.95f);
    EXPECT_NEAR(Distance(hero->position(), dummy->position()), hero->radius + dummy->radius + 0.3f, 0.05f);
}

TEST_F(WeaponTest, AFullComboFreezesTheGameOnceAndReportsItsKill) {
    Spawn(CharacterId::Dunmo);
    const auto dummy = PlaceDummy({0, 0, 1.4f});
    dummy->SetHp(7);
    const int& feats = Count("DestroyEnemyWithDunmoPunch");

    bool hasFrozen = false;
    for (int taps = 0; taps < 60; ++taps) {
        dummy->isDestroyed() ? Step(2) : Tap(kWeapon);
        hasFrozen |= Time::scale() == CombatWeapon::HitPauseTimeScale;
    }
    EXPECT_TRUE(dummy->isDestroyed());
    EXPECT_TRUE(hasFrozen);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(feats, 1);
}

TEST_F(WeaponTest, TheSuitChargesOnlyAsFarAsItsLevelAllows) {
    Spawn(CharacterId::Kalder);
    for (const auto& [level, charge] : {std::pair{1, 1}, {3, 2}}) {
        weapon<CombatSuit>()->level = level;
        Press(kWeapon);
        RunFor(2s);
        EXPECT_EQ(weapon<CombatSuit>()->chargeLevel(), charge);
        Release(kWeapon);
        RunFor(2s);
    }
}

TEST_F(WeaponTest, TheMechsGunFiresUntilItOverheatsAndResumesWhenCold) {
    SpawnHero("Players/Prefabs/PlayerVornaxMech");
    const auto gun = weapon<EntityWeapon_ProjectileWeapon>();
    Press(kWeapon);
    RunFor(1s);
    EXPECT_TRUE(Scenes::Find<Projectile>());

    ASSERT_TRUE(RunUntil([&] { return gun->isOverheat(); }, 5s));
    RunFor(2s);
    EXPECT_FALSE(Scenes::Find<Projectile>());
    RunFor(1.2s);
    EXPECT_TRUE(Scenes::Find<Projectile>());
}

}  // namespace
}  // namespace kova
