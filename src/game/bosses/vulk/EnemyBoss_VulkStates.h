#pragma once

#include "engine/scene/Routine.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"

namespace kova {

/// Chooses what comes next: the bubble, the berserk turn, an attack, the chase, or a breath.
class EnemyBoss_Vulk_Standby : public AIState<EnemyBoss_Vulk> {
public:
    void update(float deltaTime) override;
};

/// Stands still for no time at all: it goes straight back to choosing.
class EnemyBoss_Vulk_Idle : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

/// Raises the bubble, which shows at the clip's event, and waits for the clip to end.
class EnemyBoss_Vulk_ActivateBarrier : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float deltaTime) override;

    bool isActivatingBarrier = false;  ///< The clip has been seen playing.
};

class EnemyBoss_Vulk_AttackDecision : public AIState<EnemyBoss_Vulk> {
public:
    void update(float deltaTime) override;
};

/// Wind-up, run and smash, then a new decision.
class EnemyBoss_Vulk_DashAttack : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
    void end() override;

    RoutineHandle attackRoutine;

private:
    Routine Attack();
};

class EnemyBoss_Vulk_PursueTarget : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    float minPursueDuration = 1;
    float elapsedPursueTime = 0;
};

/// A series of slams, each awaited to its end, with a pause after each.
class EnemyBoss_Vulk_SlamAttack : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
    void end() override;

    int slamCount = 0;
    RoutineHandle attackRoutine;

private:
    Routine Attack();
};

/// Turns berserk; his looks change at the clip's event. Waits for the clip to end.
class EnemyBoss_Vulk_TurnBerserk : public AIState<EnemyBoss_Vulk> {
public:
    void begin() override;
    void update(float deltaTime) override;

    bool isPlayingBerserk = false;
};

}  // namespace kova
