/*
 * Sweeps the hall with a ring of laser guns and moves the robot between its states. StartLock
 * charges the guns and can book the later calls that flip the spin's acceleration and end the
 * attack; Tick turns the ring until then. Beside this, Start waits and Detect picks Normal when it
 * finds a hero and Lock when it does not. Death cancels the booked calls and switches the guns
 * off.
 */
#include "game/bosses/laserarray/EnemyCodeBoss.h"

#include <algorithm>

#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/gadgets/weapons/LaserWeapon.h"

namespace kova {

KOVA_TYPE(EnemyCodeBoss, GenericEnemy) {
    KOVA_FIELDS(meleePoint, rangePoint, meleePointThreshold, rangePointThreshold, DEBUGActivateLock, objLasers,
                lockSpinVel, lockSpinAccel, lockSpinVelMax, lockLaserDuration, lockLaserDurationIncrement,
                lockLaserDurationMax, lockLaserChargeTime, lockLaserChargeDecrement, lockLaserChargeTimeMin);
    KOVA_METHODS(EndLock, LockInvertSpinAccel, ChangeStateDetect, ChangeStateLock, ChangeStateMelee, ChangeStateRange,
                 ChangeStateHarass, ChangeStateCross, ChangeStateNormal);
}

void EnemyCodeBoss::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    // Guns that start out switched off are found too, since StartLock has to activate them.
    lasers_ = GetAllInChildren<LaserWeapon>(Inactive::Include);
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeBoss>>(*this, std::make_unique<EnemyCodeBoss_Start>());
    stateMachine_->AddStates<EnemyCodeBoss_Detect, EnemyCodeBoss_AtkModeLock, EnemyCodeBoss_AtkModeMelee,
                             EnemyCodeBoss_AtkModeRange, EnemyCodeBoss_AtkModeHarass, EnemyCodeBoss_AtkModeCross,
                             EnemyCodeBoss_Normal>();
}

// The base step keeps its own gates; the sweep runs beside it whatever the level is doing.
void EnemyCodeBoss::Tick() {
    GenericEnemy::Tick();
    if (DEBUGActivateLock && !isDestroyed()) StartLock(true);
    if (isLockAttacking_) UpdateSpin();
}

void EnemyCodeBoss::OnKilled(Ref<Entity> attacker) {
    GenericEnemy::OnKilled(attacker);
    SetCanHit(false);  // The wreck stays, but heroes no longer lock on to it.
    // Drops the booked spin flip, attack end and first detection; with the end dropped, EndLock()
    // has to be called here.
    CancelCalls();
    EndLock();
}

void EnemyCodeBoss::UpdateSpin() {
    // Below the limit it speeds up (or slows down, once the acceleration has turned); at the limit it stays there.
    const float deltaTime = Time::delta();
    // By default 7.5 seconds at 10 a second bring the ring from rest to 75 degrees a second. The
    // speed is not reset between attacks, so the next one starts with what is left.
    if (lockSpinVel >= 0 && lockSpinVel < lockSpinVelMax) lockSpinVel += lockSpinAccel * deltaTime;
    lockSpinVel = std::max(0.0f, std::min(lockSpinVel, lockSpinVelMax));
    if (objLasers) objLasers->SetLocalRotation(objLasers->localRotation() * Euler(0, lockSpinVel * deltaTime, 0));
}

void EnemyCodeBoss::StartLock(bool invokeEndLock) {
    // Without a ring nothing starts, and DEBUGActivateLock stays set.
    if (!objLasers) return;

    for (const Ref<LaserWeapon>& laser : lasers_) {
        laser->chargeDuration = lockLaserChargeTime;
        laser->Activate();
    }
    if (!lasers_.empty()) isLockAttacking_ = true;
    lockLaserChargeTime = std::max(lockLaserChargeTimeMin, lockLaserChargeTime - lockLaserChargeDecrement);

    if (!invokeEndLock) return;
    // The end is timed with the charge time already shortened above. In a first attack with the
    // defaults the guns charge for 2, the flip comes at 7.5 and the end at 10 + 1.8 = 11.8.
    CallLater(lockLaserDuration * 0.75f, [this] { LockInvertSpinAccel(); });
    CallLater(lockLaserDuration + lockLaserChargeTime, [this] { EndLock(); });
    DEBUGActivateLock = false;
    lockLaserDuration = std::min(lockLaserDurationMax, lockLaserDuration + lockLaserDurationIncrement);
}

void EnemyCodeBoss::EndLock() {
    for (const Ref<LaserWeapon>& laser : lasers_) laser->Deactivate();
    isLockAttacking_ = false;
}

template <class State>
void EnemyCodeBoss::ChangeState() {
    if (!stateMachine_) return;
    stateMachine_->changeState<State>();
    // A state that asked for Detect while it was being left gets it now that the change is done. Detect never asks
    // again, so this settles after one round.
    while (isDetectRequested_) {
        // Lowered before the change: Detect changes state again from its begin(), which runs this
        // same loop, and a flag still up would send it round without end.
        isDetectRequested_ = false;
        stateMachine_->changeState<EnemyCodeBoss_Detect>();
    }
}

void EnemyCodeBoss::ChangeStateDetect() { ChangeState<EnemyCodeBoss_Detect>(); }
void EnemyCodeBoss::ChangeStateLock() { ChangeState<EnemyCodeBoss_AtkModeLock>(); }
void EnemyCodeBoss::ChangeStateMelee() { ChangeState<EnemyCodeBoss_AtkModeMelee>(); }
void EnemyCodeBoss::ChangeStateRange() { ChangeState<EnemyCodeBoss_AtkModeRange>(); }
void EnemyCodeBoss::ChangeStateHarass() { ChangeState<EnemyCodeBoss_AtkModeHarass>(); }
void EnemyCodeBoss::ChangeStateCross() { ChangeState<EnemyCodeBoss_AtkModeCross>(); }
void EnemyCodeBoss::ChangeStateNormal() { ChangeState<EnemyCodeBoss_Normal>(); }

void EnemyCodeBoss_Start::begin() {
    EnemyCodeBoss& boss = *context;
    boss.CallLater(5, [&boss] { boss.ChangeStateDetect(); });
}

void EnemyCodeBoss_Detect::begin() {
    EnemyCodeBoss& boss = *context;
    Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    // A hidden hero counts as none, so the old target is given up as well.
    if (player && player->invisible()) player = nullptr;
    if (player) {
        boss.SetCurrentTarget(player);
        boss.ChangeStateNormal();
    } else {
        boss.LostCurrentTarget();
        boss.ChangeStateLock();
    }
}

}  // namespace kova
