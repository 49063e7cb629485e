#include <unordered_set>

#include "engine/render/effects/ParticleSystem.h"
#include "support/Digest.h"
#include "support/EngineTest.h"
#include "support/game/Volley.h"

namespace kova {
namespace {

/// A volley as `ShotsScaling` fires it, the gun refilled every frame. What the volley leaves after some seconds, every
/// shot where it flies and every particle system of their hits and fizzles with its particles, is folded into digests
/// that were taken before the engine's layout of shots, effects and particles last changed: such a change must leave
/// every shot, hit and particle where it was. A change to the rounds' or the effects' content moves them too, and then
/// they are taken anew.
class VolleyTest : public EngineTest {
protected:
    struct Outcome {
        std::uint64_t shots;
        std::uint64_t particles;
        int hits;
        int particleCount;
    };

    Outcome Fire(int rounds, int frames) {
        Volley volley(rounds);
        // A pooled round is fired many times over: each instance is heard once.
        int hits = 0;
        std::unordered_set<const Projectile*> heard;
        volley.gun->ProjectileSpawnedEvent.Subscribe([&](Projectile& shot) {
            if (heard.insert(&shot).second) shot.HitTargetEvent.Subscribe([&](Entity&) { ++hits; });
        });
        for (int frame = 0; frame < frames; ++frame) {
            volley.Refill();
            Step();
        }

        Digest shots;
        for (const Ref<Projectile>& shot : Scenes::FindAll<Projectile>()) shots.Add(shot->position());
        Digest particles;
        int particleCount = 0;
        for (const Ref<ParticleSystem>& system : Scenes::FindAll<ParticleSystem>()) {
            const Bounds bounds = system->bounds();
            particles.Add(std::uint64_t(system->particleCount()) << 1 | system->isPlaying());
            particles.Add(bounds.center);
            particles.Add(bounds.size);
            particleCount += system->particleCount();
        }
        return {shots.value(), particles.value(), hits, particleCount};
    }
};

TEST_F(VolleyTest, ShotsHitsAndParticlesStayWhereTheyWere) {
    struct Case {
        int rounds;
        Outcome expected;
    };
    const Case cases[] = {
        {200, {0x481ee346bdb6f0d9, 0xf3757b3b059151e1, 1165, 865}},
        {1600, {0x73ccbaf47854d0af, 0xf84702871ed672e8, 9510, 7845}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        const Outcome outcome = Fire(c.rounds, 300);
        EXPECT_EQ(outcome.shots, c.expected.shots);
        EXPECT_EQ(outcome.particles, c.expected.particles);
        EXPECT_EQ(outcome.hits, c.expected.hits);
        EXPECT_EQ(outcome.particleCount, c.expected.particleCount);
        Reboot();
    }
}

}  // namespace
}  // namespace kova
