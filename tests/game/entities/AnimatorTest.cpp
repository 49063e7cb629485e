/*
 * Checks the heroes' animation controllers on their real models, through the states they pass, the
 * events they raise and the control they give back. Some tests press buttons and let the clips
 * run, while others call the controller's methods directly in a chosen order. Play spawns a
 * character and hands over its controller, and Reaches waits for a named state. Several tests end
 * on what must be restored after an attack: movement, turning and gravity.
 */
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/animators/ShooterAnimators.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

class HeroAnimatorTest : public HeroTest {
protected:
    // The cast is dereferenced at once, so the class named must be the one that this character
    // really carries.
    template <class Controller>
    Controller& Play(CharacterId character) {
        return *SpawnHero(character)->animatorController.As<Controller>();
    }

    // Looks for the state frame by frame for up to a second. Calls in a row therefore check an
    // order, and a state that has come and gone before its call is missed.
    bool Reaches(AnimatorId state) {
        return RunUntil([&] { return hero->animatorController->animator->CurrentState().name == state; }, 1s);
    }
};

TEST_F(HeroAnimatorTest, MovesShowOnTheModel) {
    SpawnHero();
    // No jump is pressed: running into a step 1 unit high has to bring the jump by itself, and the
    // run goes on along the top.
    PlaceBlock({-5, 0, 3}, {5, 1, 30});
    PushStick({0, 1});
    for (const char* state : {"Run", "Jumping", "Run"}) EXPECT_TRUE(Reaches(state)) << state;
    ReleaseStick();
    hero->ApplyDamage({2});
    for (const char* state : {"Hurt", "Idle"}) EXPECT_TRUE(Reaches(state)) << state;
}

TEST_F(HeroAnimatorTest, CarryingReportsEachOfItsSteps) {
    EntityAnimatorController& animation = *SpawnHero()->animatorController;
    std::string heard;
    animation.PickUpAnimationCompletedEvent.Subscribe([&] { heard += "lifted "; });
    animation.ThrowOutAnimationEvent.Subscribe([&] { heard += "let go "; });
    animation.ThrowAnimationCompletedEvent.Subscribe([&] { heard += "thrown"; });

    animation.BeginPickUp();
    RunFor(1s);
    animation.BeginThrow();
    RunFor(1s);
    // Comparing the whole string checks the order and also that no step is reported twice.
    EXPECT_EQ(heard, "lifted let go thrown");
}

TEST_F(HeroAnimatorTest, AChainGoesOnWithEachPressAndShrugsOffLightHits) {
    const auto& dunmo = Play<PlayerAnimatorController_Dunmo>(CharacterId::Dunmo);
    Tap(1);
    RunFor(1s);
    // Without a second press the chain stops at its first hit, and the attack is over within the
    // second.
    EXPECT_EQ(dunmo.currentHitCount(), 1);
    EXPECT_FALSE(dunmo.isAttacking());

    Tap(1);
    // The blow lands during the first hit of a new chain. The two presses after it must still lead
    // on to Hit2 and Hit3.
    hero->ApplyDamage({2});
    EXPECT_TRUE(actions().isEnabled());
    for (const char* next : {"Hit2", "Hit3"}) {
        Tap(1);
        EXPECT_TRUE(Reaches(next));
    }
    EXPECT_EQ(dunmo.currentHitCount(), 3);
}

TEST_F(HeroAnimatorTest, EveryFighterClosesInOnATargetOutOfReachAndHitsIt) {
    using enum CharacterId;
    float x = -20;
    for (const CharacterId fighter : {Dunmo, Nessa, Brom, Kalder}) {
        // The fighters stand at x = -10, 0, 10 and 20, so each has a dummy of its own nearby. It
        // is about 3.2 units away and off to one side, so the fighter has to turn and close in.
        squad().SwitchPlayer(SpawnHero(fighter, {x += 10, 0, 0}));
        const Ref<Entity> dummy = PlaceDummy({x + 1, 0, 3});
        Step(2);
        Tap(1);
        RunFor(0.8s);
        // From 10 hp, 8 means that a single hit of 2 went home.
        EXPECT_EQ(dummy->hp(), 8) << EnumName(fighter);
    }
}

