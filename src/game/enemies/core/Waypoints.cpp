/*
 * Picks the point of a path to make for next, with waits, turns and ends, and slides simple
 * objects along it. A path gathers its points and their tags at creation; a mover holds an index
 * into them and moves on once its object is close enough and has waited its time. The index and
 * the wait drawn for it belong together, so each change of point is followed by a new draw. The
 * mover only advances when its user steps it.
 */
#include "game/enemies/core/Waypoints.h"

#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(WaypointTag, Component) { KOVA_FIELDS(stayDuration); }

KOVA_TYPE(WaypointPath, Component) { KOVA_FIELDS(closed); }

void WaypointPath::OnCreate() {
    points = object().children();
    // Tags go in by the same index as the points, with an empty entry where there is none, since
    // SetCurrentIdleDuration looks them up by the point's index.
    for (const Ref<SceneObject>& point : points) waypointTags.push_back(point->Get<WaypointTag>());
}

KOVA_TYPE(WaypointMover, Component) {
    KOVA_FIELDS(path, ignoreWaypointPosiitionY, pickNextWaypointDistance, idleDuration, randomIdleDuration,
                idleDurationRange, loop, directionSign, randomDirectionSign);
    KOVA_METHODS(ChangePath, SetNearestWaypointAsCurrent, SetIdleDuration, SetRandomIdleDurationMin,
                 SetRandomIdleDurationMax, SetRandomIdleDuration, SetLoop, SetDirectionSign, FlipDirectionSign);
}

void WaypointMover::OnFirstFrame() {
    if (path) SetNearestWaypointAsCurrent();
}

// Each pass deals with one point, so points within reach that need no wait are skipped in a single
// frame. Without a path or points the loop doesn't run and nothing changes.
void WaypointMover::UpdatMover() {
    // Once round at most, for a path whose points are all within reach.
    for (int passed = 0; passed < pointCount(); ++passed) {
        isIdle = false;
        // KeepsWaiting is asked only within reach of the point, so the wait starts on arrival, not
        // on departure from the last one.
        if (!IsAtCurrentWaypoint() || KeepsWaiting()) return;

        currentWaypointIndex += directionSign;
        loop ? TurnAtEnds() : StopAtEnds();
        SetCurrentIdleDuration();
        if (!loop && reachedEnd) return;
    }
}

bool WaypointMover::IsAtCurrentWaypoint() const {
    const Vec3 offset = GetCurrentWaypoint()->position() - position();
    return Length(ignoreWaypointPosiitionY ? Flat(offset) : offset) <= pickNextWaypointDistance;
}

// A new random direction is drawn only after a real wait; points without one are passed with the
// direction unchanged.
bool WaypointMover::KeepsWaiting() {
    if (currentIdleDuration_ <= 0) return false;

    elapsedIdleTime_ += Time::delta();
    isIdle = elapsedIdleTime_ < currentIdleDuration_;
    if (isIdle) return true;

    elapsedIdleTime_ = 0;
    RefreshDirectionSign();
    return false;
}

// Past the end of a closed path of four points, index 4 becomes 0, and -1 becomes 3. On an open
// one, 4 becomes 2 and -1 becomes 1, with the direction reversed, as the end point itself was just
// visited. The clamp keeps a path of a single point at 0.
void WaypointMover::TurnAtEnds() {
    if (IsValidIndex(currentWaypointIndex)) return;

    const int last = pointCount() - 1;
    const bool isBeforeFirst = currentWaypointIndex < 0;
    if (path->closed) {
        currentWaypointIndex = isBeforeFirst ? last : 0;
    } else {
        currentWaypointIndex = Clamp(isBeforeFirst ? 1 : last - 1, 0, last);
        FlipDirectionSign();
    }
}

