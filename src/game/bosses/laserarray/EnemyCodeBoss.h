#pragma once

#include <memory>

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class LaserWeapon;

/// A robot built round a ring of laser guns. Its attack charges every gun at once and, once they fire, spins the
/// ring so that the beams sweep the hall; each attack charges faster and fires for a different time than the last.
class EnemyCodeBoss : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeBoss>& type);

    int meleePoint = 0;
    int rangePoint = 0;
    int meleePointThreshold = 100;
    int rangePointThreshold = 100;
    bool DEBUGActivateLock = false;  ///< The next frame starts a lock attack, which clears it.
    Ref<SceneObject> objLasers;      ///< The ring that spins.
    float lockSpinVel = 0;           ///< Degrees a second.
    float lockSpinAccel = 10;        ///< Its sign flips during each attack.
    float lockSpinVelMax = 200;
    float lockLaserDuration = 10;
    float lockLaserDurationIncrement = 0.4f;
    float lockLaserDurationMax = 5;
    float lockLaserChargeTime = 2;
    float lockLaserChargeDecrement = 0.2f;
    float lockLaserChargeTimeMin = 1;

    const std::vector<Ref<LaserWeapon>>& lasers() const { return lasers_; }
    bool isLockAttacking() const { return isLockAttacking_; }
    AIStateMachine<EnemyCodeBoss>* stateMachine() const { return stateMachine_.get(); }

    void StartLock(bool invokeEndLock);
    void EndLock();
    void LockInvertSpinAccel() { lockSpinAccel = -lockSpinAccel; }

    void ChangeStateDetect();
    void ChangeStateLock();
    void ChangeStateMelee();
    void ChangeStateRange();
    void ChangeStateHarass();
    void ChangeStateCross();
    void ChangeStateNormal();

    /// From a state's exit: the change waits until the one under way is complete.
    void RequestStateDetect() { isDetectRequested_ = true; }

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnKilled(Ref<Entity> attacker) override;  ///< A fallen robot fires no more.

private:
    template <class State>
    void ChangeState();
    void UpdateSpin();

    std::vector<Ref<LaserWeapon>> lasers_;
    bool isLockAttacking_ = false;
    bool isDetectRequested_ = false;
    std::unique_ptr<AIStateMachine<EnemyCodeBoss>> stateMachine_;
};

/// Waits for the hall to settle, then looks for a target.
class EnemyCodeBoss_Start : public AIState<EnemyCodeBoss> {
public:
    void begin() override;
    void update(float) override {}
};

/// Takes the selected hero for its target, unless that hero is hidden.
class EnemyCodeBoss_Detect : public AIState<EnemyCodeBoss> {
public:
    void begin() override;
    void update(float) override {}
};

class EnemyCodeBoss_AtkModeLock : public AIState<EnemyCodeBoss> {
public:
    bool isInvi = true;
    void update(float) override {}
};

class EnemyCodeBoss_AtkModeMelee : public AIState<EnemyCodeBoss> {
public:
    void update(float) override {}
    void end() override { context->RequestStateDetect(); }
};

class EnemyCodeBoss_AtkModeRange : public AIState<EnemyCodeBoss> {
public:
    void update(float) override {}
    void end() override { context->RequestStateDetect(); }
};

class EnemyCodeBoss_AtkModeHarass : public AIState<EnemyCodeBoss> {
public:
    void update(float) override {}
};

class EnemyCodeBoss_AtkModeCross : public AIState<EnemyCodeBoss> {
public:
    void update(float) override {}
};

class EnemyCodeBoss_Normal : public AIState<EnemyCodeBoss> {
public:
    void update(float) override {}
};

}  // namespace kova
