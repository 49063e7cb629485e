#pragma once

#include "game/entities/animators/PlayerAnimatorController.h"

namespace kova {

class AudioClip;

/// A hero who fights hand to hand. While a state tagged "Attack" plays, it hardly steers and shrugs off light hits.
class PlayerAnimatorController_Melee : public PlayerAnimatorController {
public:
    bool isAttacking() const { return isAttacking_; }
    int currentHitCount() const { return currentHitCount_; }  ///< The number of the hit that is playing, from 1.

    virtual void StartAttack() = 0;
    virtual void ContinueNextHit() = 0;

    /// A clip event: closes in on the weapon's target, or without one pushes as `AddForce` does.
    void AddForceWithPursue(const std::string& forceVectorString);

protected:
    void Tick() override;

    int currentHitCount_ = 0;

private:
    bool isAttacking_ = false;
};

/// A straight chain of hits from "Hit1", which goes on for as long as the weapon asks for the next one in time.
class PlayerAnimatorController_HitChain : public PlayerAnimatorController_Melee {
public:
    static void Describe(TypeBuilder<PlayerAnimatorController_HitChain>& type);

    std::vector<Asset<AudioClip>> attackSounds;  ///< One for each hit of the chain.

    void StartAttack() override;
    void ContinueNextHit() override;
    void OnEnterHitState(int hitCount);
    void PlayAttackSound(int hitCount);
};

/// A chain whose blows lunge at a target that is out of reach.
class PlayerAnimatorController_Lunging : public PlayerAnimatorController_HitChain {
public:
    static void Describe(TypeBuilder<PlayerAnimatorController_Lunging>& type);

    float targetPursueDistanceMin = 2;
    float targetPursueForceMultiplier = 10;

    void AddForce(const std::string& forceVectorString) override;
};

class PlayerAnimatorController_Dunmo : public PlayerAnimatorController_Lunging {
public:
    void ThrowShield() { Play("ThrowShield"); }
    void UnleashPowerSmash();
};

class PlayerAnimatorController_Nessa : public PlayerAnimatorController_Lunging {
public:
    bool isSlamming() const { return isSlamming_; }

    void ExecuteArmorSlam();
    void UnleashArmorSlam();  ///< Also gives back the movement that the gadget took.

protected:
    void Tick() override;
    void LateTick() override;

private:
    void EndWindUp();

    bool isSlamming_ = false;
    bool isWindingUp_ = false;  ///< From the start of a slam until its blast.
};

class PlayerAnimatorController_Brom : public PlayerAnimatorController_HitChain, public IChargeProjectileGadgetAnimator {
public:
    void ChargeProjectileAttack_Begin() override;
    void ChargeProjectileAttack_Unleash() override;
    void ChargeProjectileAttack_Cancel() override;
};

/// A branching combo. Each clip offers branches as it plays; the one on offer at the first press is kept, and a press
/// inside the clip's window takes it.
class PlayerAnimatorController_Kalder : public PlayerAnimatorController_Melee, public IChargeProjectileGadgetAnimator {
public:
    bool canCharge() const { return canCharge_; }
    bool IsNextComboSelected() const { return selectedNextCombo_ != kNoCombo; }

    void StartAttack() override;
    void ContinueNextHit() override;
    void ToggleAttackCharging(bool isCharging);
    void SetAttackChargeLevel(int level);
    void SetIsAttackTargetInAir(bool isInAir);
    void StartAnalyze();
    void CancelAnalyze();
    void Landed(bool hasMovementInput) override;

    // The lock and the freeze end with the attack at the latest.
    void TogglePlayerRotationLock(bool isLocked);
    void FreezeGravity();
    void ResetGravity();

    // For the combo's states and clips.
    void OnEnterComboState(AnimatorId comboState, bool autoContinue, bool canCharge);
    void SetTargetNextCombo(int branch);
    void EnableTransitionToNextCombo() { canTransitionToNextCombo_ = true; }
    void ShowBranchAttackEffect();
    void UnleashEnergyBlast();

    void ChargeProjectileAttack_Begin() override;
    void ChargeProjectileAttack_Unleash() override;
    void ChargeProjectileAttack_Cancel() override;

protected:
    void Tick() override;

private:
    static constexpr int kNoCombo = -1;

    void ToggleBranchAttackEffect(bool active);

    AnimatorId currentComboState_;
    int targetNextCombo_ = 0;
    int selectedNextCombo_ = kNoCombo;
    bool canCharge_ = false;
    bool canTransitionToNextCombo_ = false;
    bool isRotationLocked_ = false;
    bool isGravityFrozen_ = false;
};

}  // namespace kova
