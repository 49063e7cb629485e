// The shipped costumes, graphs and clips, played through the pad.

#include "engine/animation/Animator.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

class HeroMovesTest : public HeroTest {
protected:
    // Looked up through `hero` on each call, so it follows a test that spawns another hero or
    // changes the costume.
    Animator& animator() const { return *hero->animatorController->animator; }
    bool IsIn(AnimatorId state, int layer = 0) const { return animator().CurrentState(layer).name == state; }
};

// One row per hero. `layer` applies to `opening`; the finisher is looked for on layer 0. Rows
// without a chain leave `finisher` null and `blows` zero, so they must stay out of
// EveryFighterTest.
struct Moves {
    CharacterId character;
    const char* opening;  ///< What one tap plays.
    int layer = 0;
    const char* finisher = nullptr;  ///< Where the first level's chain ends.
    int blows = 0;
};

class EveryHeroTest : public HeroMovesTest, public testing::WithParamInterface<Moves> {};

TEST_P(EveryHeroTest, RunsAttacksAndComesToRestInBothCostumes) {
    const Moves& moves = GetParam();
    const std::string name = EnumName(moves.character);
    SpawnHero(moves.character);
    EXPECT_TRUE(Resources::Load<Sprite>("Players/Icons/Icon" + name));

    for (const std::string& costume : {name + "_Default", name + "_Alt"}) {
        SCOPED_TRACE(costume);
        EXPECT_TRUE(Resources::Load<Sprite>("Items/Images/Costumes/" + costume));
        // Changes the model on a living hero, so the second pass also shows that the moves work
        // after a swap.
        hero->playerCostumeController->SetPlayerModel(costume);

        PushStick({0, 1});
        RunFor(400ms);
        EXPECT_TRUE(IsIn("Run"));
        ReleaseStick();
        // Lets the run die down, so the tap starts from rest.
        RunFor(600ms);

        Tap(1);
        RunFor(120ms);
        EXPECT_TRUE(IsIn(moves.opening, moves.layer));
        RunFor(2s);
        EXPECT_TRUE(IsIn("Idle"));
        // Openings on layer 2 play over the base layer, so Idle on layer 0 does not prove that
        // they have ended.
        EXPECT_TRUE(IsIn("Empty", 2));
    }
}

// A suite of its own: tests written for EveryHeroTest are not run again under it, and it is given
// just the rows that have a finisher.
class EveryFighterTest : public EveryHeroTest {};

TEST_P(EveryFighterTest, EachBlowOfTheChainHurts) {
    SpawnHero(GetParam().character);
    const Ref<Entity> bag = PlaceDummy({0, 0, 1.4f});
    RunFor(300ms);
    // Enough hit points to outlast the whole chain, since a dead bag could show no more wounds.
    bag->hpMax = 100;
    bag->SetHp(100);

    int wounds = 0;
    // Keeps the hit points seen at the last look and adds one if they have fallen since. It counts
    // falls, not points, so two blows within one wait would count as one; the waits are kept short
    // for that reason.
    auto watchFor = [&, hp = bag->hp()](Duration time) mutable {
        RunFor(time);
        wounds += std::exchange(hp, bag->hp()) > bag->hp();
    };
    // Taps quickly until the finisher plays, then stops so that no new chain begins. The limit of
    // 40 ends the loop if the finisher never comes, and the count of wounds then tells.
    for (int tap = 0; tap < 40 && !IsIn(GetParam().finisher); ++tap) {
        Tap(1);
        watchFor(30ms);
    }
    // One more second in slices of 50 ms, since the finisher's own blow lands after its state
    // begins.
    for (int i = 0; i < 20; ++i) watchFor(50ms);
    EXPECT_EQ(wounds, GetParam().blows);
}

constexpr Moves kFighters[] = {{CharacterId::Dunmo, "Hit1", 0, "Hit3", 3},
                               {CharacterId::Nessa, "Hit1", 0, "Hit3", 3},
                               {CharacterId::Brom, "Hit1", 0, "Hit3", 3},
                               {CharacterId::Kalder, "Jab", 0, "Finisher", 4}};
constexpr Moves kOthers[] = {{CharacterId::Tavro, "ThrowYoyo", 2},
                             {CharacterId::Pirel, "Scratch", 2},
                             {CharacterId::Serrin, "Shoot", 2},
                             {CharacterId::Vyra, "Shoot", 2},
                             {CharacterId::Joren, "CommandZK", 2}};

// Test names must be unique within a suite and made of letters, digits or underscores, so each
// hero may appear once per table.
std::string NameOf(const testing::TestParamInfo<Moves>& info) { return EnumName(info.param.character); }

// Two sets for the same suite need different prefixes.
INSTANTIATE_TEST_SUITE_P(Fighters, EveryHeroTest, testing::ValuesIn(kFighters), NameOf);
INSTANTIATE_TEST_SUITE_P(Others, EveryHeroTest, testing::ValuesIn(kOthers), NameOf);
INSTANTIATE_TEST_SUITE_P(Fighters, EveryFighterTest, testing::ValuesIn(kFighters), NameOf);

