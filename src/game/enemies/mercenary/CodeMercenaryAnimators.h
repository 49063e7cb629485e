#pragma once

#include "game/enemies/core/AlertAnimatorController.h"
#include "game/entities/animators/PlayerAnimationEventRelay.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

class EntityCharacterController;

/// Animates a mercenary: its alert bearing, its hurts, its sidesteps and its tiredness after a combo.
class AnimatorController_CodeMercenary : public AlertAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeMercenary>& type);

    static constexpr AnimatorId AnimState_EvadeRight = "EvadeRight";
    static constexpr AnimatorId AnimState_EvadeLeft = "EvadeLeft";
    static constexpr AnimatorId AnimParam_TriggerEvadeRight = "triggerEvadeRight";
    static constexpr AnimatorId AnimParam_TriggerEvadeLeft = "triggerEvadeLeft";
    static constexpr AnimatorId AnimParam_Tired = "isTired";
    static constexpr AnimatorId AnimParam_IdleType = "idleType";

    Event<> EvadeFinishedEvent;

    void Idle(float idleNumber);  ///< Below 0, a variant at random.

    void TriggerEvadeRight() { SetTrigger(AnimParam_TriggerEvadeRight); }
    void TriggerEvadeLeft() { SetTrigger(AnimParam_TriggerEvadeLeft); }
    void TriggerTiredness(bool active) { SetBool(AnimParam_Tired, active); }
    void OnEvadeFinished() { EvadeFinishedEvent(); }
    /// A clip event that only the leader's controller, which knows its target, can follow.
    virtual void AddForceWithPursue(const std::string& forceVectorString);

protected:
    void OnFirstFrame() override;
};

/// What the hammer's and the staff's combos share: a blow starts on "attack", the next follows only when asked for
/// while the current one plays, and the animator's states say which blow is on.
class AnimatorController_CodeMercenary_Melee : public AnimatorController_CodeMercenary {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeMercenary_Melee>& type);

    static constexpr AnimatorId AnimParam_ContinueNextHit = "continueNextHit";
    static constexpr AnimatorId AnimParam_AttackCancelled = "attackCancelled";
    static constexpr AnimatorId AnimParam_Attack = "attack";
    static constexpr AnimatorId AnimTag_Attack = "Attack";

    Event<> AttackStateEnterEvent;  ///< At the start of each blow.

    Ref<EntityCharacterController> playerCharacterController;  ///< Only on a playable body.

    int currentHitCount = 0;  ///< The blow last begun, kept after the combo.

    virtual int maxAttackHitCount() const = 0;
    bool isAttacking() const { return isAttacking_; }
    bool IsAttacking() const { return IsInStateTagged(AnimTag_Attack); }

    void StartAttack();
    void ContinueNextHit();
    void CancelNextHit();
    void OnAttackStateEnter() { AttackStateEnterEvent(); }

    /// What a combo state's behaviour does as the blow `hitCount` starts: the next one waits to be asked for again.
    static void BeginComboHit(Animator& animator, int hitCount);

protected:
    void Tick() override;

private:
    bool isAttacking_ = false;
};

class AnimatorController_CodeMercenary_Hammer : public AnimatorController_CodeMercenary_Melee {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeMercenary_Hammer>& type);

    static constexpr int MaxAttackHitCount = 2;
    static constexpr AnimatorId AnimState_HammerSmash_Standby = "HammerSmash_Standby";
    static constexpr AnimatorId AnimState_HammerSmash_Unleash = "HammerSmash_Unleash";
    static constexpr AnimatorId AnimTag_HammerSmash = "hammerSmash";
    static constexpr AnimatorId AnimParam_HammerSmash_Cancel = "hammerSmashCancelled";

    int maxAttackHitCount() const override { return MaxAttackHitCount; }

    void HammerSmash_Standby();
    void HammerSmash_Unleash();
    void HammerSmash_Cancel();
    bool IsPlayingHammerSmash() const { return IsInStateTagged(AnimTag_HammerSmash); }

    void Landed(bool hasMovementInput) override;
};

class AnimatorController_CodeMercenary_Staff : public AnimatorController_CodeMercenary_Melee {
public:
    static void Describe(TypeBuilder<AnimatorController_CodeMercenary_Staff>& type);

    static constexpr int MaxAttackHitCount = 3;

    int maxAttackHitCount() const override { return MaxAttackHitCount; }
};

/// Passes a mercenary's clip events to its controller: the lunges of its blows and the end of a sidestep.
class AnimationEventRelay_CodeMercenary : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<AnimationEventRelay_CodeMercenary>& type);

    void AddForce(const std::string& forceVectorString);
    void AddForceWithPursue(const std::string& forceVectorString);  ///< For a controller that can pursue.
    void OnEvadeFinished();
};

/// Goes on both sidestep states: leaving either ends the sidestep.
class AnimatorStateMachine_CodeMercenary : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_CodeMercenary>& type);

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

// Each goes on every state of its combo, numbered from 1, and reports which blow is starting.

class AnimatorStateMachine_CodeMercenary_Hammer : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_CodeMercenary_Hammer>& type);

    int hitCount = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    static Ref<AnimatorController_CodeMercenary_Hammer> GetPlayerAnimatorController(const Animator& animator);
};

class AnimatorStateMachine_CodeMercenary_Staff : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_CodeMercenary_Staff>& type);

    int hitCount = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    static Ref<AnimatorController_CodeMercenary_Staff> GetPlayerAnimatorController(const Animator& animator);
};

}  // namespace kova
