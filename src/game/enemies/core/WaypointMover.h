#pragma once

#include "engine/scene/Component.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

/// Lengthens the wait at one point of a path.
class WaypointTag : public Component {
public:
    static void Describe(TypeBuilder<WaypointTag>& type);

    FloatRange stayDuration;
};

/// A route whose points are its object's children, as they were at creation.
class WaypointPath : public Component {
public:
    static void Describe(TypeBuilder<WaypointPath>& type);

    bool closed = true;
    std::vector<Ref<SceneObject>> points;
    std::vector<Ref<WaypointTag>> waypointTags;  ///< One for each point; none where it has no tag.

protected:
    void OnCreate() override;
};

/// Says which point of a path its object should make for next. It moves nothing itself.
class WaypointMover : public Component {
public:
    static void Describe(TypeBuilder<WaypointMover>& type);

    Event<> ReachedEndEvent;

    Ref<WaypointPath> path;
    bool ignoreWaypointPosiitionY = false;
    float pickNextWaypointDistance = 0.2f;
    float idleDuration = 0;
    bool randomIdleDuration = false;
    FloatRange idleDurationRange;
    bool loop = true;  ///< Round a closed path, and back and forth along an open one.
    int directionSign = 1;
    bool randomDirectionSign = false;

    int currentWaypointIndex = 0;
    bool isIdle = false;  ///< Waiting at a point.
    bool reachedEnd = false;

    void UpdatMover();  ///< Its user calls this once a frame.

    Ref<SceneObject> GetCurrentWaypoint() const;
    Ref<SceneObject> GetNearestWaypoint() const;
    void SetCurrentWaypoint(int index);  ///< Ignored when out of range.
    void SetCurrentWaypoint(const Ref<SceneObject>& point);
    void SetNearestWaypointAsCurrent() { SetCurrentWaypoint(GetNearestWaypoint()); }
    void ChangePath(Ref<WaypointPath> newPath);
    void SetCurrentIdleDuration();
    void RefreshDirectionSign();
    void OnReachedEnd() { ReachedEndEvent(); }

    void SetIdleDuration(float duration);
    void SetRandomIdleDurationMin(float duration);
    void SetRandomIdleDurationMax(float duration);
    void SetRandomIdleDuration(bool isRandom) { randomIdleDuration = isRandom; }
    void SetLoop(bool loops) { loop = loops; }
    void SetDirectionSign(int sign) { directionSign = sign; }
    void FlipDirectionSign() { directionSign = -directionSign; }

protected:
    void OnFirstFrame() override;

private:
    int pointCount() const { return path ? int(path->points.size()) : 0; }
    bool IsValidIndex(int index) const { return index >= 0 && index < pointCount(); }
    bool IsAtCurrentWaypoint() const;
    bool KeepsWaiting();
    void TurnAtEnds();
    void StopAtEnds();

    float currentIdleDuration_ = 0;
    float elapsedIdleTime_ = 0;
};

/// Slides its object along a waypoint mover's path.
class SimpleWaypointTransformMover : public Component {
public:
    static void Describe(TypeBuilder<SimpleWaypointTransformMover>& type);

    Ref<WaypointMover> waypointMover;
    float speed = 5;

private:
    void Tick() override;
};

}  // namespace kova
