/*
 * Places effects in a test scene, runs the simulated clock forward and compares what the effects
 * show: particle counts, pooled copies waiting, trail bounds and shadow vertices. Settings are
 * given in the function passed to Place or Add, and each test then moves on by Step or RunFor. The
 * times around a check are picked so that a right and a wrong lifetime give different counts. The
 * pooling tests build an inactive original, make it a template, activate it and only then create
 * its pool.
 */
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, StoppingFlipsTheFlagAtOnceAndLetsParticlesLiveOn) {
    const auto flame = Place<ParticleSystem>({}, [](ParticleSystem& system) {
        system.loops = true;
        system.rate = 40;
        system.lifetime = {1, 1};
    });
    // Drawing from a copy shows the next number without moving the shared stream on. The later
    // comparison holds only if the running system took no number from that stream.
    const std::uint64_t nextRandom = RandomStream(Random::stream()).NextBits();
    RunFor(0.5s);
    // 40 a second for half a second makes 20, and with a life of one second none has died yet.
    EXPECT_NEAR(flame->particleCount(), 20, 1);
    EXPECT_EQ(Random::stream().NextBits(), nextRandom);

    flame->Stop();
    EXPECT_FALSE(flame->isPlaying());
    RunFor(0.4s);
    // The oldest are now about 0.9 s old and still alive, so stopping has removed none.
    EXPECT_NEAR(flame->particleCount(), 20, 1);
    RunFor(0.7s);
    // At 1.6 s even the last one, made just before the stop at 0.5 s, has outlived its second.
    EXPECT_EQ(flame->particleCount(), 0);
}

TEST_F(EffectsTest, APausedSystemMovesOnlyByHand) {
    const auto sparks = Place<ParticleSystem>({}, [](ParticleSystem& system) { system.burst = 5; });
    Time::SetScale(0);
    RunFor(1s);
    // The burst comes out although time stands still.
    EXPECT_EQ(sparks->particleCount(), 5);
    sparks->Advance(1);
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(EffectsTest, AnEffectReturnsToItsPoolAfterItsLastChildAndPlaysAgain) {
    const auto original = SceneObject::Create("Boom");
    original->SetActive(false);
    original->Add<ParticleSystem>()->recyclesWhenDone = true;
    SceneObject::Create("Smoke", original)->Add<ParticleSystem>([](ParticleSystem& smoke) {
        smoke.delay = 0.5f;
        smoke.burst = 3;
    });
    MakeTemplate(original);
    original->SetActive(true);
    Pool::Create(original);

    for (int use = 0; use < 2; ++use) {
        const auto boom = Pool::Spawn(original);
        RunFor(0.8s);
        EXPECT_EQ(boom->FindChild("Smoke")->Get<ParticleSystem>()->particleCount(), 3);
        // The smoke starts at 0.5 s, so at 0.8 s its burst is out and by 1.2 s it has ended. A
        // count of 1 after the second use too means that the waiting copy was taken again, not
        // joined by another.
        RunFor(0.4s);
        EXPECT_EQ(Pool::CountWaiting(original), 1);
    }
}

TEST_F(EffectsTest, AnEffectIsDoneOnceWhatKeptItBurningLeavesIt) {
    // Its long smoke keeps it going, until the smoke is switched off or taken out of it while still burning.
    const std::vector<std::function<void(SceneObject&)>> leavings = {
        [](SceneObject& smoke) { smoke.SetActive(false); },
        [](SceneObject& smoke) { smoke.SetParent(nullptr); },
    };
    for (std::size_t leaving = 0; leaving < leavings.size(); ++leaving) {
        const auto original = SceneObject::Create("Boom");
        original->SetActive(false);
        original->Add<ParticleSystem>()->recyclesWhenDone = true;
        const auto puff = SceneObject::Create("Puff", original);
        // Two levels below the root, so the root has to wait for more than its direct children.
        // With a life of 5 s it still burns when the first second is over.
        SceneObject::Create("Smoke", puff)->Add<ParticleSystem>([](ParticleSystem& smoke) {
            smoke.burst = 3;
            smoke.lifetime = {5, 5};
        });
        SceneObject::Create("Flash", original)->Add<ParticleSystem>([](ParticleSystem& flash) { flash.burst = 1; });
        MakeTemplate(original);
        original->SetActive(true);
        Pool::Create(original);

        const auto boom = Pool::Spawn(original);
        const Ref<SceneObject> smoke = boom->FindChild("Puff")->FindChild("Smoke");
        RunFor(1s);
        EXPECT_EQ(Pool::CountWaiting(original), 0) << leaving;
        leavings[leaving](*smoke);
        RunFor(0.1s);
        EXPECT_EQ(Pool::CountWaiting(original), 1) << leaving;
        EXPECT_FALSE(boom->isActive()) << leaving;
    }
}

TEST_F(EffectsTest, ASystemInTheRoomOfADestroyedOneIsAnimatedOnceAFrame) {
    // The new one most likely takes the memory of the old; had the renderers' pass kept the old one's entry, it
    // would animate the new one twice a frame, and its particles would age twice as fast.
    const auto burst = [](ParticleSystem& system) {
        system.burst = 5;
        system.lifetime = {1, 1};
    };
    Place<ParticleSystem>({}, burst)->object().Destroy();
    // Destroying takes effect during a frame, so one must pass before the new system is placed.
    Step();
    const auto sparks = Place<ParticleSystem>({}, burst);
    RunFor(0.7s);
    // At 0.7 s they are alive; aged twice a frame they would count as 1.4 s old and be gone.
    EXPECT_EQ(sparks->particleCount(), 5);
    RunFor(0.5s);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(EffectsTest, ATrailCoversOnlyTheLastOfTheWay) {
    const auto trail = Place<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of a sixth of a unit end at x = 10. A tail near 7 means that about the last
        // 18 moves are covered.
        trail->object().Move(kRight * 10.f / 60.f);
        Step();
    }
    EXPECT_NEAR(trail->bounds().min().x, 7, 0.25f);
    RunFor(0.5s);
    // Standing still, the tail has caught up with the object.
    EXPECT_NEAR(trail->bounds().min().x, 10, 0.25f);
}

TEST_F(EffectsTest, AShadowFallsOnTheGroundAndNotIntoAPit) {
    Place<BoxCollider>({0, -0.5f, 0});
    const auto shadow = Place<BlobShadow>({0, 3, 0});
    const auto drawn = [&] {
        DrawList list;
        shadow->Draw(list);
        return list.merged().vertices;
    };
    // Stops the test here if nothing was drawn, as the next check reads the first vertex.
    ASSERT_EQ(drawn().size(), 4);
    EXPECT_NEAR(drawn()[0].position.y, 0, 0.05f);

    shadow->object().Move({5, 0, 0});
    // Five units aside there is no collider below, so no quad is drawn at all.
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace kova
