/*
 * Steers walking enemies and carries out the steps their states share: returning to a post,
 * patrolling, checking an alert or a noise, and chasing. A step asks the path mover or the patrol
 * route for a point, then turns the enemy, sets its speed cap and adds to its velocity.
 * UpdateLocomotion applies that cap afterwards, so it has to run after the state's update in the
 * same frame. The step objects keep their own clocks and flags between frames, so their Begin must
 * run before their updates.
 */
#include "game/enemies/core/WalkingEnemy.h"

#include "engine/core/Random.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/AlertAnimatorController.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/core/GuardEnemy.h"
#include "game/enemies/core/Waypoints.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(WalkingEnemy, GenericEnemy) {
    KOVA_FIELDS(patrolMover, pathfinderMover, shouldStayGrounded, velocityFollowTarget, accel, drag, walkAccel,
                walkSpeed, runAccel, runSpeed, seekPathInterval, shouldUpdateWhenHurt, shouldStopSeekingForAWhile);
}

bool WalkingEnemy::hasPatrolRoute() const { return patrolMover && patrolMover->path; }

// While this is false a hurt, immobilized or paused enemy makes no decisions; shouldUpdateWhenHurt
// lifts only the first of these bars.
bool WalkingEnemy::mayThink() const {
    return (shouldUpdateWhenHurt || !isHurt()) && !isImmobilize() && IsLevelBeingPlayed();
}

// The turn comes first because forward() is read after it. With velocityFollowTarget the push goes
// level and straight at the target, whichever way the enemy faces.
void WalkingEnemy::UpdateVelocityTowards(Vec3 targetPosition, float acceleration, float speed) {
    TurnTowards(targetPosition);
    Accelerate(velocityFollowTarget ? Normalized(PlanarOffsetTo(targetPosition)) : forward(), acceleration, speed);
}

// Only records the cap; the velocity may exceed it until UpdateLocomotion clamps it. With
// walkAccel 20 and frames of a 60th of a second, each call adds about 0.33, so a walk from rest
// reaches walkSpeed 5 in some 15 frames. The accel field is overwritten with whatever was last
// used.
void WalkingEnemy::Accelerate(Vec3 direction, float acceleration, float speed) {
    movementSpeed = speed;
    accel = acceleration;
    SetVelocity(velocity() + direction * accel * GameTime::deltaTime());
}

// Stops dead. Setting movementSpeed alone to 0 leaves the velocity for UpdateLocomotion to brake
// with drag.
void WalkingEnemy::Halt() {
    movementSpeed = 0;
    SetVelocity(kZero);
}

// movementSpeed outlives the frame, so a state that stops steering must set it to 0 or the enemy
// coasts on under the old cap. In the air the cap is dropped, which means braking instead of
// clamping.
void WalkingEnemy::UpdateLocomotion() {
    if (isAirborne()) movementSpeed = 0;
    movementSpeed > 0 ? SetVelocity(ClampLength(velocity(), movementSpeed)) : Brake(drag);
    UpdateMovement();
}

void WalkingEnemy::SeekPathTo(Vec3 destination) { pathfinderMover->SeekPath(position(), destination); }

// The mover is stepped before its end flag is read, so the answer holds for this frame. An empty
// result means either no path or its end; callers tell the two apart with HasPath().
std::optional<Vec3> WalkingEnemy::AdvanceOnPath() {
    pathfinderMover->UpdateMover();
    if (!pathfinderMover->HasPath() || pathfinderMover->reachedPathEnd) return std::nullopt;
    return pathfinderMover->GetCurrentWaypoint();
}

void WalkingEnemy::OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) {
    if (isHurt() || entity.invisible()) return;

    // The base runs first, and currentTarget is tested only afterwards, so a target that it sets
    // is kept and not announced a second time here.
    GenericEnemy::OnCollidedWithEntity(entity, contactPoint);
    if (currentTarget || !Ref(entity).As<PlayerEntity>()) return;

    // Set before the call, since handlers of OnTargetDetected read currentTarget.
    currentTarget = entity;
    OnTargetDetected();
}