TEST_F(HeroMovesTest, ABlowCutShortLeavesNoHitBoxOn) {
    SpawnHero(CharacterId::Dunmo);
    // Relies on the search leaving out hit boxes that are switched off.
    const auto hasLiveHitBox = [&] { return !hero->GetAllInChildren<HitBox>().empty(); };
    Tap(1);
    RunFor(100ms);
    // Without a live box here, the check after the hurt would pass and prove nothing.
    ASSERT_TRUE(hasLiveHitBox());

    hero->animatorController->StartHurt();
    RunFor(100ms);
    EXPECT_FALSE(hasLiveHitBox());
}

TEST_F(HeroMovesTest, KaldersLatePressTakesTheSweep) {
    SpawnHero(CharacterId::Kalder);
    Tap(1);
    RunFor(100ms);
    Tap(1);
    // Waits until the second blow is well under way. Quick taps lead Kalder to Finisher instead,
    // as the chain test shows.
    RunFor(420ms);
    ASSERT_TRUE(IsIn("Cross"));

    Tap(1);
    RunFor(100ms);
    EXPECT_TRUE(IsIn("Sweep"));
}

TEST_F(HeroMovesTest, KaldersHeldBlowIsReleasedAsADrive) {
    SpawnHero(CharacterId::Kalder);
    Press(1);
    RunFor(1500ms);
    EXPECT_TRUE(IsIn("Charge"));

    Release(1);
    RunFor(100ms);
    EXPECT_TRUE(IsIn("Drive"));
    RunFor(1s);
    EXPECT_TRUE(IsIn("Idle"));
    // The charge and the drive must give control back when they end.
    EXPECT_TRUE(movement().canMove && movement().canRotate);
}

TEST_F(HeroMovesTest, KalderHangsInTheAirForATargetAboveHimAndThenDrops) {
    SpawnHero(CharacterId::Kalder);
    // With a target 2.5 units up, the same tap that opens with Jab on the ground lifts him into
    // AirSpin.
    PlaceDummy({0, 2.5f, 2});
    RunFor(300ms);
    Tap(1);
    RunFor(500ms);
    EXPECT_TRUE(IsIn("AirSpin"));
    EXPECT_GT(feet().y, 1);

    RunFor(2s);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_TRUE(movement().isGrounded());
}

TEST_F(HeroMovesTest, AnAimIsHeldUntilItIsFiredOrCancelled) {
    const std::pair<CharacterId, AnimatorId> aims[] = {{CharacterId::Serrin, "SquatShoot_Aim"},
                                                       {CharacterId::Vyra, "SquatShoot_Aim"},
                                                       {CharacterId::Brom, "ShacklesAim"},
                                                       {CharacterId::Kalder, "LollipopAim"}};
    for (const auto& [character, aim] : aims) {
        SCOPED_TRACE(EnumName(character));
        hero = SpawnHero(character);
        // A cast to a reference throws if the hero's controller lacks this interface, so the test
        // fails here and not on a null pointer.
        auto& poses = dynamic_cast<IChargeProjectileGadgetAnimator&>(*hero->animatorController);
        for (const bool fires : {true, false}) {
            poses.ChargeProjectileAttack_Begin();
            // Two seconds without a further call show that the aim holds by itself until one of
            // the two endings.
            RunFor(2s);
            EXPECT_TRUE(IsIn(aim));
            fires ? poses.ChargeProjectileAttack_Unleash() : poses.ChargeProjectileAttack_Cancel();
            RunFor(1s);
            EXPECT_TRUE(IsIn("Idle"));
        }
    }
}

TEST_F(HeroMovesTest, CarryingReportsEachOfItsMoments) {
    SpawnHero();
    EntityAnimatorController& body = *hero->animatorController;
    std::string heard;
    body.PickUpAnimationCompletedEvent.Subscribe(hero, [&] { heard += "lifted "; });
    body.DropAnimationCompletedEvent.Subscribe(hero, [&] { heard += "dropped "; });
    body.ThrowOutAnimationEvent.Subscribe(hero, [&] { heard += "let go "; });
    body.ThrowAnimationCompletedEvent.Subscribe(hero, [&] { heard += "thrown"; });

    using Body = EntityAnimatorController;
    // The drop ends the first carry, so a second pick-up comes before the throw. The throw reports
    // twice, on letting go and on completion, which makes five words from four moves.
    for (const auto move : {&Body::BeginPickUp, &Body::BeginDrop, &Body::BeginPickUp, &Body::BeginThrow}) {
        (body.*move)();
        // Each move has to finish before the next begins, or its completion would be missing or
        // out of order in `heard`.
        RunFor(700ms);
    }
    EXPECT_EQ(heard, "lifted dropped lifted let go thrown");
}

}  // namespace
}  // namespace kova
