#pragma once

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/WalkingEnemy.h"

namespace kova {

class AnimatorController_CodeSoldier;

/// A humanoid guard. It patrols, looks into noises and pursues; each variant adds the states in which it attacks.
class EnemyCodeSoldier : public WalkingEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier>& type);

    Ref<AnimatorController_CodeSoldier> animationController;
    float standbyPositionArrivedDistance = 1;
    float standbyRotationTweenDuration = 1;
    bool shouldMoveToInspectPositionOnAlert = true;
    bool shouldMoveToSeekPosition = true;
    float seekTargetLostIdleDuration = 1.5f;  ///< Its patience, both for a hidden target and at the end of a search.
    float seekPositionRandomOffset = 1;       ///< Keeps a pack of pursuers from running in single file.
    float inspectPositionArrivedDistance = 1.5f;
    float inspectMovementDurationMax = 10;
    float inspectSuspicionDuration = 1;
    float inspectObservationDuration = 4;
    bool hasAttackDecision = true;

    std::optional<Vec3> inspectPosition;

    /// From its first frame.
    Ref<AIStateMachine<EnemyCodeSoldier>> stateMachine() const { return stateMachine_.get(); }

    virtual float GetAttackRange() const = 0;  ///< May differ from call to call.
    bool IsFalling() const;

    void TryInspect(Vec3 position);  ///< Only a soldier with nothing else on its mind obliges.
    void CancelInspect() { inspectPosition.reset(); }
    void GiveUp();

    void StopVelocity() override;
    void ResetStats() override;
    void OnSensorDetected(EntitySenseTrigger& senseTrigger) override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;
    void OnTargetDetected() override;
    void OnGameCompletedOrGameOver() override;

    /// A variant calls this first, and then adds its decision state before its attack states.
    virtual void InitializeStateMachine();
    virtual void UpdateAnimator();
    virtual void OnStateChanged() {}

private:
    void StandBy();
    void RestartAlert();
    void SetAnimatorEnabled(bool enabled);

    std::unique_ptr<AIStateMachine<EnemyCodeSoldier>> stateMachine_;
};

}  // namespace kova