// Keeps a copy of the post, against which FollowMovedPost later measures. The flag is cleared
// before TestArrival, which can only raise it; an enemy already at its post seeks no path.
void ReturnToPost::Begin(WalkingEnemy& walker, float arrivedDistance) {
    idlePosition_ = walker.startPosition;
    idleRotation_ = walker.startRotation;
    reachedIdlePosition_ = false;
    if (!TestArrival(walker, arrivedDistance)) walker.SeekPathTo(idlePosition_);
}

// Measures from the copied post, not from last frame's, so a slow drift adds up until it counts.
// With an arrivedDistance of 1, a shift of 0.8 is ignored and one of 1.5 sets out again. A change
// of height or rotation alone goes unnoticed.
void ReturnToPost::FollowMovedPost(WalkingEnemy& walker, float arrivedDistance) {
    if (Length(Flat(walker.startPosition - idlePosition_)) < arrivedDistance) return;

    // Clears the tween, or TakeUpRotation would not start a new one at the new post.
    End();
    Begin(walker, arrivedDistance);
}

bool ReturnToPost::TestArrival(const WalkingEnemy& walker, float arrivedDistance) {
    // The flag is never lowered here, so an enemy pushed off its post afterwards still counts as
    // arrived until the next Begin.
    if (walker.IsNearerThan(arrivedDistance, idlePosition_)) reachedIdlePosition_ = true;
    return reachedIdlePosition_;
}

void ReturnToPost::TakeUpRotation(WalkingEnemy& walker, float duration) {
    // The stored tween doubles as the mark that the turn was made; even a finished one blocks
    // another until End.
    if (!idleRotationTween_) idleRotationTween_ = Tween::Rotate(walker.object(), idleRotation_, duration);
}

void ReturnToPost::End() {
    if (idleRotationTween_) idleRotationTween_->Kill();
    idleRotationTween_.reset();
}

// Needs a route with at least one point, because the waypoint is used without a test. The path
// finder covers the way there, and the route takes over within kReachedNearestWaypointDistance.
void PatrolRound::Begin(WalkingEnemy& walker) {
    walker.patrolMover->SetNearestWaypointAsCurrent();
    nearestWaypoint_ = walker.patrolMover->GetCurrentWaypoint();
    reachedNearestWaypoint_ = walker.IsNearerThan(kReachedNearestWaypointDistance, nearestWaypoint_->position());
    if (!reachedNearestWaypoint_) walker.SeekPathTo(nearestWaypoint_->position());
}

void PatrolRound::Update(WalkingEnemy& walker, AtRouteEnd atRouteEnd) {
    // In the air the route isn't stepped either, so a wait at a point doesn't run on.
    if (walker.isAirborne()) return;

    WaypointMover& route = *walker.patrolMover;
    AstarPathMover& approach = *walker.pathfinderMover;
    route.UpdatMover();
    // Latches, so leaving the first point for the next doesn't bring the approach back. The radius
    // of 1 is wider than the route's default pick distance of 0.2, so the last stretch is walked
    // straight at the point.
    if (walker.IsNearerThan(kReachedNearestWaypointDistance, nearestWaypoint_->position())) {
        reachedNearestWaypoint_ = true;
    }
    if (!reachedNearestWaypoint_) approach.UpdateMover();

    // Lost means still on the approach with no path to follow. The enemy stands, but the test is
    // made anew each frame, so it sets off once a path is there. At the end of a route that
    // doesn't loop, WalkOn keeps making for the last point where Stand halts.
    const bool isLost = !reachedNearestWaypoint_ && !approach.HasPath();
    if (isLost || route.isIdle || (route.reachedEnd && atRouteEnd == AtRouteEnd::Stand)) return walker.Halt();

    walker.WalkTowards(reachedNearestWaypoint_ ? route.GetCurrentWaypoint()->position()
                                               : approach.GetCurrentWaypoint());
}

// Brakes through the cap and counts the frame. The clock isn't cleared on success, so it goes on
// answering true until Reset.
bool Loitering::HasOutlasted(float patience, WalkingEnemy& walker) {
    walker.movementSpeed = 0;
    elapsedIdleTime_ += GameTime::deltaTime();
    return elapsedIdleTime_ > patience;
}

