/*
 * Presses the gadget buttons of a hero on a test range and checks energy, usage statistics,
 * movement and the state left behind. Most tests follow one path: spawn with a gadget, place
 * targets or walls, press or hold a button, let simulated time pass, then compare. Several repeat
 * a run at different values of the shared frameTime, since an effect applied once a frame would
 * change its strength with the frame rate. Others use a gadget twice or set it up twice, to catch
 * state that survives in pooled objects or doubled event listeners.
 */
#include "RangeTest.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/gadgets/gadgets/CurveBulletGadget.h"
#include "game/gadgets/gadgets/FlyingShieldGadget.h"
#include "game/gadgets/gadgets/HookStringController.h"
#include "game/gadgets/gadgets/LevelEquipment.h"
#include "game/gadgets/gadgets/LollipopGadget.h"
#include "game/gadgets/gadgets/YoyoHookGadget.h"
#include "game/level/hazards/Breakables.h"
#include "game/level/interaction/HookableObject.h"
#include "game/level/switching/ElectricPowerSource.h"
#include "game/level/triggers/Disguise.h"

namespace kova {
namespace {

using GadgetTest = RangeTest;
namespace layers = ProjectConstants::Layers;

TEST_F(GadgetTest, NothingStartsWithoutEnoughEnergy) {
    // Count is bound by reference, so this follows the running total and can be read after the
    // loop.
    const int& uses = Count("UseGadget");
    Spawn(CharacterId::Serrin);
    for (const GadgetId id : {GadgetId::DashBootsTypeII, GadgetId::FireBomb, GadgetId::Lollipop, GadgetId::BounceBall,
                              GadgetId::FlyingShield, GadgetId::HoloLandmine, GadgetId::SCANRA, GadgetId::YoyoShield,
                              GadgetId::CurveBullet}) {
        SCOPED_TRACE(EnumName(id));
        actions().EquipGadget(id, 0);
        // Each gadget in the list must cost more than 1.9. The exact comparison below rules out a
        // partial payment as well as any recharge during the hold.
        hero->SetEnergy(1.9f);
        Hold(kGadget, 0.4s);
        EXPECT_EQ(hero->energy(), 1.9f);
    }
    EXPECT_EQ(uses, 0);
}

TEST_F(GadgetTest, AToggleSwitchesItselfOffWhenTheEnergyRunsOut) {
    SpawnWith(GadgetId::SCANRA);
    Tap(kGadget);
    RunFor(3.2s);
    EXPECT_LT(Time::scale(), 1);
    RunFor(0.3s);
    EXPECT_EQ(Time::scale(), 1);
    // 10 / 3 is about 3.33 seconds, which fits the checks above: still slowed at 3.2 seconds and
    // back to normal at 3.5.
    EXPECT_NEAR(GameDataManager::gameData()->gameStatistics().usageTime_SCANRA, 10 / 3.f, 0.05f);
}

// A slow device draws three frames a second: the fur drains in the game's unscaled time, so it lasts as long in play.
TEST_F(GadgetTest, TheFurLastsItsTimeInPlayAtAnyFrameRate) {
    constexpr float kDrain = 2.8f;  // a second, at the first level
    SpawnWith(GadgetId::InvisibleFur);
    for (const double frame : {1.0 / 60, 0.3}) {
        SCOPED_TRACE(frame);
        // The tap is made at the normal rate in both rounds, so the slow frames affect just the
        // drain that is measured.
        frameTime = 1.0 / 60;
        hero->SetEnergy(hero->energyMax);
        Tap(kGadget);
        ASSERT_TRUE(hero->invisible());
        const double start = Time::now();
        // Read once the fur is on, so whatever was spent before this moment doesn't count. With 7
        // energy left, for example, it would have to last 7 / 2.8 = 2.5 seconds.
        const float energy = hero->energy();
        frameTime = frame;
        ASSERT_TRUE(RunUntil([&] { return !hero->invisible(); }, 20s));
        EXPECT_NEAR(Time::now() - start, energy / kDrain, 0.2);
    }
}

TEST_F(GadgetTest, ASecondDashDuringTheFirstIsFree) {
    SpawnWith(GadgetId::DashBoots);
    actions().EquipGadget(GadgetId::DashPaws, 1);
    const int& uses = Count("UseGadget");

    Press(kGadget);
    // The first button hasn't been released and no time is run in between, so this press falls
    // within the first dash. The energy spent, the event count and the saved statistic must all
    // show a single use.
    Press(kGadget + 1);
    EXPECT_EQ(spentEnergy(), 3);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(GameDataManager::gameData()->gameStatistics().usageCount_AeroBoots, 1);
}

TEST_F(GadgetTest, TheDashGearBreaksAWall) {
    SpawnWith(GadgetId::DashGear);
    const auto wall = PlaceBlock({-2, 0, 2}, {2, 2, 2.5f}, layers::WALL)->Add<BreakableEntity>();
    const int& feats = Count("BreakWallWithArmorCharge");

    Hold(kGadget, 0.5s);
    // The reference turns false when the wall's component is destroyed, so this checks that the
    // wall has gone and not merely been passed.
    EXPECT_FALSE(wall);
    EXPECT_EQ(feats, 1);
    EXPECT_GT(hero->position().z, 2.5f);
}

TEST_F(GadgetTest, AShotPassesThroughTheDashSuitAndSlowsTimeForAnInstant) {
    SpawnWith(GadgetId::DashSuit);
    ShootAtHero();
    Press(kGadget);
    // The slowdown is brief, so it is looked for while time runs; a single check after the wait
    // would miss it.
    EXPECT_TRUE(RunUntil([] { return Time::scale() < 0.2f; }, 0.5s));
    RunFor(1s);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(hero->hp(), hero->hpMax);
}

TEST_F(GadgetTest, EachPooledLightningBallIsCountedAndChargesWhatItDiesOn) {
    SpawnWith(GadgetId::LightningBall);
    const auto battery = PlaceBlock({-1, 0, 3}, {1, 2, 4}, layers::PROP)->Add<ElectricPowerSource>();
    for (int shots = 1; shots <= 2; ++shots) {
        // The battery is emptied before each shot, so the second ball has to charge it anew and
        // can't pass on the first one's charge.
        battery->SetPower(0);
        Tap(kGadget);
        RunFor(0.6s);
        EXPECT_GT(battery->power, 0.9f);
        EXPECT_EQ(GameDataManager::gameData()->gameStatistics().usageCount_LightningBall, shots);
    }
}

TEST_F(GadgetTest, ALollipopFliesOnToOneMoreTargetAndReturnsToThePoolSolid) {
    SpawnWith(GadgetId::Lollipop);
    // One dummy stands straight ahead and the others 3 units to either side of it. The lollipop
    // may go on from the first to one of these, and the test expects the one at positive x.
    const auto first = PlaceDummy({0, 0, 2.5f});
    const auto second = PlaceDummy({3, 0, 2.5f});
    const auto third = PlaceDummy({-3, 0, 2.5f});
    Step();
    Tap(kGadget);
    const auto stick = Scenes::Find<LollipopStick>();
    RunFor(0.6s);
    EXPECT_TRUE(first->isImmobilize() && second->isImmobilize());
    EXPECT_FALSE(third->isImmobilize());

    // This time its second target vanishes, and it expires on the way.
    Tap(kGadget);
    // While the stick flies on to its second target destroyOnHit is false, so this waits for
    // exactly that stretch before the target is removed.
    ASSERT_TRUE(RunUntil([&] { return !stick->destroyOnHit; }, 1s));
    second->Kill();
    RunFor(1s);
    // The flag must be true again even though the second hit never came; otherwise the next throw
    // of this instance would start without it.
    EXPECT_TRUE(stick->destroyOnHit);
}

TEST_F(GadgetTest, AimingAWeaponAndAGadgetAtOnceLeavesTheTurningSpeedAsItWas) {
    SpawnWith(GadgetId::CurveBullet);
    const float turnSpeed = movement().faceRotationSpeed;

    // Both orders matter because the aims overlap. If each aim saved the speed it found, the
    // second would save the already changed one, and being released last it would put that back
    // for good.
    for (const auto [first, second] : {std::pair(kWeapon, kGadget), std::pair(kGadget, kWeapon)}) {
        hero->SetEnergy(hero->energyMax);
        for (const int button : {first, second}) {
            Press(button);
            RunFor(0.4s);
        }
        Release(first);
        Release(second);
        // Gives the fired bullet time to finish, so the speed is compared with no aim or steering
        // left.
        RunFor(5s);
        EXPECT_EQ(movement().faceRotationSpeed, turnSpeed);
    }
}

TEST_F(GadgetTest, ACurveBulletIsSteeredAndOnlyTheCurrentOneEndsTheMode) {
    const auto gadget = SpawnWith<CurveBulletGadget>(GadgetId::CurveBullet);
    Tap(kGadget);
    const auto old = gadget->curveBullet();
    // Kept from the first launch, to be compared with the same bullet's speed when it is launched
    // again.
    const float speed = Length(old->velocity());
    PushStick({0.5f, 0});
    RunFor(0.3s);
    ReleaseStick();
    EXPECT_GT(old->velocity().x, 5);
    // The stick steers the bullet while the mode is on, so the hero must not have walked.
    EXPECT_THAT(Flat(hero->position()), IsNear(kZero));

    gadget->CancelGadget();
    RunFor(0.2s);
    Tap(kGadget);
    // The cancelled bullet is still in flight beside the new one. Its death must not end the mode
    // that now belongs to the new bullet.
    old->Kill();
    EXPECT_TRUE(gadget->isActivated());

    gadget->CancelGadget();
    RunFor(0.2s);
    Tap(kGadget);
    // The killed bullet comes back from the pool as the current one. The checks below mean
    // something just for a reused instance, hence the fatal assertion.
    ASSERT_EQ(gadget->curveBullet(), old);
    EXPECT_NEAR(Length(old->velocity()), speed, 0.01f);
    // The collider must start narrower than 1 unit again, whatever the earlier flight left behind.
    EXPECT_LT(old->bulletCollider->size().x, 1);
    old->Kill();
    EXPECT_FALSE(gadget->isActivated());
}

// Steering pushes the bullet aside once a frame: on a slow phone the same second of steering must still bend it as
// hard. Below 30 frames a second the whole game slows, so the rates are compared over the game's own seconds.
TEST_F(GadgetTest, ACurveBulletBendsAsHardAtEveryFrameRate) {
    const auto gadget = SpawnWith<CurveBulletGadget>(GadgetId::CurveBullet);
    // Fires one bullet, steers it for 0.3 unscaled seconds at the given rate and returns the
    // sideways speed it gained. At 60 frames a second that is 18 frames, at 120 it is 36, so a
    // fixed push per frame would bend it twice as hard.
    const auto bent = [&](double rate) {
        hero->SetEnergy(hero->energyMax);
        Tap(kGadget);
        const auto bullet = gadget->curveBullet();
        frameTime = 1 / rate;
        const float across = bullet->velocity().x;
        const double started = Time::unscaledNow();
        PushStick({0.5f, 0});
        EXPECT_TRUE(RunUntil([&] { return Time::unscaledNow() - started >= 0.3; }, 2s));
        ReleaseStick();
        // The normal rate returns before the clean-up, so each measurement starts from the same
        // conditions.
        frameTime = 1.0 / 60;
        const float gained = bullet->velocity().x - across;
        gadget->CancelGadget();
        bullet->Kill();
        RunFor(0.5s);
        return gained;
    };
    const float tuned = bent(60);
    // Without a real bend here, the comparisons below could pass with a bullet that isn't steered
    // at all.
    EXPECT_GT(tuned, 5);
    for (const double rate : {15, 30, 120}) EXPECT_NEAR(bent(rate), tuned, tuned * 0.1f) << rate << " fps";
}

TEST_F(GadgetTest, TheFlyingShieldComesBackAndNeverOutlivesItsGadget) {
    const auto gadget = SpawnWith<FlyingShieldGadget>(GadgetId::FlyingShield);
    const auto first = gadget->flyingShield();
    // A second set-up makes a new shield. The one from the first set-up must be gone, which is
    // checked below through the old reference.
    gadget->Initialize(hero->object());
    const auto shield = gadget->flyingShield();

    Tap(kGadget);
    Tap(kGadget);
    EXPECT_FALSE(first);
    EXPECT_EQ(spentEnergy(), 4);
    EXPECT_TRUE(RunUntil([&] { return !shield->isActivated(); }, 1.5s));

    // Thrown once more so that the shield is out when its gadget is removed; it must then be
    // destroyed, not left flying.
    Tap(kGadget);
    actions().RemoveGadget(0);
    Step(2);
    EXPECT_FALSE(shield);
}

TEST_F(GadgetTest, TheHookPullsItsOwnerToAnAnchorAtAnyFrameRateWhateverOtherHooksDo) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    // The gadget is set up twice on purpose: the pull must still work if its set-up is repeated.
    gadget->Initialize(hero->object());
    const auto anchor = PlaceZone({15, 3, 8.3f}, kOne, layers::PROP)->Add<HookableObject>();

