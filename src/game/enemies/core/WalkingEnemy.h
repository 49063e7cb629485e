#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class AstarPathMover;
class GuardEnemy;
class WaypointMover;

/// An enemy that keeps a post or a patrol, and finds its way to trouble. Its states steer by setting a speed and adding
/// to its velocity; the steps at the end of this file are the parts of those states that all families share.
class WalkingEnemy : public GenericEnemy {
public:
    static void Describe(TypeBuilder<WalkingEnemy>& type);

    Ref<WaypointMover> patrolMover;  ///< Without one that has a path, it guards its start position.
    Ref<AstarPathMover> pathfinderMover;
    bool shouldStayGrounded = true;
    bool velocityFollowTarget = false;  ///< Accelerates straight at its goal, not the way it faces.
    float accel = 10;
    float drag = 10;
    float walkAccel = 20;
    float walkSpeed = 5;
    float runAccel = 40;
    float runSpeed = 10;
    float seekPathInterval = 0.5f;
    bool shouldUpdateWhenHurt = false;
    bool shouldStopSeekingForAWhile = false;  ///< Makes it break off its present or next pursuit.

    float movementSpeed = 0;  ///< The speed cap; at 0 it brakes.

    bool isAirborne() const { return shouldStayGrounded && !isGrounded(); }
    bool hasPatrolRoute() const;

    void TurnTowards(Vec3 point) { LookAt(point, true); }
    void UpdateVelocityTowards(Vec3 targetPosition, float acceleration, float speed);
    void WalkTowards(Vec3 point) { UpdateVelocityTowards(point, walkAccel, walkSpeed); }
    void RunTowards(Vec3 point) { UpdateVelocityTowards(point, runAccel, runSpeed); }
    void Accelerate(Vec3 direction, float acceleration, float speed);
    void Halt();

    void SeekPathTo(Vec3 destination);
    /// Moves along its path, and gives the point to make for; none without a path or at its end.
    std::optional<Vec3> AdvanceOnPath();

protected:
    void OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) override;

    bool mayThink() const;
    void UpdateLocomotion();
};

/// The way back to the start position, and the turn to the start rotation there.
class ReturnToPost {
public:
    Vec3 idlePosition() const { return idlePosition_; }
    bool reachedIdlePosition() const { return reachedIdlePosition_; }

    void Begin(WalkingEnemy& walker, float arrivedDistance);
    /// Sets out anew when the start position has moved, as a helper's does with its owner.
    void FollowMovedPost(WalkingEnemy& walker, float arrivedDistance);
    bool TestArrival(const WalkingEnemy& walker, float arrivedDistance);  ///< Once true, it stays so.
    void TakeUpRotation(WalkingEnemy& walker, float duration);            ///< Once a visit.
    void End();

private:
    Vec3 idlePosition_;
    Quat idleRotation_;
    bool reachedIdlePosition_ = false;
    std::optional<Tween> idleRotationTween_;
};

/// The way to the nearest point of the patrol route, and the rounds from there.
class PatrolRound {
public:
    enum class AtRouteEnd { Stand, WalkOn };

    void Begin(WalkingEnemy& walker);
    void Update(WalkingEnemy& walker, AtRouteEnd atRouteEnd);

private:
    static constexpr float kReachedNearestWaypointDistance = 1;

    Ref<SceneObject> nearestWaypoint_;
    bool reachedNearestWaypoint_ = false;
};

/// Standing about with nothing to go on, until patience runs out.
class Loitering {
public:
    void Reset() { elapsedIdleTime_ = 0; }
    bool HasOutlasted(float patience, WalkingEnemy& walker);  ///< Stands for one more frame.

private:
    float elapsedIdleTime_ = 0;
};

/// The wary walk to where a target gave itself away.
class AlertWalk {
public:
    void Begin(WalkingEnemy& walker);
    /// Each says whether it has waited there for longer than `patience`. Without a path it waits for ever.
    bool WalkTo(Vec3 inspectPosition, WalkingEnemy& walker, float patience);
    bool StareAt(Vec3 inspectPosition, WalkingEnemy& walker, float patience);
    /// A guard's frame of it, walking or staring as it is set to; gives up once its patience runs out there.
    void Follow(Vec3 inspectPosition, GuardEnemy& guard);

private:
    bool isPathToInspectPositionStarted_ = false;
    Loitering loitering_;
};

/// The look into a noise: a moment's suspicion facing the point, the walk there, and a look round on arrival.
class InspectWalk {
public:
    /// Sets out for the guard's inspect position, which the caller has found clear.
    void Begin(GuardEnemy& guard);
    /// One frame; says whether the inspection is over: looked round long enough, no path, or walked too long.
    bool Update(GuardEnemy& guard, float deltaTime);
    /// Forgets the point, and lets the alert bearing fall back in its own time.
    static void End(GuardEnemy& guard);

private:
    bool HasArrived(const GuardEnemy& guard) const;
    bool Approach(GuardEnemy& guard, float deltaTime);

    Vec3 point_;
    float elapsedSuspectIdleTime_ = 0;
    float elapsedInspectMovementTime_ = 0;
    float elapsedInspectIdleTime_ = 0;
    bool reachedInspectionPosition_ = false;
};

/// The chase after a target, and after its last known position.
class Pursuit {
public:
    Loitering loitering;

    void Begin();
    void ResetPause() { elapsedTimeWhenStopSeeking_ = 0; }

    /// Stands for one more frame of a requested break, and says whether that is over.
    bool HasPausedEnough(WalkingEnemy& walker);

    void NoteSighting() { elapsedTargetLostTime_ = 0; }
    void NoteOutOfSight(WalkingEnemy& walker, float patience);  ///< Drops the target when that runs out.

    /// Without a target: the last known position, given only once.
    std::optional<Vec3> TakeLastLead(const WalkingEnemy& walker);
    /// With no lead to take: whether there is no path left over from the last one either.
    static bool IsTrailCold(const WalkingEnemy& walker);

    bool TakeTurnToRepath(const WalkingEnemy& walker);  ///< True at most once every `seekPathInterval`.
    /// Runs one frame along the path, and says whether it stands at its end instead.
    bool RunToPathEnd(WalkingEnemy& walker);

    /// The point give or take the guard's scatter, drawn anew each call.
    static Vec3 ScatterAround(const GuardEnemy& guard, Vec3 point);
    /// Stands facing the target; without one, loiters.
    void StandAndWatch(GuardEnemy& guard);
    /// One more frame with nothing to go on; gives up once the guard's patience runs out.
    void Loiter(GuardEnemy& guard);
    /// Counts from here the time spent moving less than a step a 60th of a second.
    void StartStuckWatch(const WalkingEnemy& walker);
    /// Gives up once it has moved less than `minStep` a 60th of a second, frame by frame, for longer than `patience`.
    void GiveUpIfStuck(GuardEnemy& guard, float minStep, float patience);

private:
    static constexpr float kStopSeekingTimeToExit = 0.2f;

    double lastSeekPathTime_ = -1;
    float elapsedTargetLostTime_ = 0;
    float elapsedTimeWhenStopSeeking_ = 0;
    bool seekLastTargetPosition_ = false;
    float elapsedStuckTime_ = 0;
    Vec3 previousPosition_;
};

}  // namespace kova
