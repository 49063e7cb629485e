/*
 * Paints the motifs into one atlas from distance formulas and lets effects stamp them. A motif's
 * number fixes its cell, both when it is painted and when `MotifUv` looks it up, so the enum's
 * order and the grid must agree. `MotifBrush` chooses between a textured material and this atlas.
 */
#include "engine/render/effects/Motif.h"

#include "engine/core/AppState.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace kova {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 4;
constexpr int kRows = 2;
/// Clear pixels round each motif, so that small ones don't pick up their neighbours.
constexpr int kMargin = 4;
constexpr float kEdge = 0.035f;

// Distances are negative inside a shape. Coverage is 0 at the edge and reaches 1 at `softness`
// within it; halfway there it is 0.5.
float Inside(float distance, float softness = kEdge) { return SmoothStep(0, 1, -distance / softness); }

float CloudDistance(Vec2 point) {
    float distance = Length(point) - 0.62f;
    for (int lobe = 0; lobe < 6; ++lobe) {
        const float angle = Radians(60.f * lobe + 15);
        const float radius = lobe % 2 ? 0.36f : 0.44f;
        distance = std::min(distance, Distance(point, Vec2(std::cos(angle), std::sin(angle)) * 0.55f) - radius);
    }
    return distance;
}

/// `point` runs from -1 to 1 across the motif.
float Coverage(Motif motif, Vec2 point) {
    const float radius = Length(point);
    const float glow = std::pow(Clamp01(1 - radius * radius), 3.f) * (1 - 0.45f * Clamp01(radius));
    const Vec2 folded = glm::abs(point);
    switch (motif) {
        case Motif::Glow: return glow;
        case Motif::Disc: return Inside(radius - 1);
        case Motif::Ring:
            // The bright band lies between radii 0.88 and 1, and a weaker glow grows towards it
            // from 0.55.
            return Inside(radius - 1) * std::max(Inside(0.88f - radius), 0.4f * Inside(0.55f - radius, 0.4f));
        case Motif::Star:
            return std::max(Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 1.02f, 0.08f), glow * 0.3f);
        case Motif::Streak: return Inside(radius - 1, 0.6f);
        case Motif::Cloud: return Inside(CloudDistance(point), 0.12f);
        // A core reaching 0.8 each way, widened by 0.2, gives a square with rounded corners that
        // ends at 1.
        case Motif::Square: return Inside(Length(glm::max(folded - 0.8f, 0.f)) - 0.2f);
        case Motif::Shadow: return Inside(radius - 1, 0.4f);
    }
    return 0;
}

Surface PaintMotifs() {
    Bitmap atlas = Bitmap::Filled(kColumns * kCell, kRows * kCell);
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            // Pixel (300, 130) lies in column 2 of row 1, so its number is 1 * 4 + 2 = 6,
            // `Square`.
            const Motif motif = Motif(y / kCell * kColumns + x / kCell);
            const Vec2 point = (Vec2(x % kCell, y % kCell) - (kCell - 1) / 2.f) / (kCell / 2.f - kMargin);
            atlas.at(x, y) = Color32::From(kWhite.WithAlpha(Coverage(motif, point)));
        }
    }
    const auto texture = MakeAsset<Texture>(std::move(atlas));
    texture->hasMipmaps = true;
    return {.shading = Shading::Unlit, .blending = Blending::Alpha, .texture = texture, .isTwoSided = true};
}

AppState<Surface> motifSurface{PaintMotifs};

}  // namespace

KOVA_ENUM(Motif, Glow, Disc, Ring, Star, Streak, Cloud, Square, Shadow);

static Rect MotifUv(Motif motif) {
    const Vec2 atlas(kColumns * kCell, kRows * kCell);
    // The margin is left out, so `Square` starts at pixel (260, 132) and is 120 pixels wide.
    const Vec2 corner = (Vec2(int(motif) % kColumns, int(motif) / kColumns) * float(kCell) + float(kMargin)) / atlas;
    const Vec2 size = float(kCell - 2 * kMargin) / atlas;
    return {corner.x, corner.y, size.x, size.y};
}

// The atlas surface knows nothing of the material, so its colour travels in `tint` and its
// additive blending in `leastAdditive`. `surface` is a reference, so the material must outlive the
// brush.
MotifBrush::MotifBrush(const Surface& material, Motif motif)
    : surface(material.texture ? material : *motifSurface),
      uv(material.texture ? Rect{0, 0, 1, 1} : MotifUv(motif)),
      tint(material.texture ? kWhite : material.color),
      leastAdditive(material.blending == Blending::Additive ? 1 : 0) {}

void MotifBrush::Stamp(DrawList& list, Vec3 centre, Vec3 right, Vec3 up, Color color, float additive) const {
    list.AddQuad(surface, centre, right, up, uv, color * tint, std::max(additive, leastAdditive));
}

}  // namespace kova
