/*
 * Draws an enemy's field of view as a flat fan that fades out once it has a target, is immobilized
 * or is not tagged as an enemy. Animate moves the opacity, and Draw casts one ray per spoke so
 * that obstacles cut the fan short. Range, angle and direction are read from the enemy at each
 * use, so no copy needs updating.
 */
#include "game/enemies/core/VisionCone.h"

#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {
namespace {

constexpr std::uint32_t kSpokes = 25;
constexpr float kRimWidth = 0.12f;

/// One band of the cone, from the enemy outwards.
struct Ring {
    float inset;  ///< From the far end of its spoke.
    float strength;
};
// Draw clamps the infinite inset to the enemy's position. For a reach of 5 the rings lie at 0,
// 4.85, 4.88 and 5.
constexpr Ring kRings[] = {{kInfinity, 1.3f}, {kRimWidth + 0.03f, 0.55f}, {kRimWidth, 2}, {0, 2}};
constexpr std::uint32_t kRingCount = std::size(kRings);

constexpr auto kIndices = [] {
    std::array<std::uint32_t, (kSpokes - 1) * (kRingCount - 1) * 6> indices{};
    auto next = indices.begin();
    for (std::uint32_t corner = 0; corner < (kSpokes - 1) * kRingCount; ++corner) {
        // The last corner of a spoke has no outer neighbour; corner 3 would be joined to 4, the
        // next spoke's centre.
        if (corner % kRingCount == kRingCount - 1) continue;
        for (const std::uint32_t offset : {0u, 1u, kRingCount + 1, 0u, kRingCount + 1, kRingCount})
            *next++ = corner + offset;
    }
    return indices;
}();

}  // namespace

KOVA_TYPE(VisionCone, Renderer) { KOVA_FIELDS(enemy, calmColor, alarmedColor, fadeDuration); }

float VisionCone::range() const { return enemy->targetDetectionRangeTrigger->worldScale().x / 2; }

Bounds VisionCone::bounds() const { return {position(), Vec3(2 * range(), 0.1f, 2 * range())}; }

void VisionCone::Animate() {
    const bool isWatching = !enemy->currentTarget && enemy->entityTag == EntityTag::Enemy && !enemy->isImmobilize();
    opacity_ = MoveTowards(opacity_, isWatching ? 1 : 0, Time::delta() / fadeDuration);
}

float VisionCone::ReachAlong(Vec3 direction) const {
    const auto hit = Physics::CastRay(enemy->position(), direction, range(), enemy->obstacleLayers, Triggers::Ignore);
    return hit ? hit->distance : range();
}

void VisionCone::Draw(DrawList& list) const {
    if (opacity_ <= 0) return;

    // A target also starts the fade-out, so the alarmed colour shows only until the opacity runs
    // out.
    const Color color = enemy->currentTarget ? alarmedColor : calmColor;
    const Vec3 looking = Normalized(Flat(enemy->GetForwardDirection()));
    // The clamp keeps acos in its domain. A cosine of 0 gives 90 degrees to either side.
    const float halfAngle = Degrees(std::acos(Clamp(enemy->minVisionAngleDot, -1, 1)));

    std::array<FlatVertex, kSpokes * kRingCount> vertices;
    auto vertex = vertices.begin();
    for (std::uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
        const Vec3 direction = AngleAxis(Lerp(-halfAngle, halfAngle, float(spoke) / (kSpokes - 1)), kUp) * looking;
        const float reach = ReachAlong(direction);
        // Vertices go spoke by spoke, ring by ring, the order kIndices relies on.
        for (const Ring& ring : kRings) {
            *vertex++ = {.position = position() + direction * std::max(0.f, reach - ring.inset),
                         .color = Color32::From(color.WithAlpha(color.a * ring.strength * opacity_))};
        }
    }
    list.AddTriangles(Asset<Texture>(), vertices, kIndices);
}

}  // namespace kova