void AlertWalk::Begin(WalkingEnemy& walker) {
    walker.movementSpeed = 0;
    isPathToInspectPositionStarted_ = false;
    loitering_.Reset();
}

bool AlertWalk::WalkTo(Vec3 inspectPosition, WalkingEnemy& walker, float patience) {
    // Only the first call after Begin seeks a path; a different inspectPosition later has no
    // effect on the walk until Begin runs again.
    if (!std::exchange(isPathToInspectPositionStarted_, true)) walker.SeekPathTo(inspectPosition);
    // Tested before advancing, so that an empty waypoint below can be taken for the path's end.
    // The patience clock doesn't run here.
    if (!walker.pathfinderMover->HasPath()) return false;

    const auto waypoint = walker.AdvanceOnPath();
    if (!waypoint) return loitering_.HasOutlasted(patience, walker);

    // Patience counts one unbroken stand, so any step along the path starts it over.
    loitering_.Reset();
    walker.TurnTowards(*waypoint);
    walker.Accelerate(walker.forward(), walker.walkAccel, walker.walkSpeed);
    return false;
}

bool AlertWalk::StareAt(Vec3 inspectPosition, WalkingEnemy& walker, float patience) {
    walker.TurnTowards(inspectPosition);
    return loitering_.HasOutlasted(patience, walker);
}

// The guard's inspectPosition must hold a value. point_ is set first because HasArrived measures
// to it; a guard already close enough skips both suspicion and walk and goes straight to looking
// round.
void InspectWalk::Begin(GuardEnemy& guard) {
    point_ = *guard.inspectPosition;
    elapsedSuspectIdleTime_ = elapsedInspectMovementTime_ = elapsedInspectIdleTime_ = 0;
    reachedInspectionPosition_ = HasArrived(guard);
    guard.StopVelocity();
    guard.SeekPathTo(point_);
    guard.ToggleAlertIcon(true);
    if (const auto animator = guard.alertAnimator()) animator->ToggleAlertState(true);
}

bool InspectWalk::HasArrived(const GuardEnemy& guard) const {
    return guard.IsNearerThan(guard.inspectPositionArrivedDistance, point_);
}

// Runs one stage a frame: look round if arrived, else stay suspicious, else walk. The finished
// look is noticed at the start of the next frame: with a duration of 0.5 and frames of 0.25, two
// frames count and the third returns true.
bool InspectWalk::Update(GuardEnemy& guard, float deltaTime) {
    if (reachedInspectionPosition_ && elapsedInspectIdleTime_ >= guard.inspectObservationDuration) return true;

    if (reachedInspectionPosition_) {
        elapsedInspectIdleTime_ += deltaTime;
        guard.TurnTowards(point_);
    } else if (elapsedSuspectIdleTime_ < guard.inspectSuspicionDuration) {
        elapsedSuspectIdleTime_ += deltaTime;
        guard.TurnTowards(point_);
    } else {
        return Approach(guard, deltaTime);
    }
    return false;
}

bool InspectWalk::Approach(GuardEnemy& guard, float deltaTime) {
    AstarPathMover& path = *guard.pathfinderMover;
    if (!path.HasPath()) return true;

    // Arrival is tested before the step, so the guard stops without another push. It returns false
    // because the look round has yet to begin, in the next Update.
    reachedInspectionPosition_ = HasArrived(guard);
    if (reachedInspectionPosition_) {
        guard.StopVelocity();
        return false;
    }

    path.UpdateMover();
    guard.WalkTowards(path.GetCurrentWaypoint());
    elapsedInspectMovementTime_ += deltaTime;
    return elapsedInspectMovementTime_ > guard.inspectMovementDurationMax;
}

void InspectWalk::End(GuardEnemy& guard) {
    guard.CancelInspect();
    if (const auto animator = guard.alertAnimator()) animator->readyToResetAlertLevel = true;
}

void AlertWalk::Follow(Vec3 inspectPosition, GuardEnemy& guard) {
    const float patience = guard.seekTargetLostIdleDuration;
    const bool isOver = guard.shouldMoveToInspectPositionOnAlert ? WalkTo(inspectPosition, guard, patience)
                                                                 : StareAt(inspectPosition, guard, patience);
    if (isOver) guard.GiveUp();
}

