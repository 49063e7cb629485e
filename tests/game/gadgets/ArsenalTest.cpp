// Every shipped weapon and gadget, on its own hero, through the pad, against a real enemy.
#include "RangeTest.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/time/TimeScaleController.h"
#include "game/gadgets/gadgets/CurveBulletGadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/triggers/Disguise.h"

namespace kova {
namespace {

// Each value names an effect that HasOutcome can recognise from the state of the hero, the enemy,
// the shot or the clock.
enum class Outcome { Damages, Pins, Pulls, Dashes, Rams, Hovers, Blocks, SlowsTime, Hides, Disguises, Lures };

// One row of the table that drives the three tests. The variant also decides how the hero is
// equipped and which button is pressed.
struct Kit {
    std::variant<CharacterId, GadgetId> what;  ///< A hero's weapon, or a gadget.
    Outcome outcome;
    double hold;     ///< Seconds on the button.
    float distance;  ///< To the enemy.
    // Energy the use takes. It stays 0 for the heroes' weapons in the table.
    float cost = 0;
    // The message that has to be sent exactly once, or null if no UseGadget message may be sent.
    const char* message = nullptr;
    bool drains = false;  ///< The cost is then for one second.

    // The name also ends up in the names of the tests, so two rows must not share one.
    std::string name() const {
        return std::visit([](auto id) { return EnumName(id); }, what);
    }
};

void PrintTo(const Kit& kit, std::ostream* out) { *out << kit.name(); }

using enum Outcome;
// The DashBoots row, for example, reads: hold for 0.4 seconds with the enemy 9 away, expect a
// dash, 3 energy spent and one UseGadget message.
const Kit kKits[] = {
    {CharacterId::Tavro, Damages, 0, 5, 0, "UseWeapon"},
    {CharacterId::Dunmo, Damages, 0, 1.6f},
    {CharacterId::Pirel, Pins, 0, 1.6f, 0, "StunEnemyWithPawStrike"},
    {CharacterId::Serrin, Damages, 0.9, 6},
    {CharacterId::Kalder, Damages, 0, 3},
    {CharacterId::Nessa, Damages, 0, 1.6f},
    {CharacterId::Vyra, Damages, 1, 8},
    {CharacterId::Brom, Damages, 0, 3},
    {CharacterId::Joren, Damages, 0, 5, 0, "UseWeapon"},
    {GadgetId::DashBoots, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashBootsTypeII, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashBootsTypeIII, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashBootsTypeIV, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashBootsTypeStealth, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashPaws, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashSuit, Dashes, 0.4, 9, 3, "UseGadget"},
    {GadgetId::DashGear, Rams, 0.4, 3.5f, 4, "UseGadget"},
    {GadgetId::DashArmor, Rams, 0.4, 3.5f, 4, "UseGadget"},
    {GadgetId::SCANRA, SlowsTime, 0, 5, 3, "UseGadget", true},
    {GadgetId::BounceBall, Damages, 0.5, 5, 4},
    {GadgetId::YoyoShield, Blocks, 1, 6, 3, "BlockWithYoyoShield", true},
    {GadgetId::YoyoHook, Pulls, 0, 7},
    {GadgetId::ForceBarrier, Blocks, 0, 6, 3.5f, "BlockWithPlasmaShield", true},
    {GadgetId::FlyingShield, Pins, 0, 3.5f, 4},
    {GadgetId::InvisibleFur, Hides, 0, 5, 2.8f, "UseGadget", true},
    {GadgetId::FireBomb, Damages, 0, 5, 5, "UseGadget"},
    {GadgetId::LightningBall, Pins, 0, 5, 4, "UseGadget"},
    {GadgetId::Lollipop, Pins, 0.5, 5, 4, "StunEnemyWithLollipopStick"},
    {GadgetId::CamouflageSuit, Disguises, 1.7, 4, 0, "UseGadget"},
    {GadgetId::HoverSuit, Hovers, 1, 5},
    {GadgetId::ArmorSlam, Damages, 0, 3, 5},
    {GadgetId::CurveBullet, Damages, 0.5, 6.8f, 3, "UseGadget"},
    {GadgetId::HoloLandmine, Damages, 0, 2, 4},
    {GadgetId::Shackles, Pins, 0.5, 5, 4},
    {GadgetId::ZKDecoy, Lures, 0.5, 6, 3},
};

class ArsenalTest : public RangeTest, public testing::WithParamInterface<Kit> {
protected:
    void SetUp() override {
        if (const auto* id = std::get_if<GadgetId>(&kit.what)) {
            gadget = SpawnWith(*id);
            ASSERT_TRUE(gadget);
        } else {
            Spawn(std::get<CharacterId>(kit.what));
        }

        // It stands with its back to the hero and never notices him, so that all that happens to it is his doing.
        enemy = Place(kEnemyTemplate, {0, kCenterHeight, kit.distance})->GetInChildren<GenericEnemy>();
        // ResetStats follows the new maximum so that hp starts out full; HasOutcome takes any hp
        // below hpMax for damage.
        enemy->hpMax = 50;
        enemy->ResetStats();
        enemy->SetTargetDetectionRange(0.1f);
        RunFor(0.2s);
    }

