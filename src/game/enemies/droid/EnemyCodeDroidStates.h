/*
 * Declares the states through which a droid guards, chases and attacks. Longer tasks such as
 * walking a round or pursuing a target live in helper members, which begin() starts afresh; the
 * states themselves decide when to hand over. The attack states derive from AttackState and name
 * the decision state as their second argument.
 */
#pragma once

#include "game/enemies/core/AttackState.h"
#include "game/enemies/core/Burst.h"
#include "game/enemies/droid/EnemyCodeDroid.h"

namespace kova {

/// Chooses between the patrol and the post.
class EnemyCodeDroid_Standby : public AIState<EnemyCodeDroid> {
public:
    void update(float deltaTime) override;
};

// Walks back to the post and turns to its resting direction there.
class EnemyCodeDroid_Idle : public AIState<EnemyCodeDroid> {
public:
    void begin() override { post_.Begin(*context, context->reachIdlePositionDistance); }
    void update(float deltaTime) override;
    void end() override { post_.End(); }

private:
    ReturnToPost post_;
};

class EnemyCodeDroid_Patrol : public AIState<EnemyCodeDroid> {
public:
    void begin() override { round_.Begin(*context); }
    void update(float /*deltaTime*/) override { round_.Update(*context, PatrolRound::AtRouteEnd::WalkOn); }

private:
    PatrolRound round_;
};

/// It knows of a target, and goes to get a look at it.
class EnemyCodeDroid_Alert : public AIState<EnemyCodeDroid> {
public:
    // Must be set by whoever starts the alert, as the state itself only reads it.
    Vec3 inspectPosition;

    void begin() override { walk_.Begin(*context); }
    void update(float deltaTime) override;

private:
    AlertWalk walk_;
};

class EnemyCodeDroid_Seek : public AIState<EnemyCodeDroid> {
public:
    void begin() override { pursuit_.Begin(); }
    void update(float deltaTime) override;

private:
    void Pause();
    void Chase(Vec3 targetPosition);
    void Search();
    void Loiter();

    Pursuit pursuit_;
};

// Holds no data: it picks an attack on its update and leaves at once.
class EnemyCodeDroid_AttackDecision : public AIState<EnemyCodeDroid> {
public:
    void update(float deltaTime) override;

private:
    bool ChoosesGrenade() const;
};

class EnemyCodeDroid_Shoot : public AttackState<EnemyCodeDroid, EnemyCodeDroid_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    // Seconds, counted from begin() and not from a restart after a landing.
    static constexpr float kStartShootDelay = 0.1f;

    void FireAt(Vec3 targetPosition);

    double startShootTime_ = -1;
    double lastFiringTime_ = -1;
    Burst burst_;
};

/// The throw clip sets the pace: it says when the grenade leaves the hand, and when the throw is over.
class EnemyCodeDroid_ThrowGrenade : public AttackState<EnemyCodeDroid, EnemyCodeDroid_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    // The grenade is dropped at once here, before any recovery runs its course.
    void OnInterrupted() override { DiscardGrenade(); }
    void OnThrowOut();
    void OnThrowCompleted() { machine->changeState<EnemyCodeDroid_AttackDecision>(); }
    void TakeGrenade();
    void DiscardGrenade();
    Vec3 LandingPoint() const;

    // Set only while the grenade is in the hand, so it also tells whether the throw is still to
    // come.
    Ref<Grenade> spawnedGrenade_;
};

}  // namespace kova