    for (const double rate : {60, 30}) {
        frameTime = 1 / rate;
        hero->object().SetPose({15, kCenterHeight, 0}, kIdentity);
        RunFor(0.3s);
        Tap(kGadget);
        // Past z 1 the pull is under way. The shared event is then raised by hand, as another
        // hook's catch would do, and this pull must still reach its own anchor.
        ASSERT_TRUE(RunUntil([&] { return hero->position().z > 1; }, 1s));
        (*HookStringController::TargetHookedEvent)();
        ASSERT_TRUE(RunUntil([&] { return !gadget->isRunning(); }, 1s));
        EXPECT_THAT(hero->position(), IsNear(anchor->position(), 0.5f));
    }
}

// A pull ends once its party has hardly moved for a moment, which is judged from how far it got in a 60th of a second:
// a slow pull must end where it does at 60 frames a second, not run on because a slow phone's frame covers more.
TEST_F(GadgetTest, ASlowPullEndsAsSoonAtEveryFrameRate) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    gadget->Initialize(hero->object());
    // At 60 frames a second this pull covers 0.15 units a frame, less than the 0.2 that 12 units a
    // second make. At 30 frames it covers 0.3, so comparing the raw distance per frame with 0.2
    // would keep it running.
    gadget->pullSpeed = 9;  // under the 12 units a second that count as getting on
    PlaceZone({15, kCenterHeight, 8.3f}, kOne, layers::PROP)->Add<HookableObject>();
    const auto pulledTo = [&](double rate) {
        hero->object().SetPose({15, kCenterHeight, 0}, kIdentity);
        RunFor(0.3s);
        frameTime = 1 / rate;
        Tap(kGadget);
        // The threshold is low because a pull this slow is meant to end early, long before the
        // anchor.
        EXPECT_TRUE(RunUntil([&] { return hero->position().z > 0.1f; }, 1s)) << rate << " fps";
        EXPECT_TRUE(RunUntil([&] { return !gadget->isRunning(); }, 2s)) << rate << " fps";
        frameTime = 1.0 / 60;
        // Where the hero came to rest stands for how long the pull lasted, so equal positions mean
        // equal endings.
        return hero->position().z;
    };
    const float tuned = pulledTo(60);
    for (const double rate : {15, 30, 120}) EXPECT_NEAR(pulledTo(rate), tuned, 0.3f) << rate << " fps";
}

