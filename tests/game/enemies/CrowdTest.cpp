#include "engine/core/Random.h"
#include "support/Digest.h"
#include "support/EngineTest.h"
#include "support/game/EnemyCrowd.h"

namespace kova {
namespace {

/// The crowd of `Enemies60` after ten seconds of its fight: where every enemy and the hero are, which way each faces,
/// how it moves, its health and its state, and where the game's random numbers have got to. The digest was taken
/// before the enemies' frame was last made lighter: such a change must leave every decision, move and draw as it was.
/// A change to what the enemies do moves them too, and then it is taken anew.
TEST_F(EngineTest, EnemyCrowdFightsAsItDid) {
    EnemyCrowd crowd(60);
    for (int frame = 0; frame < 600; ++frame) crowd.RunFrame();

    Digest digest;
    const auto add = [&](const Entity& entity) {
        digest.Add(entity.position());
        digest.Add(entity.forward());
        digest.Add(entity.velocity());
        digest.Add(std::uint64_t(entity.hp()));
        digest.Add(std::uint64_t(entity.isGrounded()) | std::uint64_t(entity.isHurt()) << 1 |
                   std::uint64_t(entity.isDestroyed()) << 2 | std::uint64_t(entity.object().isActiveInScene()) << 3);
    };
    add(*crowd.hero);
    int alert = 0;
    for (const Ref<GenericEnemy>& enemy : crowd.enemies) {
        add(*enemy);
        digest.Add(std::uint64_t(enemy->currentTarget == crowd.hero));
        alert += enemy->currentTarget == crowd.hero;
    }
    digest.Add(Random::stream().NextBits());

    // Three have blown themselves up and come back, and 59 are after the hero at the end.
    EXPECT_EQ(crowd.sentOut, 63);
    EXPECT_EQ(alert, 59);
    EXPECT_EQ(digest.value(), 0x3f631a222def8e17u)
        << std::hex << digest.value() << std::dec << " after " << crowd.sentOut << " sent out";
}

}  // namespace
}  // namespace kova