TEST_F(HeroAnimatorTest, KaldersFirstPressChoosesTheBranchAndOneInTheWindowTakesIt) {
    auto& kalder = Play<PlayerAnimatorController_Kalder>(CharacterId::Kalder);
    const auto chosen = [&] { return kalder.animator->GetInt("selectedNextCombo"); };

    // With no early press, the offered branch 2 stands and is taken. An early press settles on 0,
    // and the later offer of 2 does not replace it. In both cases the value stays at -1 until a
    // press comes after the transition is enabled.
    for (const auto& [pressesEarly, branch] : {std::pair{false, 2}, {true, 0}}) {
        kalder.OnEnterComboState("Idle", false, false);
        if (pressesEarly) kalder.ContinueNextHit();
        kalder.SetTargetNextCombo(2);
        kalder.EnableTransitionToNextCombo();
        EXPECT_EQ(chosen(), -1);
        kalder.ContinueNextHit();
        EXPECT_EQ(chosen(), branch);
    }

    kalder.OnEnterComboState("Jab", false, false);
    kalder.SetTargetNextCombo(2);
    kalder.EnableTransitionToNextCombo();
    kalder.ContinueNextHit();
    EXPECT_EQ(chosen(), 0) << "The offer came from a clip other than that of the state just entered.";
}

TEST_F(HeroAnimatorTest, KalderGetsHisWeightAndHisTurnBackWhenTheAttackEnds) {
    auto& kalder = Play<PlayerAnimatorController_Kalder>(CharacterId::Kalder);
    Tap(1);
    ASSERT_TRUE(RunUntil([&] { return kalder.isAttacking(); }));
    // Nothing here undoes the freeze or the lock, so the end of the attack has to lift both.
    kalder.FreezeGravity();
    kalder.TogglePlayerRotationLock(true);
    Step();
    EXPECT_FALSE(movement().canRotate);

    RunFor(1s);
    EXPECT_TRUE(movement().canRotate);
    EXPECT_LT(movement().gravity().y, 0);
}

TEST_F(HeroAnimatorTest, NessaCanMoveAgainHoweverHerSlamEnds) {
    SpawnHero(CharacterId::Nessa);
    actions().EquipGadget(GadgetId::ArmorSlam, 0);
    actions().EquipGadget(GadgetId::DashArmor, 1);
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"a blow", [&] { Tap(1); }},
        {"a dash", [&] { Tap(3); }},
        {"a hurt", [&] { hero->ApplyDamage({2}); }},
        {"a landing", [&] { hero->object().Move(kUp * 0.3f); }},
        {"a hop", [&] { movement().Jump(1); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // The hurt costs health and any ending might leave the hero locked, so both are put right
        // before the next case.
        hero->ResetStats();
        hero->EnablePlayerMovementControl();
        Tap(2);
        // Proves that the slam has taken movement away. Otherwise the check at the end would pass
        // without anything having been given back.
        ASSERT_FALSE(movement().canMove) << name;
        interrupt();
        RunFor(2s);
        EXPECT_TRUE(movement().canMove && movement().canRotate) << name;
    }
}

TEST_F(HeroAnimatorTest, AShooterTurnsToHerAimAndBack) {
    auto& serrin = Play<PlayerAnimatorController_Serrin>(CharacterId::Serrin);
    const SceneObject& bone = *serrin.targetBoneForAimingRotation;
    serrin.SetAimTargetForShooting(kRight, kZero);
    serrin.Shoot();
    // The bone has to be on the aim within 0.15 s. A second later it must be back near forward,
    // which is checked more loosely.
    RunFor(0.15s);
    EXPECT_THAT(bone.forward(), IsNear(kRight, 0.05f));
    RunFor(1s);
    EXPECT_THAT(bone.forward(), IsNear(kForward, 0.3f));
}

}  // namespace
}  // namespace kova