TEST_F(GadgetTest, TheHookCatchesAPostInWhicheverFrameItArrives) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    const Ref<SceneObject> post = Place("Kit/HookPost");
    for (int throwNumber = 0; throwNumber < 60; ++throwNumber) {
        hero->object().SetPose({15, kCenterHeight, 0}, kIdentity);
        // Distance and waiting time both vary, so that the hook meets the post at many different
        // points within a frame. Throw 7, for example, has the post at z 6.35 and waits 16 steps.
        post->SetPosition({15, 1, 6 + 0.05f * float(throwNumber)});
        Step(15 + throwNumber % 6);
        Tap(kGadget);
        EXPECT_TRUE(RunUntil([&] { return hero->position().z > 3; }, 1s)) << "throw " << throwNumber;
        ASSERT_TRUE(RunUntil([&] { return !gadget->isRunning(); }));
    }
}

TEST_F(GadgetTest, ACancelledPullEndsTheDashPose) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    PlaceZone({0, kCenterHeight, 8}, kOne, layers::PROP)->Add<HookableObject>();
    const auto isPosed = [&] {
        return hero->animatorController->animator->GetBool(EntityAnimatorController::AnimParam_Dashing);
    };
    RunFor(0.3s);
    Tap(kGadget);
    ASSERT_TRUE(RunUntil(isPosed, 1s));

    gadget->Cancel();
    // Checked without a step in between, so Cancel itself has to clear the pose.
    EXPECT_FALSE(isPosed());
}

