#pragma once

#include "game/enemies/mercenary/EnemyCodeMercenary.h"

namespace kova {

/// Chooses between the patrol and the post.
class EnemyCodeMercenaryState_Standby : public AIState<EnemyCodeMercenary> {
public:
    void update(float deltaTime) override;
};

class EnemyCodeMercenaryState_Idle : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override { post_.End(); }

private:
    ReturnToPost post_;
};

class EnemyCodeMercenaryState_Patrol : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override { round_.Update(*context, PatrolRound::AtRouteEnd::Stand); }

private:
    PatrolRound round_;
};

/// It knows of a target, and goes to get a look at it. Whoever sends it here sets the point, and begins it again.
class EnemyCodeMercenaryState_Alert : public AIState<EnemyCodeMercenary> {
public:
    Vec3 inspectPosition;

    void begin() override;
    void update(float deltaTime) override;

private:
    AlertWalk walk_;
};

/// It has heard something: it looks, walks over, and looks some more.
class EnemyCodeMercenaryState_Inspect : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void Approach(float deltaTime);
    bool HasArrived() const { return context->IsNearerThan(context->inspectPositionArrivedDistance, point_); }

    Vec3 point_;
    float elapsedSuspectIdleTime_ = 0;
    float elapsedInspectMovementTime_ = 0;
    float elapsedInspectIdleTime_ = 0;
    bool reachedInspectionPosition_ = false;
};

/// The chase, after the target or after where it was last seen.
class EnemyCodeMercenaryState_Seek : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;

    /// Hands over to the attack decision once the target is seen within reach; counts how long it has been unseen.
    virtual bool AttackIfWithinRange(Entity& currentTarget, float deltaTime);

protected:
    void Loiter();
    Vec3 ScatterAround(Vec3 point) const;

    float maxDistanceConsideredAsMovementStuck = 0.05f;  ///< A frame: 3 units a second.
    float elapsedMovementStuckTimeToExit = 1;
    Pursuit pursuit;

private:
    void Pause();
    void Chase(std::optional<Vec3> destination);
    void StandAndWatch();
    void GiveUpIfStuck();

    float elapsedTimeWhenMovementStuck_ = 0;
    Vec3 previousPosition_;
};

/// What every kind's choice of attack does first: without a target in sight there is nothing to choose.
class EnemyCodeMercenaryState_AttackDecision : public AIState<EnemyCodeMercenary> {
public:
    void update(float deltaTime) override;
};

/// A sidestep, during which blows pass through it.
class EnemyCodeMercenaryState_Evade : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    void FaceTarget();
    /// Stays subscribed until the sidestep's animation ends, even if the state was left before.
    void OnEvadeAnimationFinished();
};

class EnemyCodeMercenaryState_Tired : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    bool isTired() const { return isTired_; }

private:
    void OnTiredFinished();

    bool isTired_ = false;
    float elapsedTiredDuration_ = 0;
    float tiredDuration_ = 0;
};

}  // namespace kova
