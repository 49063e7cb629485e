#include "engine/render/effects/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/effects/Motif.h"

namespace kova {

KOVA_TYPE(RibbonRenderer, Renderer) {
    KOVA_FIELDS(startWidth, endWidth, startColor, endColor, additive, core, liesFlat);
}

KOVA_TYPE(LineRenderer, RibbonRenderer) { KOVA_FIELDS(points, isInWorldSpace, isClosed); }

KOVA_TYPE(TrailRenderer, RibbonRenderer) {
    KOVA_FIELDS(lifetime, spacing, isEmitting);
    KOVA_METHODS(Clear);
}

std::span<const RibbonRenderer::Knot> RibbonRenderer::knots() const {
    static AppState<std::vector<Knot>> scratch;
    scratch->clear();
    ListKnots(*scratch);
    return *scratch;
}

Bounds RibbonRenderer::bounds() const {
    const std::span<const Knot> all = knots();
    Bounds bounds{all.empty() ? position() : all.front().position};
    for (const Knot& knot : all) bounds.Include(knot.position);
    bounds.size += std::max(startWidth, endWidth);
    return bounds;
}

void RibbonRenderer::Draw(DrawList& list) const {
    const std::span<const Knot> all = knots();
    if (all.size() < 2) return;
    DrawBand(list, all, 1, 0);
    if (core > 0) DrawBand(list, all, core, 0.85f);
}

void RibbonRenderer::DrawBand(DrawList& list, std::span<const Knot> knots, float widthScale, float whiteness) const {
    const MotifBrush brush(shownMaterial(), Motif::Streak);
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < knots.size(); ++i) {
        const auto& [at, share] = knots[i];
        const Vec3 along = Normalized(at - knots[i == 0 ? 0 : i - 1].position) +
                           Normalized(knots[std::min<std::size_t>(i + 1, knots.size() - 1)].position - at);
        const Vec3 facing = liesFlat ? kUp : list.viewpoint().position - at;
        const Vec3 side = Normalized(Cross(along, facing)) * Lerp(startWidth, endWidth, share) * widthScale / 2.f;

        const Color tinted = Lerp(startColor, endColor, share) * brush.tint;
        const Color32 color = Color32::From(Lerp(tinted, kWhite.WithAlpha(tinted.a), whiteness));
        const std::uint8_t adds = Color32::ToByte(std::max(additive, brush.leastAdditive));
        const float u = shownMaterial().texture ? share : brush.uv.center().x;
        vertices.push_back({at - side, {u, brush.uv.min().y}, color, adds});
        vertices.push_back({at + side, {u, brush.uv.max().y}, color, adds});
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i - 1, 2 * i, 2 * i + 1});
    }
    list.AddTriangles(brush.surface, vertices, indices);
}

void LineRenderer::ListKnots(std::vector<Knot>& knots) const {
    float length = 0;
    for (std::size_t i = 0; i < points.size() + (isClosed && !points.empty()); ++i) {
        const Vec3 point = points[i % points.size()];
        const Vec3 at = isInWorldSpace ? point : object().PointToWorld(point);
        if (i > 0) length += Distance(knots.back().position, at);
        knots.push_back({at, length});
    }
    for (Knot& knot : knots) knot.share = InverseLerp(0, length, knot.share);
}

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::OnDeactivated() {
    RibbonRenderer::OnDeactivated();
    Clear();
}

void TrailRenderer::Animate() {
    std::erase_if(samples_, [&](const Sample& sample) { return Time::now() - sample.time > lifetime; });
    if (isEmitting && (samples_.empty() || Distance(samples_.back().position, position()) >= spacing)) {
        samples_.push_back({position(), Time::now()});
    }
}

void TrailRenderer::ListKnots(std::vector<Knot>& knots) const {
    if (isEmitting && !samples_.empty() && samples_.back().position != position()) knots.push_back({position(), 0});
    for (const Sample& sample : samples_ | std::views::reverse) {
        knots.push_back({sample.position, InverseLerp(0, lifetime, float(Time::now() - sample.time))});
    }
}

}  // namespace kova
