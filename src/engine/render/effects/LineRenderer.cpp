/*
 * Turns a list of knots into a band of triangles. The base class asks its subclass for the knots
 * through `ListKnots`, then measures or draws them, with `share` choosing the width and colour at
 * each one. A line lists its points by the distance covered. A trail samples its object's position
 * in `Animate` and lists the samples by age, newest first.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/core/Prefetch.h"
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

// One vector serves all ribbons, and clearing it keeps its capacity, so listing knots seldom
// allocates.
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
    // This adds half the greater width on each side, since the knots lie along the band's middle.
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
        // Summing the directions of the two adjoining segments makes the band bend evenly at a
        // knot. At either end the knot stands in for its missing neighbour, which keeps the index
        // in range.
        const Vec3 along = Normalized(at - knots[i == 0 ? 0 : i - 1].position) +
                           Normalized(knots[std::min<std::size_t>(i + 1, knots.size() - 1)].position - at);
        const Vec3 facing = liesFlat ? kUp : list.viewpoint().position - at;
        const Vec3 side = Normalized(Cross(along, facing)) * Lerp(startWidth, endWidth, share) * widthScale / 2.f;

        const Color tinted = Lerp(startColor, endColor, share) * brush.tint;
        const Color32 color = Color32::From(Lerp(tinted, kWhite.WithAlpha(tinted.a), whiteness));
        const std::uint8_t adds = Color32::ToByte(std::max(additive, brush.leastAdditive));
        // A motif is sampled along the middle of its cell, so only its soft edges across the band
        // show.
        const float u = shownMaterial().texture ? share : brush.uv.center().x;
        vertices.push_back({at - side, {u, brush.uv.min().y}, color, adds});
        vertices.push_back({at + side, {u, brush.uv.max().y}, color, adds});
        // Each knot adds two vertices, so the second one joins up with triangles 0, 2, 1 and 1, 2,
        // 3.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i - 1, 2 * i, 2 * i + 1});
    }
    list.AddTriangles(brush.surface, vertices, indices);
}

void LineRenderer::ListKnots(std::vector<Knot>& knots) const {
    float length = 0;
    // A closed line takes one more step, and the modulo brings it back to the first point. The
    // check for emptiness prevents a modulo by zero.
    for (std::size_t i = 0; i < points.size() + (isClosed && !points.empty()); ++i) {
        const Vec3 point = points[i % points.size()];
        const Vec3 at = isInWorldSpace ? point : object().PointToWorld(point);
        if (i > 0) length += Distance(knots.back().position, at);
        knots.push_back({at, length});
    }
    // Until here `share` holds the distance from the start, as the total wasn't known. Distances
    // 0, 1 and 4 become 0, 0.25 and 1.
    for (Knot& knot : knots) knot.share = InverseLerp(0, length, knot.share);
}

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::Clear() {
    points_.clear();
    times_.clear();
    oldest_ = 0;
}

Bounds TrailRenderer::bounds() const {
    // The same box that the knots give, in the same order, without working out how far along each one lies.
    const Vec3 here = position();
    const float width = std::max(startWidth, endWidth);
    if (sampleCount() == 0) return {here, Vec3(width)};
    // This condition must match the one in `ListKnots`, or the box and the drawn band would
    // differ.
    const bool leadsFromHere = isEmitting && points_.back() != here;
    Bounds bounds{leadsFromHere ? here : points_.back()};
    if (leadsFromHere) bounds.Include(here);
    for (std::size_t i = points_.size(); i-- > oldest_;) bounds.Include(points_[i]);
    bounds.size += width;
    return bounds;
}

// Forgetting the samples prevents a band from the old place to the new one when the object comes
// back elsewhere.
void TrailRenderer::OnDeactivated() {
    RibbonRenderer::OnDeactivated();
    Clear();
}

void TrailRenderer::Animate() {
    // Times only grow from the oldest to the newest, so those that have gone are the first ones.
    const double now = Time::now();
    while (oldest_ < times_.size() && now - times_[oldest_] > lifetime) ++oldest_;
    // This must come before the next line: it leaves `points_` empty whenever no sample is live,
    // and the test for zero samples then keeps `back()` from being called on an empty vector.
    if (oldest_ == times_.size()) Clear();
    if (isEmitting && (sampleCount() == 0 || Distance(points_.back(), position()) >= spacing)) Note(position(), now);
}

void TrailRenderer::FetchAhead() const {
    RibbonRenderer::FetchAhead();
    if (sampleCount() == 0) return;
    Prefetch(&points_[oldest_], sampleCount() * sizeof(Vec3));
    // One time is enough, as `Animate` reads from the oldest and stops at the first that is still
    // young.
    Prefetch(&times_[oldest_], sizeof(double));
}

void TrailRenderer::Note(Vec3 position, double time) {
    // Expired samples are erased only when the next push would have to grow the vector. With room
    // for 8 and `oldest_` at 5, the 3 live ones move to the front and the push reuses the room.
    // Both vectors lose the same count, so their indices still agree.
    if (oldest_ > 0 && points_.size() == points_.capacity()) {
        points_.erase(points_.begin(), points_.begin() + std::ptrdiff_t(oldest_));
        times_.erase(times_.begin(), times_.begin() + std::ptrdiff_t(oldest_));
        oldest_ = 0;
    }
    points_.push_back(position);
    times_.push_back(time);
}

void TrailRenderer::ListKnots(std::vector<Knot>& knots) const {
    // The object may have moved by less than `spacing` since the last sample; this extra knot
    // closes that gap.
    if (isEmitting && sampleCount() > 0 && points_.back() != position()) knots.push_back({position(), 0});
    for (std::size_t i = points_.size(); i-- > oldest_;) {
        knots.push_back({points_[i], InverseLerp(0, lifetime, float(Time::now() - times_[i]))});
    }
}

}  // namespace kova
