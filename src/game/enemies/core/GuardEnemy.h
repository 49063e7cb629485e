#pragma once

#include "game/enemies/core/WalkingEnemy.h"

namespace kova {

class AlertAnimatorController;

/// A walking enemy with a post to keep, noises to look into and a target to chase: what the soldier and mercenary
/// families share. Each family keeps its own state machine and says how it stands by.
class GuardEnemy : public WalkingEnemy {
public:
    static void Describe(TypeBuilder<GuardEnemy>& type);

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

    virtual float GetAttackRange() const = 0;  ///< Planar; may differ from call to call.
    bool IsFalling() const;

    void CancelInspect() { inspectPosition.reset(); }
    void GiveUp();

    virtual Ref<AlertAnimatorController> alertAnimator() const = 0;

    void StopVelocity() override;
    void ResetStats() override;

protected:
    void OnDeactivated() override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;
    void OnGameCompletedOrGameOver() override;

    virtual void StandBy() = 0;  ///< Back to the choice between post and patrol.
    virtual void UpdateAnimator() = 0;

private:
    void SetAnimatorEnabled(bool enabled);
};

}  // namespace kova