// The index is pulled back to the end point, so the mover steps over the edge again on later
// calls; comparing with the old flag keeps the event to once. It is raised after the clamp, so
// listeners find a valid index.
void WaypointMover::StopAtEnds() {
    const bool hadReachedEnd = std::exchange(reachedEnd, !IsValidIndex(currentWaypointIndex));
    currentWaypointIndex = Clamp(currentWaypointIndex, 0, pointCount() - 1);
    if (reachedEnd && !hadReachedEnd) OnReachedEnd();
}

// The same path again changes nothing, so the current point and wait are kept. With an empty one
// no point is chosen, and GetCurrentWaypoint gives null.
void WaypointMover::ChangePath(Ref<WaypointPath> newPath) {
    if (newPath == path) return;
    path = newPath;
    SetNearestWaypointAsCurrent();
}

Ref<SceneObject> WaypointMover::GetCurrentWaypoint() const {
    return IsValidIndex(currentWaypointIndex) ? path->points[currentWaypointIndex] : nullptr;
}

Ref<SceneObject> WaypointMover::GetNearestWaypoint() const {
    if (pointCount() == 0) return nullptr;
    // Squared distance gives the same order without a root. Height counts here even with
    // ignoreWaypointPosiitionY, and the first of equally near points wins.
    const auto distance = [&](const Ref<SceneObject>& point) { return LengthSquared(point->position() - position()); };
    return std::ranges::min(path->points, {}, distance);
}

void WaypointMover::SetCurrentWaypoint(int index) {
    if (!IsValidIndex(index)) return;

    elapsedIdleTime_ = 0;
    // Set before the wait is drawn, which depends on the tag at this index.
    currentWaypointIndex = index;
    SetCurrentIdleDuration();
    RefreshDirectionSign();
}

void WaypointMover::SetCurrentWaypoint(const Ref<SceneObject>& point) {
    // A point not on the path gives an index equal to the point count, which the other overload
    // ignores. That also covers the null from an empty path.
    if (path) SetCurrentWaypoint(int(std::ranges::find(path->points, point) - path->points.begin()));
}

// A tag adds to the base wait and doesn't replace it: idleDuration 1 with a stay of 2 waits 3.
void WaypointMover::SetCurrentIdleDuration() {
    currentIdleDuration_ = randomIdleDuration ? idleDurationRange.GetRandomValue() : idleDuration;
    if (!IsValidIndex(currentWaypointIndex)) return;
    if (const auto tag = path->waypointTags.at(currentWaypointIndex)) currentIdleDuration_ += tag->stayDuration;
}

void WaypointMover::RefreshDirectionSign() {
    if (randomDirectionSign) directionSign = Random::Value() > 0.5f ? 1 : -1;
}

// This and the two setters below also choose between fixed and random waits. The wait already
// drawn for the current point stands; the change shows at the next draw.
void WaypointMover::SetIdleDuration(float duration) {
    idleDuration = duration;
    randomIdleDuration = false;
}

void WaypointMover::SetRandomIdleDurationMin(float duration) {
    idleDurationRange.min = duration;
    randomIdleDuration = true;
}

void WaypointMover::SetRandomIdleDurationMax(float duration) {
    idleDurationRange.max = duration;
    randomIdleDuration = true;
}

KOVA_TYPE(SimpleWaypointTransformMover, Component) { KOVA_FIELDS(waypointMover, speed); }

void SimpleWaypointTransformMover::Tick() {
    waypointMover->UpdatMover();
    const Ref<SceneObject> point = waypointMover->GetCurrentWaypoint();
    if (!point) return;

    // Still within reach after the step means the mover is waiting here or has nowhere further to
    // go, so an endless step puts the object exactly on the point. Otherwise it moves by speed, at
    // most as far as the point.
    const bool isThere = Distance(position(), point->position()) <= waypointMover->pickNextWaypointDistance;
    object().SetPosition(
        MoveTowards(position(), point->position(), isThere ? kInfinity : speed * GameTime::deltaTime()));
}

}  // namespace kova
