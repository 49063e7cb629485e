/*
 * Turns what soldiers do into animator parameters and states, with a shared base for their alert
 * bearing and one controller for each kind of equipment. Weapons, gadgets and AI states call the
 * controllers and read back the state of an attack from them. For the baton, information also
 * flows the other way: the start of a blow is raised as an event, and the enemy's attack state
 * answers it by asking for the next hit. The gunners take their parts from the bound model, so
 * they depend on a model being set.
 */
#pragma once

#include "game/enemies/core/AlertAnimatorController.h"
#include "game/entities/animators/PlayerAnimationEventRelay.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

class AimLine;
class EntityCharacterController;
class EntityModel;
class EntityModelBinder;

/// Animates a soldier: its alert bearing, its hurts and its pace.
class AnimatorController_CodeSoldier : public AlertAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeSoldier>& type);

    AnimatorController_CodeSoldier() { writesAlertLevelWhileStopped = false; }
};

// Both the player's button and the enemy's AI go by the combo state kept here: the weapon reads
// the hit count and the attacking flag when the button goes down, and the AI waits for the flag to
// drop.
class AnimatorController_CodeSoldier_Baton : public AnimatorController_CodeSoldier {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeSoldier_Baton>& type);

    // The weapon allows a further press while currentHitCount is below this, so counts of 0, 1 and
    // 2 pass and 3 is refused.
    static constexpr int MaxAttackHitCount = 3;
    static constexpr AnimatorId AnimParam_ContinueNextHit = "continueNextHit";
    static constexpr AnimatorId AnimParam_AttackCancelled = "attackCancelled";
    static constexpr AnimatorId AnimParam_Attack = "attack";
    static constexpr AnimatorId AnimTag_Attack = "Attack";

    // The enemy's combo advances from here: its attack state listens while it is active, and calls
    // for the next hit only if the target is in reach.
    Event<> AttackStateEnterEvent;  ///< At the start of each blow.

    Ref<EntityCharacterController> playerCharacterController;  ///< Only on a playable body.

    int currentHitCount = 0;

    // The enemy's attack state doesn't look at its target again until this is false, so it must
    // drop when the combo ends or is cancelled.
    bool isAttacking() const { return isAttacking_; }

    void StartAttack();
    void ContinueNextHit();
    void CancelNextHit();
    void OnAttackStateEnter() { AttackStateEnterEvent(); }

protected:
    void Tick() override;

private:
    bool isAttacking_ = false;
};

/// What the soldiers with guns share: parts that are taken from whichever model is bound.
class AnimatorController_CodeSoldier_Gunner : public AnimatorController_CodeSoldier {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeSoldier_Gunner>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<AimLine> aimLine;

    void ToggleAimLine(bool active);
    // Pure virtual, so each kind of gunner has to say which parts it takes from its own model.
    virtual void OnEntityModelSet(EntityModel& model) = 0;

protected:
    void OnFirstFrame() override;
};

class AnimatorController_CodeSoldier_Blaster : public AnimatorController_CodeSoldier_Gunner {
public:
    static constexpr AnimatorId AnimParam_Aim = "blaster_aim";
    static constexpr AnimatorId AnimParam_Fire = "blaster_fire";
    static constexpr AnimatorId AnimParam_Cancelled = "blaster_cancelled";
    static constexpr AnimatorId AnimState_Firing = "Blaster_Firing";

    void Blaster_StartAiming();
    void Blaster_Fire();
    void Blaster_Cancel();
    // Asks the animator for its state instead of keeping a flag, so there is nothing here to reset
    // when a shot is cancelled.
    bool Blaster_IsFiring() const { return IsInState(AnimState_Firing); }

    void OnEntityModelSet(EntityModel& model) override;
};

class AnimatorController_CodeSoldier_MachineGun : public AnimatorController_CodeSoldier_Gunner {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeSoldier_MachineGun>& type);

    static constexpr int AnimatorUpperPartLayer = 1;
    static constexpr AnimatorId AnimParam_IsMachineGunFiring = "isMachineGunFiring";

    Ref<SceneObject> machineGunAimBone;
    Vec3 machineGunAimBoneRotationOffset;

    void MachineGun_StartFiring();
    void MachineGun_EndFiring();
    bool IsMachineGunFiring() const;
    // Keeps the reference and not a position, so a target that moves after this call is still
    // followed correctly by whoever reads it.
    void SetMachineGunAimTarget(Ref<SceneObject> target) { machineGunAimTarget_ = target; }

    void OnEntityModelSet(EntityModel& model) override;

private:
    void LateTick() override;

    Ref<SceneObject> machineGunAimTarget_;
};

// Two pieces of equipment drive this one controller: the shield weapon makes the crash calls, and
// the barrier gadget toggles the guard.
class AnimatorController_CodeSoldier_Shield : public AnimatorController_CodeSoldier {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeSoldier_Shield>& type);

    static constexpr AnimatorId AnimState_ShieldCrash_Standby = "ShieldCrash_Standby";
    static constexpr AnimatorId AnimState_ShieldCrash_Unleash = "ShieldCrash_Unleash";
    static constexpr AnimatorId AnimTag_ShieldCrash = "shieldCrash";
    static constexpr AnimatorId AnimParam_ShieldCrashCancelled = "shieldCrashCancelled";
    static constexpr AnimatorId AnimParam_IsGuarding = "isGuarding";

    float planarSpeedWhenGuarding = 1;

    void ToggleGuarding(bool value);
    bool IsGuarding() const;
    void ShieldCrash_Standby();
    void ShieldCrash_Unleash();
    void ShieldCrash_Cancel();
    // Tests a tag and not one state, so it holds in whichever states carry the tag. The shield
    // weapon refuses a new standby while it is true.
    bool IsPlayingShieldCrash() const { return IsInStateTagged(AnimTag_ShieldCrash); }

    void Landed(bool hasMovementInput) override;
    void UpdateRun(bool isRunning) override;
};

/// Lets a soldier's clips push its body, for the lunge of a blow.
class AnimationEventRelay_CodeSoldier : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<AnimationEventRelay_CodeSoldier>& type);

    void AddForce(const std::string& forceVectorString);
};

/// Goes on each state of the baton combo, and reports which blow is starting.
class AnimatorStateMachine_CodeSoldier_Baton : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_CodeSoldier_Baton>& type);

    int hitCount = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace kova
