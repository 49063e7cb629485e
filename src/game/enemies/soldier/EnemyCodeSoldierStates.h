#pragma once

#include "game/enemies/soldier/EnemyCodeSoldier.h"

namespace kova {

/// Chooses between the patrol and the post.
class EnemyCodeSoldierState_Standby : public AIState<EnemyCodeSoldier> {
public:
    void update(float deltaTime) override;
};

class EnemyCodeSoldierState_Idle : public AIState<EnemyCodeSoldier> {
public:
    void begin() override { post_.Begin(*context, context->standbyPositionArrivedDistance); }
    void update(float deltaTime) override;
    void end() override { post_.End(); }

private:
    ReturnToPost post_;
};

class EnemyCodeSoldierState_Patrol : public AIState<EnemyCodeSoldier> {
public:
    void begin() override { round_.Begin(*context); }
    void update(float /*deltaTime*/) override { round_.Update(*context, PatrolRound::AtRouteEnd::Stand); }

private:
    PatrolRound round_;
};

/// It knows of a target, and goes to get a look at it.
class EnemyCodeSoldierState_Alert : public AIState<EnemyCodeSoldier> {
public:
    Vec3 inspectPosition;

    void begin() override { walk_.Begin(*context); }
    void update(float deltaTime) override;

private:
    AlertWalk walk_;
};

/// It has heard something: it looks, walks over, and looks some more.
class EnemyCodeSoldierState_Inspect : public AIState<EnemyCodeSoldier> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    InspectWalk walk_;
};

class EnemyCodeSoldierState_Seek : public AIState<EnemyCodeSoldier> {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    static constexpr float kMaxDistanceConsideredAsMovementStuck = 0.05f;  ///< A 60th of a second: 3 units a second.
    static constexpr float kMovementStuckTimeToExit = 1;

    void Pause();
    bool AttackIfWithinRange();
    void Chase(std::optional<Vec3> destination);

    Pursuit pursuit_;
};

/// The base of each variant's choice of attack.
class EnemyCodeSoldierState_AttackDecision : public AIState<EnemyCodeSoldier> {
public:
    void update(float deltaTime) override;
};

}  // namespace kova