// With lastSeekPathTime_ at -1 and the default interval of 0.5, the first TakeTurnToRepath is due
// at once, even at time 0. The pause and stuck clocks are left alone; ResetPause and
// StartStuckWatch clear those.
void Pursuit::Begin() {
    lastSeekPathTime_ = -1;
    elapsedTargetLostTime_ = 0;
    seekLastTargetPosition_ = false;
    loitering.Reset();
}

// Doesn't test the request itself; the caller does. With frames of 0.15, the first leaves the
// clock at 0.15 and the second takes it to 0.3, past 0.2, which clears the request so the break
// isn't repeated.
bool Pursuit::HasPausedEnough(WalkingEnemy& walker) {
    walker.movementSpeed = 0;
    elapsedTimeWhenStopSeeking_ += GameTime::deltaTime();
    if (elapsedTimeWhenStopSeeking_ <= kStopSeekingTimeToExit) return false;

    ResetPause();
    walker.shouldStopSeekingForAWhile = false;
    return true;
}

void Pursuit::NoteOutOfSight(WalkingEnemy& walker, float patience) {
    elapsedTargetLostTime_ += GameTime::deltaTime();
    if (elapsedTargetLostTime_ > patience) walker.LostCurrentTarget();
}

std::optional<Vec3> Pursuit::TakeLastLead(const WalkingEnemy& walker) {
    // The lead is tested before the exchange, so a call without one doesn't use up the single
    // turn.
    if (!walker.lastTargetPosition || std::exchange(seekLastTargetPosition_, true)) return std::nullopt;
    return walker.lastTargetPosition;
}

bool Pursuit::IsTrailCold(const WalkingEnemy& walker) {
    return !walker.lastTargetPosition || !walker.pathfinderMover->HasPath();
}

// A true answer spends the turn, so the caller should seek its path then.
bool Pursuit::TakeTurnToRepath(const WalkingEnemy& walker) {
    if (Time::now() - lastSeekPathTime_ <= walker.seekPathInterval) return false;

    lastSeekPathTime_ = Time::now();
    return true;
}

bool Pursuit::RunToPathEnd(WalkingEnemy& walker) {
    const auto waypoint = walker.AdvanceOnPath();
    // False covers both running and having no path; only a path walked to its end gives true.
    if (!waypoint) return walker.pathfinderMover->HasPath();

    loitering.Reset();
    walker.RunTowards(*waypoint);
    return false;
}

// Each axis is drawn by itself, so points fall in a square around the given one, at its height.
Vec3 Pursuit::ScatterAround(const GuardEnemy& guard, Vec3 point) {
    const float x = Random::Range(-1.f, 1.f);
    const float z = Random::Range(-1.f, 1.f);
    return point + Vec3{x, 0, z} * guard.seekPositionRandomOffset;
}

void Pursuit::StandAndWatch(GuardEnemy& guard) {
    if (!guard.currentTarget) return Loiter(guard);

    guard.TurnTowards(guard.currentTarget->position());
    guard.movementSpeed = 0;
    // Keeps patience full while there is a target, so loitering counts from the moment it is lost.
    loitering.Reset();
}

void Pursuit::Loiter(GuardEnemy& guard) {
    if (loitering.HasOutlasted(guard.seekTargetLostIdleDuration, guard)) guard.GiveUp();
}

void Pursuit::StartStuckWatch(const WalkingEnemy& walker) {
    elapsedStuckTime_ = 0;
    previousPosition_ = walker.position();
}

// Compares with the last frame's position, so pacing to and fro counts as moving. With a minStep
// of 0.05, a frame of a 30th of a second must cover 0.1. One frame of enough movement sets the
// clock back to 0.
void Pursuit::GiveUpIfStuck(GuardEnemy& guard, float minStep, float patience) {
    // A longer frame stands for several sixtieths, and a chaser gets that much further in it.
    const bool isStuck = Distance(guard.position(), previousPosition_) < minStep * GameTime::tunedFrames();
    elapsedStuckTime_ = isStuck ? elapsedStuckTime_ + GameTime::deltaTime() : 0;
    previousPosition_ = guard.position();
    if (elapsedStuckTime_ > patience) guard.GiveUp();
}

}  // namespace kova
