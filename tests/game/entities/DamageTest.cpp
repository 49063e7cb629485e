/*
 * Sends damage at dummies and at a hero, either straight through ApplyDamage or through hit boxes
 * and trigger zones, and checks what gets past defence, invulnerability, ownership and obstacles.
 * Later tests look at what follows from a hit: ailments, the direction marker, the loss number,
 * barrier pieces and the choice of a weapon's target. The fixture's dummy is both victim and
 * attacker, and dummies start with 10 hit points. A hit opens a short window in which further hits
 * are ignored, so tests that strike in quick succession call CancelHurt or let time run between
 * blows.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/DamageVisuals.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/combat/HurtBox.h"
#include "game/entities/combat/HurtDirectionMarker.h"
#include "game/entities/combat/HurtNumber.h"
#include "game/entities/combat/IllusionaryEntityController.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/status/StatusEffectController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using namespace ProjectConstants::Layers;

class DamageTest : public HeroTest {
protected:
    /// A fist of `owner` that `Strike` swings through a place.
    Ref<HitBox> GiveFist(const Ref<Entity>& owner) {
        // The zone starts at the origin, where heroes and other dummies often stand, so it is
        // switched off until Strike has moved it.
        const Ref<SceneObject> fist = PlaceZone({}, kOne, DEFAULT);
        fist->SetActive(false);
        const Ref<HitBox> hitbox = fist->Add<HitBox>();
        const Ref<EntityHitboxBinder> binder = fist->Add<EntityHitboxBinder>();
        // The binder has to find the hit box before Initialize can hand it the owner.
        binder->FindHitBoxes();
        binder->Initialize(owner);
        binder->Initialize(owner);
        return hitbox;
    }

    // Moves the box while it is off, so nothing on the way is touched. Two steps give the physics
    // time to report the overlap, and switching off again makes the next Strike a fresh contact.
    void Strike(const Ref<HitBox>& hitbox, Vec3 place) {
        hitbox->object().SetPosition(place);
        hitbox->object().SetActive(true);
        Step(2);
        hitbox->object().SetActive(false);
    }

    // Built with the fixture, so it is in the scene of every test here, at z = 5, even where a
    // test places its own targets.
    const Ref<Entity> dummy = PlaceDummy({0, 0, 5});
};

TEST_F(DamageTest, EachHitIsIgnoredAbsorbedOrFelt) {
    struct Case {
        const char* name;
        std::function<void(Entity&)> setUp;
        Damage damage;
        int hp;
        bool hurts;
    };
    // Defence is 1 * 2.5 = 2.5, which rounds to the even 2. Damage 3 then costs 1 and leaves 9,
    // while damage 2 is absorbed whole and does not count as a hurt. Rounding up to 3 would leave
    // the first case at 10.
    const auto armored = [](Entity& e) { e.defense = 1, e.defenseMultiplier = 2.5f; };
    // The mask is matched against the attacker's layer, and a dummy is on ENEMY. With no attacker
    // there is no layer to match, so a mask of ENEMY lets the hit in, but a mask of all layers
    // still stops it.
    const auto shieldedFrom = [](LayerMask layers) {
        return [=](Entity& e) { e.invulnerable = true, e.invulnerableObjectLayers = layers; };
    };
    const Case cases[] = {
        {"defense rounds to even", armored, {3}, 9, true},
        {"absorbed", armored, {2}, 10, false},
        {"defense broken", armored, {.amount = 2, .breakDefense = true}, 8, true},
        {"endless hit points", [](Entity& e) { e.infiniteHp = true; }, {99}, 10, true},
        {"one hit, even of nothing", [](Entity& e) { e.oneHitDeath = true; }, {0}, 0, false},
        {"invulnerable to all", shieldedFrom(LayerMask::All()), {3}, 10, false},
        {"invulnerable to none", shieldedFrom({}), {3, {}, dummy}, 7, true},
        {"invulnerable to the attacker", shieldedFrom(LayerMask::Of(ENEMY)), {3, {}, dummy}, 10, false},
        {"no attacker to be invulnerable to", shieldedFrom(LayerMask::Of(ENEMY)), {3}, 7, true},
    };
    for (const Case& hit : cases) {
        // A fresh target for each case, so flags, hit points and the damage window do not carry
        // over.
        const Ref<Entity> target = PlaceDummy(kZero);
        hit.setUp(*target);
        target->ApplyDamage(hit.damage);
        EXPECT_EQ(target->hp(), hit.hp) << hit.name;
        EXPECT_EQ(target->isHurt(), hit.hurts) << hit.name;
    }
}

// The second hit, 0.1 s after the first, is ignored. The third comes 0.25 s after the first,
// mostly spent paused, and lands, so the window keeps running through a pause. CancelHurt ends it
// at once, which lets the last hit in with no wait.
TEST_F(DamageTest, TheDamageWindowRunsInRealTime) {
    dummy->ApplyDamage({1});
    RunFor(0.1s);
    dummy->ApplyDamage({1});
    EXPECT_EQ(dummy->hp(), 9);

    game().PauseGame();
    RunFor(0.15s);
    dummy->ApplyDamage({1});
    EXPECT_EQ(dummy->hp(), 8);

    dummy->CancelHurt();
    dummy->ApplyDamage({1});
    EXPECT_EQ(dummy->hp(), 7);
}

// A slow device draws three frames a second, and the window runs in the game's unscaled time, so a foe's steady fire
// lands no more often in a second of play than at sixty.
TEST_F(DamageTest, TheDamageWindowLastsItsTimeInPlayAtAnyFrameRate) {
    // About ten hits land at each frame rate, which would use up the dummy's 10 hit points.
    dummy->infiniteHp = true;
    dummy->damageDuration = 0.8f;
    int hits = 0;
    dummy->HurtEvent.Subscribe(dummy, [&hits](Entity&, Ref<Entity>) { ++hits; });
    for (const double frame : {1.0 / 60, 0.3}) {
        SCOPED_TRACE(frame);
        frameTime = frame;
        hits = 0;
        // Tries a hit before every step for 8 s of game time, so the window alone decides how many
        // land: 8 / 0.8 = 10, give or take one at the ends.
        for (const double start = Time::now(); Time::now() - start < 8; Step()) dummy->ApplyDamage({1});
        EXPECT_NEAR(hits, 8 / 0.8, 1);
        // Longer than the 0.8 s window, so the next frame rate starts with no window left open.
        RunFor(1s);
    }
}

// The blow takes all 10 hit points and Kill follows on a dummy already dead, yet one event is
// heard. It carries an empty attacker although the blow named one. Death also ends the stun.
TEST_F(DamageTest, DiesOnceAndNamesNoAttacker) {
    std::vector<Ref<Entity>> killers;
    dummy->DeathEvent.Subscribe([&](Entity&, Ref<Entity> attacker) { killers.push_back(attacker); });
    dummy->statusEffectController->AddStatusAilment(StatusAilmentType::Stun);

    dummy->ApplyDamage({10, {}, PlaceDummy(kZero)});
    dummy->Kill();
    EXPECT_THAT(killers, testing::ElementsAre(Ref<Entity>()));
    EXPECT_FALSE(dummy->object().isActive());
    EXPECT_FALSE(dummy->isImmobilize());
}

TEST_F(DamageTest, AHitBoxHurtsAilsAndPushesOnlyTheOtherSide) {
    SpawnHero();
    const Ref<HitBox> fist = GiveFist(dummy);
    fist->statusAilments = {StatusAilmentType::Stun};
    fist->force = 60;
    const Ref<Entity> friendly = PlaceDummy({5, 0, 0});
    // The struck dummy is on the owner's side, so it keeps all 10 hit points.
    Strike(fist, friendly->position());
    EXPECT_EQ(friendly->hp(), 10);

    Strike(fist, hero->position());
    RunFor(1s);
    // An absorbed blow brings no stun but still pushes: the feet end near z = 1.
    EXPECT_EQ(hero->hp(), hero->hpMax) << "Its defense takes all of it.";
    EXPECT_FALSE(hero->isImmobilize());
    EXPECT_NEAR(feet().z, 1, 0.05f);

    // Set on the owner after the fist was bound, and still counted in the next blow. That blow
    // gets 1 through the defence, so the stun now takes hold and the feet go on from 1 to 3.
    dummy->attackMultiplier = 2.5f;
    Strike(fist, hero->position());
    EXPECT_TRUE(hero->isImmobilize());
    RunFor(1s);
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
    EXPECT_NEAR(feet().z, 3, 0.05f);
}

TEST_F(DamageTest, BlowsPassThroughAnIllusion) {
    SpawnHero();
    int passes = 0;
    hero->DamagePassedByEvent.Subscribe([&] { ++passes; });
    // The callback names the entity while the component is being added, before TurnIllusionary is
    // called.
    const auto illusion = hero->object().Add<IllusionaryEntityController>([&](auto& it) { it.entity = hero; });
    const Ref<HitBox> fist = GiveFist(dummy);
    fist->damage = 2;

    illusion->TurnIllusionary();
    Strike(fist, hero->position());
    illusion->CancelIllusionary();
    Strike(fist, hero->position());
    // One blow passed by and raised the event. The other, after the illusion ended, cost 2 less
    // the 1 that the hero's defence takes.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
}

TEST_F(DamageTest, ABlowStopsAtAPaneThatCatchesShotsButNotAtAShieldZone) {
    SpawnHero();
    const Ref<HitBox> fist = GiveFist(dummy);
    fist->damage = 2;
    // Glass between the two: solid on the shield layer, as a pane that stops bolts is.
    const Ref<SceneObject> pane = PlaceBlock({-3, 0, 2.4f}, {3, 3, 2.6f}, SHIELD);
    // The fist itself is put on the hero, beyond the pane, so what counts is what stands between
    // its owner at z = 5 and the hero.
    Strike(fist, hero->position());
    EXPECT_EQ(hero->hp(), hero->hpMax) << "struck through the glass";

    // A shield that is only a zone, like a hero's own, leaves the blow to the hero's defence.
    pane->SetActive(false);
    PlaceZone({0, 1, 2.5f}, {6, 2, 0.2f}, SHIELD);
    Strike(fist, hero->position());
    EXPECT_EQ(hero->hp(), hero->hpMax - 1);
}

TEST_F(DamageTest, AContinuousTriggerStrikesAgainButSparesItsOwner) {
    const Ref<Entity> owner = PlaceDummy({1, 0, 5});
    // The hurt box and the trigger name the same owner, which is how the trigger knows whom to
    // spare though the owner stands in its zone.
    PlaceZone({1, 1, 5}, kOne, ENEMY)->Add<HurtBox>()->ownerEntity = owner;
    PlaceZone({0, 1, 5}, {4, 2, 4}, HAZARD)->Add<DamageTrigger_Continuous>()->ownerEntity = owner;

    // Long enough for several damage windows, so the dummy falls from 10 to 7 while it stays
    // inside.
    RunFor(0.55s);
    EXPECT_EQ(dummy->hp(), 7);
    EXPECT_EQ(owner->hp(), 10);
}

TEST_F(DamageTest, TheDeadGetNoAilments) {
    const auto trigger = PlaceZone(dummy->position(), kOne, HAZARD)->Add<DamageTrigger>();
    // Takes all 10 hit points, so the contact that would stun the dummy kills it first.
    trigger->damage = 10;
    trigger->statusAilments = {StatusAilmentType::Stun};
    Step(2);
    EXPECT_TRUE(dummy->isDestroyed());
    EXPECT_FALSE(dummy->isImmobilize());
}

TEST_F(DamageTest, ABarrierLosesPiecesWithItsHealth) {
    const auto indicator = dummy->object().Add<GraduallyDestroyIndicator>();
    indicator->targetEntity = dummy;
    for (int i = 0; i < 10; ++i) indicator->barrierEffects.push_back(SceneObject::Create("Piece"));
    Step();

    // Pieces do not go one for one at the start: at 8 hit points all ten remain, then 7, 5 and 3
    // match the health left. No step runs between the damage and the count, so the indicator must
    // react within ApplyDamage.
    for (const auto& [damage, piecesLeft] : {std::pair{2, 10}, {1, 7}, {2, 5}, {2, 3}}) {
        dummy->CancelHurt();
        dummy->ApplyDamage({damage});
        EXPECT_EQ(std::ranges::count_if(indicator->barrierEffects, &SceneObject::isActive), piecesLeft) << dummy->hp();
    }
}

TEST_F(DamageTest, AHeroIsShownWhereAHitCameFrom) {
    SpawnHero();
    const auto marker = hero->GetInChildren<HurtDirectionMarker>();
    const Vec3 centre = hero->position();
    struct Case {
        const char* name;
        Damage damage;
        std::optional<Vec3> direction;
    };
    // The last field breaks the hero's defence, so each case costs exactly 1. In the second case
    // the height of the landing point drops out and plain left remains. In the third the point
    // gives no direction, so the marker stays hidden.
    const Case cases[] = {
        {"from the attacker, wherever the shot landed", {1, centre + kRight, dummy, true}, kForward},
        {"from where a blast with no attacker landed", {1, centre + kLeft * 3.f + kUp, {}, true}, kLeft},
        {"no side for a hit at the hero's centre", {1, centre, {}, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        hero->CancelHurt();
        hero->ApplyDamage(c.damage);
        Step();
        EXPECT_EQ(marker->isShowing(), c.direction.has_value()) << c.name;
        if (c.direction) EXPECT_LT(Length(marker->direction() - *c.direction), 1e-3f) << c.name;
        RunFor(std::chrono::duration<double>(marker->showDuration + 0.1));
        EXPECT_FALSE(marker->isShowing()) << c.name;
    }
    EXPECT_EQ(hero->hp(), hero->hpMax - 3);

    hero->CancelHurt();
    hero->ApplyDamage({1, centre, dummy, true});
    dummy->object().SetPosition(centre + kRight * 4.f);
    Step();
    EXPECT_LT(Length(marker->direction() - kRight), 1e-3f) << "it turns after an attacker that moves";
}

TEST_F(DamageTest, AHeroShowsTheHealthThatItLostTogether) {
    SpawnHero();
    const auto number = hero->GetInChildren<HurtNumber>();
    // Both hits break the defence and land while the number is still up, so it adds them: 2 + 1 =
    // 3.
    hero->ApplyDamage({2, hero->position(), dummy, true});
    Step();
    hero->CancelHurt();
    hero->ApplyDamage({1, hero->position(), dummy, true});
    Step();
    EXPECT_EQ(number->shownLoss(), 3);
    EXPECT_EQ(number->label->text(), "-3");

    RunFor(std::chrono::duration<double>(number->showDuration + 0.1));
    hero->SetHp(hero->hpMax);
    Step();
    EXPECT_FALSE(number->isShowing()) << "a heal shows nothing";
    hero->CancelHurt();
    hero->ApplyDamage({1, hero->position(), dummy, true});
    Step();
    EXPECT_EQ(number->label->text(), "-1") << "a loss after the last has faded counts alone";
}

TEST_F(DamageTest, AWeaponAimsAtTheNearestThatItCanSeeAndHit) {
    SpawnHero();
    const auto detector = hero->GetInChildren<PlayerWeaponTargetDetector>();
    // Three nearer dummies each fail for a different reason: this one is on the far side of the
    // hero from the chosen one, the next is behind the wall, and the last refuses hits.
    PlaceDummy({0, 0, -2});
    PlaceDummy({3, 0, 0});
    PlaceBlock({1.5f, 0, -1}, {2, 2, 1}, WALL);
    PlaceDummy({-2, 0, 1})->Get<IHitable>()->SetCanHit(false);
    EXPECT_EQ(detector->FindNearestTarget(), &dummy->object());

    // About 3.2 units off against 5, so it wins. The earlier three are missing from the detected
    // targets too, not merely passed over.
    const Ref<Entity> beside = PlaceDummy({-3, 0, -1});
    EXPECT_EQ(detector->FindNearestTarget(), &beside->object());
    EXPECT_EQ(detector->detectedTargets().size(), 2u);
}

TEST_F(DamageTest, AWeaponAimsAtAFoeBeforeANearerThing) {
    SpawnHero();
    const auto detector = hero->GetInChildren<PlayerWeaponTargetDetector>();
    const Ref<Entity> barrel = PlaceDummy({0, 0, 1.2f});
    barrel->entityTag = EntityTag::Untagged;
    dummy->entityTag = EntityTag::Untagged;
    EXPECT_EQ(detector->FindNearestTarget(), &barrel->object()) << "with no foe about, the nearest thing";

    dummy->entityTag = EntityTag::Enemy;
    const Ref<Entity> friendly = PlaceDummy({1, 0, 1.5f});
    friendly->entityTag = EntityTag::Player;
    EXPECT_EQ(detector->FindNearestTarget(), &dummy->object()) << "a foe five units off, past a thing and a friend";
    // Tags affect the choice and not the detection: the barrel and the friend are still among the
    // three.
    EXPECT_EQ(detector->detectedTargets().size(), 3u);

    const Ref<Entity> nearFoe = PlaceDummy({2, 0, 2});
    EXPECT_EQ(detector->FindNearestTarget(), &nearFoe->object()) << "the nearest of the foes";
}

}  // namespace
}  // namespace kova
