/*
 * Requests a path from the seeker, takes it over when the completion event arrives, and steps
 * through its points as the target mover comes near them. The seeker is listened to only while the
 * component is active.
 */
#include "game/enemies/core/AstarPathMover.h"

#include "engine/navigation/Seeker.h"

namespace kova {

KOVA_TYPE(AstarPathMover, Component) {
    KOVA_FIELDS(seeker, targetMover, ignoreWaypointPosiitionY, pickNextWaypointDistance);
}

void AstarPathMover::OnFirstFrame() {
    if (!targetMover) targetMover = object();
}

void AstarPathMover::OnActivated() {
    if (seeker) seeker->PathCompletedEvent.Subscribe(this, &AstarPathMover::OnPathCompleted);
}

void AstarPathMover::OnDeactivated() {
    if (seeker) seeker->PathCompletedEvent.Unsubscribe(this, &AstarPathMover::OnPathCompleted);
}

void AstarPathMover::SeekPath(Vec3 start, Vec3 end) {
    seeker->RequestPath(start, end);
    reachedPathEnd = false;
}

void AstarPathMover::OnPathCompleted(const NavigationPath& path) {
    // A failed search leaves the old points and the index as they were.
    if (path.hasError()) return;

    currentPath_ = path.points;
    currentWaypointIndex_ = 0;
    reachedPathEnd = false;
}

void AstarPathMover::CancelCurrentPath() {
    // The index can stay, since it is read only while there is a path and a new path resets it.
    currentPath_.clear();
    reachedPathEnd = false;
}

void AstarPathMover::UpdateMover() {
    if (!HasPath()) return;

    Vec3 offset = GetCurrentWaypoint() - targetMover->position();
    if (ignoreWaypointPosiitionY) offset.y = 0;
    if (LengthSquared(offset) >= pickNextWaypointDistance * pickNextWaypointDistance) return;

    // One point at most is passed per call. At the last one the index stays, so that point remains
    // the current waypoint.
    if (currentWaypointIndex_ + 1 < currentPath_.size()) {
        ++currentWaypointIndex_;
    } else {
        reachedPathEnd = true;
    }
}

KOVA_TYPE(NavigationAreaTag, Component) { KOVA_FIELDS(areaIndex); }

}  // namespace kova
