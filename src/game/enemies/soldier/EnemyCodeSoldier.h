#pragma once

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GuardEnemy.h"

namespace kova {

class AnimatorController_CodeSoldier;

/// A humanoid guard. It patrols, looks into noises and pursues; each variant adds the states in which it attacks.
class EnemyCodeSoldier : public GuardEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier>& type);

    Ref<AnimatorController_CodeSoldier> animationController;

    /// From its first frame.
    Ref<AIStateMachine<EnemyCodeSoldier>> stateMachine() const { return stateMachine_.get(); }

    void TryInspect(Vec3 position);  ///< Only a soldier with nothing else on its mind obliges.

    void OnSensorDetected(EntitySenseTrigger& senseTrigger) override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnTargetDetected() override;

    /// A variant calls this first, and then adds its decision state before its attack states.
    virtual void InitializeStateMachine();
    void UpdateAnimator() override;
    Ref<AlertAnimatorController> alertAnimator() const override;
    virtual void OnStateChanged() {}

private:
    void StandBy() override;
    void RestartAlert();

    std::unique_ptr<AIStateMachine<EnemyCodeSoldier>> stateMachine_;
};

}  // namespace kova
