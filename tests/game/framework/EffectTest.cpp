/*
 * Runs visual effects for set times and checks both their middle and their end state: flashes,
 * fades, material switches, scrambled text, dotted lines, trails and impact marks. Most tests
 * interrupt or repeat an effect, since the state to restore must survive that. The time windows
 * are tied to each effect's length, so a changed default duration can break a test whose logic is
 * still right. The glow test needs a hero and therefore uses its own fixture.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/framework/effects/GlowPlane.h"
#include "game/framework/effects/MaterialEffects.h"
#include "game/framework/effects/ParticleLine.h"
#include "game/framework/effects/RendererFlasher.h"
#include "game/framework/effects/RendererGroup.h"
#include "game/framework/effects/TextScrambler.h"
#include "game/framework/lifecycle/DetachTrail.h"
#include "game/framework/relays/CollisionImpactSpawner.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "support/EngineTest.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using EffectTest = EngineTest;

TEST_F(EffectTest, AFlashRisesAndAlwaysEndsDark) {
    const auto flasher = Place<RendererFlasher>();
    const auto renderer = Place<MeshRenderer>();
    // The null entry stands for an empty slot in the list, which a flash has to skip.
    flasher->renderers = {nullptr, renderer};
    const auto brightness = [&] { return renderer->material()->flashColor.a; };

    flasher->Flash();
    RunFor(0.12s);
    EXPECT_GT(brightness(), 0.9f);
    flasher->Flash();
    // A second flash during the first starts again from dark in the same call, so brightness is 0
    // before time moves on.
    EXPECT_EQ(brightness(), 0);
    RunFor(0.3s);
    EXPECT_EQ(brightness(), 0);

    flasher->Flash();
    RunFor(0.1s);
    flasher->CancelAndReset();
    EXPECT_EQ(brightness(), 0);
}

TEST_F(EffectTest, AGroupFadesPrivateCopiesAndSwitchesTheirQueue) {
    const auto group = Place<RendererGroup>();
    group->renderers = {Place<MeshRenderer>(), Place<MeshRenderer>()};
    group->sharedMaterials = {MakeAsset<Material>()};
    group->assignSharedMaterials = group->setTransparencyRendererQueue = true;
    group->transparentRenderQueue = 3100;

    group->FadeAlpha(0.25f);
    RunFor(0.6s);
    const Asset<Material> shown = group->renderers[0]->sharedMaterial();
    EXPECT_EQ(shown, group->renderers[1]->sharedMaterial());
    EXPECT_EQ(shown->color.a, 0.25f);
    EXPECT_EQ(shown->renderQueue, 3100);
    // Both renderers show one shared copy, and the fade changes only that copy; the material in
    // the group's list keeps its alpha of 1.
    EXPECT_EQ(group->sharedMaterials[0]->color.a, 1);

    // An alpha of 1.5 counts as opaque, so the queue goes from 3100 back to -1 on the same copy.
    group->SetAlpha(1.5f);
    EXPECT_EQ(shown->renderQueue, -1);
}

TEST_F(EffectTest, SwitchingAMaterialTwiceStillRestoresTheOriginal) {
    const auto switcher = Place<MaterialSwitcher>();
    switcher->targetRenderer = Place<MeshRenderer>();
    switcher->targetRenderer->material()->color = kBlack;
    switcher->targetMaterial = MakeAsset<Material>();

    switcher->SetSwitchMaterial(true);
    // The repeated call must not store the target material as the original, or switching back
    // would leave white instead of black.
    switcher->SetSwitchMaterial(true);
    EXPECT_EQ(switcher->targetRenderer->material()->color, kWhite);
    switcher->SetSwitchMaterial(false);
    EXPECT_EQ(switcher->targetRenderer->material()->color, kBlack);
}

TEST_F(EffectTest, AnInterruptedScrambleStillEndsInTheWholeText) {
    const auto label = Place<Label>();
    label->SetText("Mission complete");
    label->object().Add<TextScrambler>();
    RunFor(0.3s);
    EXPECT_NE(label->text(), "Mission complete");
    // Switching off in mid-scramble leaves garbled text in the label. The scrambler has to finish
    // with the text it started from, not with what the label shows when it comes back.
    label->object().SetActive(false);
    label->object().SetActive(true);
    RunFor(1.1s);
    EXPECT_EQ(label->text(), "Mission complete");
}

TEST_F(EffectTest, ADottedLineHasADotAtEachEndAndNoMoreThanItsResolution) {
    const auto line = Place<ParticleLine>();
    line->mainParticleSystem = Place<ParticleSystem>();
    // A length of 3 gives three gaps and so four dots; 0.1 still gets a dot at each end, and 500
    // stops at the limit of 50.
    for (const auto& [length, dots] : {std::pair(3.f, 4), {0.1f, 2}, {500.f, 50}}) {
        line->SetPoints1(std::vector{kZero, kRight * length});
        EXPECT_EQ(line->mainParticleSystem->particleCount(), dots);
    }
}

TEST_F(EffectTest, ADetachedTrailGoesHomeOnceFadedOrDiesAnOrphan) {
    const auto shot = SceneObject::Create("Shot");
    const auto trail = SceneObject::Create("Trail", shot)->Add<DetachTrail>();
    trail->emit = trail->object().Add<ParticleSystem>([](ParticleSystem& sparks) { sparks.burst = 5; });
    Step(2);
    trail->Detach();
    RunFor(0.2s);
    EXPECT_FALSE(trail->object().parent());
    RunFor(0.5s);
    EXPECT_EQ(trail->object().parent(), shot);

    trail->emit->Play();
    Step(2);
    trail->Detach();
    // With its parent gone the trail has no home to return to, so it must destroy itself; the
    // reference then tests false.
    shot->Destroy();
    RunFor(3s);
    EXPECT_FALSE(trail);
}

TEST_F(EffectTest, AStruckBodyLeavesOneMarkWhereItCrashes) {
    // The wall is 1 thick and centred at x = 3, so its near face lies at 3 - 0.5 = 2.5, where the
    // mark is expected, with its up axis along the face's normal.
    Place<BoxCollider>({3, 0, 0})->SetSize({1, 20, 20});
    const auto mark = SceneObject::Create("Mark");
    MakeTemplate(mark);
    const auto strike = [&](Vec3 velocity) {
        const Ref<SceneObject> crate = Place<BoxCollider>()->object();
        crate->Add<RigidBody>()->SetVelocity(velocity);
        const auto spawner = SceneObject::Create("Watcher", crate)->Add<CollisionImpactSpawner>();
        spawner->impactEffectTemplate = mark;
        spawner->Initialize(nullptr, crate);
        RunFor(3.1s);
        // Hit or no hit, the watch must end within the 3.1 seconds and take both the spawner and
        // the relay on the crate with it.
        EXPECT_FALSE(spawner || crate->Get<CollisionMessageRelay>());
    };

    // This crate moves away from the wall and leaves no mark. The lookup finds nothing although
    // the template exists, so a later match is a spawned copy.
    strike(kLeft);
    EXPECT_FALSE(Scenes::FindNamed("Mark"));
    strike(kRight * 8.f);
    EXPECT_NEAR(Scenes::FindNamed("Mark")->position().x, 2.5f, 0.2f);
    EXPECT_THAT(Scenes::FindNamed("Mark")->up(), IsNear(kLeft, 0.01f));
}

using GlowTest = HeroTest;

TEST_F(GlowTest, ABeaconShrinksAndDimsAsTheHeroComesClose) {
    SpawnHero();
    const auto beacon = Place<MeshRenderer>(hero->position() + kRight * 4.f);
    beacon->object().Add<GlowPlane>();
    const auto glow = [&] { return beacon->material()->GetColor("_TintColor").r; };
    Step(3);
    EXPECT_THAT(beacon->object().localScale(), IsNear(kOne));
    EXPECT_NEAR(glow(), 0.4f, 0.01f);

    // On top of the hero the beacon reaches its lower limits, a scale of 0.2 and a tint of 0.2,
    // where four units away it had 1 and 0.4.
    beacon->object().SetPosition(hero->position());
    Step();
    EXPECT_THAT(beacon->object().localScale(), IsNear(kOne * 0.2f));
    EXPECT_NEAR(glow(), 0.2f, 0.01f);
}

}  // namespace
}  // namespace kova