    int button() const { return std::holds_alternative<GadgetId>(kit.what) ? kGadget : kWeapon; }

    // Some effects last only a moment, so this is asked before each frame and a single success is
    // enough.
    bool HasOutcome() const {
        const bool isDamaged = enemy->hp() < enemy->hpMax;
        switch (kit.outcome) {
            case Damages: return isDamaged;
            case Pins: return enemy->isImmobilize();
            case Pulls: return Distance(enemy->position(), hero->position()) < 2;
            // A dash has to carry the hero past 2.5 without hurting the enemy. A ram needs just 1,
            // since the enemy stands in the way at 3.5, but must do damage.
            case Dashes: return hero->position().z > 2.5f && !isDamaged;
            case Rams: return hero->position().z > 1 && isDamaged;
            case Hovers: return feet().y > 0.7f && hero->velocity().y == 0;
            // A reference that was never set is false too, so the id is compared first to prove
            // that a shot was fired. Only then does a false reference mean that the shot is gone,
            // and full hp that it did not hit.
            case Blocks: return shot.id() != ObjectId() && !shot && hero->hp() == hero->hpMax;
            case SlowsTime: return Time::scale() < 0.5f;
            case Hides: return hero->invisible();
            case Disguises: return bool(squad().selectedPlayer().As<DisguisedPlayerEntity>());
            case Lures: return bool(enemy->currentTarget.As<Projectile>());
        }
        return false;
    }

    // Checks what a use may borrow: the clock, the camera, the turning speed and the hero's
    // protections. The walk backwards at the end proves that he still obeys the pad and can turn
    // round. The caller has to read turnSpeed before the first use.
    void ExpectAllGivenBack(float turnSpeed) {
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(camera().target, Ref(hero->object()));
        EXPECT_EQ(camera().targetOffset, camera().defaultTargetOffset);
        EXPECT_FALSE(camera().shouldFollowTargetRotation);
        EXPECT_EQ(camera().Get<TimeScaleController>()->updateMode(), TimeScaleController::UpdateMode::Normal);
        EXPECT_EQ(movement().faceRotationSpeed, turnSpeed);
        EXPECT_FALSE(hero->invulnerable || hero->invisible() || hero->ignoreDamageCollision);
        EXPECT_TRUE(hero->isGrounded());
        EXPECT_TRUE(WalkTo(hero->position() + kBack * 2.f, 2s));
        EXPECT_LT(hero->forward().z, -0.5f);
    }

    static constexpr std::string_view kEnemyTemplate = "Enemies/CodeDroid";

