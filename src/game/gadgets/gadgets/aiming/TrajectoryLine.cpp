/*
 * Lays a limited set of dots along a path and slides them towards their successors, so that the
 * path seems to flow. `SetPoints` stores the resting places, and the late tick interpolates from
 * those, so the movement gathers no drift. A separate component bends a line renderer into an arc
 * between two objects.
 */
#include "game/gadgets/gadgets/aiming/TrajectoryLine.h"

#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Templates.h"

namespace kova {

KOVA_TYPE(TrajectoryLine, Component) { KOVA_FIELDS(lineDotTemplate, resolution, particleInterval, dotsAdvanceSpeed); }

void TrajectoryLine::Initialize() {
    for (const Ref<SceneObject>& dot : dots_) dot->Destroy();
    dots_.clear();
    for (int i = 0; i < resolution; ++i) {
        dots_.push_back(Instantiate(lineDotTemplate, {.parent = object()}));
        dots_.back()->SetActive(false);
    }
    // Kept as long as `dots_`, because both are read with the same index.
    dotPositions_.assign(dots_.size(), kZero);
}

void TrajectoryLine::SetPoints(const std::vector<Vec3>& points) {
    if (dots_.empty()) Initialize();

    int placed = 0;
    for (std::size_t end = 1; end < points.size(); ++end) {
        const Vec3 start = points[end - 1];
        // A segment 3.4 long with an interval of 1 gets 3 dots, about 1.13 apart. The segment's
        // end is left to the next one, so corners are not doubled.
        const int count = std::max(1, RoundToInt(Distance(start, points[end]) / particleInterval));
        for (int i = 0; i < count; ++i) SetParticle(placed++, Lerp(start, points[end], float(i) / count));
    }
    if (placed > 0) SetParticle(placed++, points.back());

    // `placed` also counts dots that did not fit: 40 placed with 30 in stock leaves 30 active.
    activeDotsCount_ = std::min(placed, int(dots_.size()));
    for (const Ref<SceneObject>& spare : std::span(dots_).subspan(activeDotsCount_)) spare->SetActive(false);
}

void TrajectoryLine::SetParticle(int index, Vec3 position) {
    if (index < 0 || index >= std::ssize(dots_)) return;
    dots_[index]->SetActive(true);
    dots_[index]->SetPosition(position);
    dotPositions_[index] = position;
}

void TrajectoryLine::AdvanceDots() {
    if (activeDotsCount_ == 0) return;
    // At a share of 1 a dot would sit on its successor's resting place, so the jump back to 0 does
    // not show.
    dotsAdvanceTime_ = Repeat(dotsAdvanceTime_ + dotsAdvanceSpeed * Time::delta(), 1);
    for (int i = 0; i + 1 < activeDotsCount_; ++i) {
        dots_[i]->SetPosition(Lerp(dotPositions_[i], dotPositions_[i + 1], dotsAdvanceTime_));
    }
}

KOVA_TYPE(TrajectoryArcLineController, Component) {
    KOVA_FIELDS(line, startPoint, endPoint, arcCenterOffset, pointCount);
}

void TrajectoryArcLineController::OnFirstFrame() { line->isInWorldSpace = true; }

void TrajectoryArcLineController::Tick() {
    if (!startPoint || !endPoint) return;

    const Vec3 center = Lerp(startPoint->position(), endPoint->position(), 0.5f) + kUp * arcCenterOffset;
    line->points.resize(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        // Dividing by one less than the count lands the last point exactly on the end: 19/19 for
        // 20 points.
        const float share = float(i) / (pointCount - 1);
        line->points[i] = center + Slerp(startPoint->position() - center, endPoint->position() - center, share);
    }
}

}  // namespace kova