TEST_F(GadgetTest, AWallStopsTheHook) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    PlaceZone({0, 0.75f, 8}, kOne, layers::PROP)->Add<HookableObject>();
    // The wall stands between the hero and the anchor at z 8. The hook must neither catch the
    // anchor through it nor move the hero.
    PlaceBlock({-3, 0, 4}, {3, 3, 4.2f}, layers::WALL);
    Step();
    Tap(kGadget);
    RunFor(1s);
    EXPECT_FALSE(gadget->isRunning());
    EXPECT_LT(hero->position().z, 0.1f);
}

// The string can't pass through a wall either: one that comes between the hero and the flying hook ends the throw.
TEST_F(GadgetTest, AWallThatComesBetweenTheHeroAndTheHookEndsTheThrow) {
    const auto gadget = SpawnWith<YoyoHookGadget>(GadgetId::YoyoHook);
    const Ref<HookStringController> string = gadget->hookStringController;
    PlaceBlock({1, 0, 2}, {3, 3, 6}, layers::WALL);
    Step();
    Tap(kGadget);
    RunFor(0.1s);
    ASSERT_TRUE(string->isHookThrownOut());

    // The throw goes along x 0, past the wall's near side. Moving the hero to x 4 puts the wall,
    // which spans x 1 to 3, between him and the hook.
    hero->object().Move({4, 0, 4});
    Step(2);
    EXPECT_FALSE(string->isHookThrownOut());
}