    const Kit kit = GetParam();
    Ref<Gadget> gadget;
    Ref<GenericEnemy> enemy;
    Ref<Projectile> shot;
};

TEST_P(ArsenalTest, DoesItsWorkAtItsPrice) {
    // This is a reference to a running count, so it must be taken before the button is pressed and
    // can be read at the end.
    const int& messages = Count(kit.message ? kit.message : "UseGadget");
    const double start = Time::unscaledNow();
    const auto elapsed = [&] { return Time::unscaledNow() - start; };
    bool hasWorked = false;
    // The time is unscaled, because a gadget that slows the clock would otherwise stretch its own
    // test. It counts from start, not from the call, so the second call includes the time the
    // button was held.
    const auto runTo = [&](double seconds) {
        for (; elapsed() < seconds; Step()) hasWorked |= HasOutcome();
    };

    Press(button());
    // The shot is fired after the press, so that it meets a shield that has already been called
    // for.
    if (kit.outcome == Blocks) shot = ShootAtHero();
    runTo(kit.hold);
    Release(button());
    // A draining gadget is stopped at exactly one second, because its cost is given per second.
    // The others get three seconds for a throw to land.
    runTo(kit.drains ? 1 : 3);

    EXPECT_TRUE(hasWorked);
    EXPECT_EQ(messages, kit.message ? 1 : 0);
    // A cost that grows with time depends on where the frames fall, so it may be off by 0.5. A
    // fixed price must match almost exactly.
    const bool isTimed = kit.drains || gadget.As<CurveBulletGadget>();
    EXPECT_NEAR(spentEnergy(), kit.cost, isTimed ? 0.5f : 0.001f);
}

TEST_P(ArsenalTest, GivesEverythingBackWhenInterrupted) {
    // The partner must be another character than the hero, so Pirel gets Tavro and the rest get
    // Pirel. Standing at -12, he is out of the line between hero and enemy.
    const Ref<PlayerEntity> mate =
        SpawnHero(hero->characterId == CharacterId::Pirel ? CharacterId::Tavro : CharacterId::Pirel, {-12, 0, 0});
    const float turnSpeed = movement().faceRotationSpeed;
    // An offset other than zero shows whether a gadget restores the camera's own default or merely
    // clears the value.
    camera().defaultTargetOffset = camera().targetOffset = {0, 0.5f, 0};

    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"hurt", [&] { hero->Hurt(nullptr, hero->position(), EntityDamageType::Heavy); }},
        {"pause",
         [&] {
             game().PauseGame();
             Step(5);
             game().ResumeGame();
         }},
        {"switch",
         [&] {
             squad().SwitchPlayer(mate);
             Step(5);
             squad().SwitchPlayer(hero);
         }},
        {"unequip", [&] { gadget ? actions().RemoveGadget(0) : actions().UnequipWeapon(); }},
    };

    // Four interruptions, each with the button held and released, make eight rounds on the same
    // hero, so whatever one round leaves behind would upset the next.
    for (const auto& [name, interrupt] : interruptions) {
        // Both with the button still down, and just after its release.
        for (const bool isHeld : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, isHeld ? "held" : "released"));
            // Unequipping destroys the gadget and turns its reference false, but the id remains
            // and still tells that this row is about a gadget. It is then equipped afresh.
            if (gadget.id() != ObjectId()) {
                actions().EquipGadget(std::get<GadgetId>(kit.what), 0);
                gadget = actions().GetEquippedGadget(0);
            }
            hero->object().SetPose({0, kCenterHeight, 0}, kIdentity);
            enemy->object().SetPosition({0, kCenterHeight, kit.distance});
            hero->ResetStats();
            enemy->ResetStats();
            RunFor(0.3s);

            Press(button());
            // Half the hold, at most 0.5 seconds, plus a little so that a hold of 0 also gets
            // under way: 0.4 gives 0.22, and 1.7 gives 0.52.
            RunFor(Duration(std::min(kit.hold * 0.5, 0.5) + 0.02));
            if (!isHeld) Release(button());
            interrupt();
            Step();
            // The button has to come up after the interruption too, or the next round would begin
            // with it already down.
            if (isHeld) Release(button());

            RunFor(2.5s);
            ExpectAllGivenBack(turnSpeed);
        }
    }
}

TEST_P(ArsenalTest, LeavesNothingBehindWhenTheLevelIsLeftMidUse) {
    Press(button());
    RunFor(Duration(kit.hold));
    Release(button());
    // Two frames after the release a throw may be in flight or a slowed clock still in force,
    // which is the state that must not outlive the scene.
    Step(2);

    LoadScene("TestRange");
    RunFor(1s);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Scenes::Find<Projectile>());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArsenalTest, testing::ValuesIn(kKits),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace kova
