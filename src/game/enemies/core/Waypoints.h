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

/// A route through its object's children, as they stand at its creation.
class WaypointPath : public Component {
public:
    static void Describe(TypeBuilder<WaypointPath>& type);

    bool closed = true;  ///< The last point leads back to the first.

    std::vector<Ref<SceneObject>> points;
    std::vector<Ref<WaypointTag>> waypointTags;  ///< One for each point; none where it has no tag.

protected:
    void OnCreate() override;
};

/// Says which point of a path its object should make for. Whoever moves the object steps it once a frame.
class WaypointMover : public Component {
public:
    static void Describe(TypeBuilder<WaypointMover>& type);

    Event<> ReachedEndEvent;  ///< Once, when a walk that doesn't loop runs off either end.

    Ref<WaypointPath> path;
    bool ignoreWaypointPosiitionY = false;
    float pickNextWaypointDistance = 0.2f;
    float idleDuration = 0;           ///< At each point.
    bool randomIdleDuration = false;  ///< Draws it from the range instead.
    FloatRange idleDurationRange;
    bool loop = true;  ///< Round a closed path, or to and fro on an open one.
    int directionSign = 1;
    bool randomDirectionSign = false;

    int currentWaypointIndex = 0;
    bool isIdle = false;
    bool reachedEnd = false;

    void UpdatMover();
    void ChangePath(Ref<WaypointPath> newPath);

    Ref<SceneObject> GetCurrentWaypoint() const;
    Ref<SceneObject> GetNearestWaypoint() const;
    void SetCurrentWaypoint(int index);
    void SetCurrentWaypoint(const Ref<SceneObject>& point);
    void SetNearestWaypointAsCurrent() { SetCurrentWaypoint(GetNearestWaypoint()); }
    void SetCurrentIdleDuration();
    void RefreshDirectionSign();

    void SetIdleDuration(float duration);
    void SetRandomIdleDurationMin(float duration);
    void SetRandomIdleDurationMax(float duration);
    void SetRandomIdleDuration(bool isRandom) { randomIdleDuration = isRandom; }
    void SetLoop(bool shouldLoop) { loop = shouldLoop; }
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
    void OnReachedEnd() { ReachedEndEvent(); }

    float currentIdleDuration_ = 0;
    float elapsedIdleTime_ = 0;
};

/// Slides its object along a path.
class SimpleWaypointTransformMover : public Component {
public:
    static void Describe(TypeBuilder<SimpleWaypointTransformMover>& type);

    Ref<WaypointMover> waypointMover;
    float speed = 5;

protected:
    void Tick() override;
};

}  // namespace kova