TEST_F(GadgetTest, ADisguiseWalksAndComesOffWhenItIsHurt) {
    SpawnWith(GadgetId::CamouflageSuit);
    const auto model = PlaceDummy({0, 0, 3})->object().Add<DisguisableObject>();
    // Each entry of the data set is tried in turn, so a newly added disguise is covered without a
    // change here.
    const auto disguises = Resources::Load<DisguisableEntityDataSet>("Gadgets/Disguises");

    for (const DisguisableEntityInfo& info : disguises->entityInfoList) {
        SCOPED_TRACE(info.entityTemplate->object().name());
        model->id = info.id;
        // The last round ended near x -3, so the hero goes back to face the model before the next
        // disguise.
        hero->object().SetPose({0, kCenterHeight, 0}, kIdentity);
        RunFor(1s);
        Hold(kGadget, 1.7s);
        const auto disguise = squad().selectedPlayer();
        // The disguise is an entity of its own that takes the hero's place as the selected player.
        ASSERT_NE(disguise, hero);
        ASSERT_TRUE(WalkTo({-3, 0, 0}));

        const int hp = disguise->hp();
        disguise->ApplyDamage({2, disguise->position()});
        EXPECT_EQ(squad().selectedPlayer(), hero);
        // The hit of 2 takes 1 hp in this set-up, and the hero comes back with what the disguise
        // had left, at the place it had walked to.
        EXPECT_EQ(hero->hp(), hp - 1);
        EXPECT_NEAR(hero->position().x, -3, 1);
    }
}

TEST_F(GadgetTest, LentGadgetsFillTheFreeSlotsAndLeaveTheSaveAlone) {
    const auto saved = GameDataManager::gameData()->GetPlayerStatsData(CharacterId::Tavro);
    // A separate value rather than a reference, so that a change to the saved loadout would show
    // up in the comparison below.
    const auto loadout = saved->equippedGadgets;
    const auto spawner = Place("Rigs/Spawner")->Get<PlayerSpawner>();
    hero = spawner->playerEntity();
    // Set to false here so that the last check can tell whether lending has switched it back on.
    hero->playerActionController()->shouldApplySavedStats = false;

    Place<TemporaryGadget>({}, [&](TemporaryGadget& loan) {
        loan.characterId = CharacterId::Tavro;
        loan.playerSpawner = spawner;
        loan.applyCustomStatsToGadgets = true;
        loan.customGadgetLevel = 3;
    });
    Step();

    // Index 2 is the slot expected to receive the loan. The assertion is fatal because the next
    // line reads through the result.
    ASSERT_TRUE(actions().GetEquippedGadget(2));
    EXPECT_EQ(actions().GetEquippedGadget(2)->level, 3);
    EXPECT_EQ(saved->equippedGadgets, loadout);
    EXPECT_FALSE(hero->playerActionController()->shouldApplySavedStats);
}

}  // namespace
}  // namespace kova
