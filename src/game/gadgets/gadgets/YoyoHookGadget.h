#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/TargetingGadget.h"

namespace kova {

class HookStringController;
class IHookable;

struct YoyoHookGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<YoyoHookGadgetLevelStats>& type);

    bool canStunTarget = false;
    float stunDuration = 1;
};

/// Tavro's grappling hook. It pulls him to what it catches, or that to him, as the catch asks. It costs nothing.
class YoyoHookGadget : public TargetingGadget {
public:
    static void Describe(TypeBuilder<YoyoHookGadget>& type);

    Ref<HookStringController> hookStringController;
    float pullSpeed = 30;
    float reachedDestinationDistance = 0.3f;
    float maxDistanceConsideredAsMovementStopped = 0.2f;  ///< In a 60th of a second.
    float elapsedMovementStoppedTimeToCancelMovement = 0.2f;
    float hookedTargetHeightOffsetToJump = 1;  ///< To a higher point he jumps instead of dashing.
    float pulledTargetDestinationGap = 0.5f;
    Ref<SceneObject> fireEffectTemplate;
    Ref<SceneObject> swingEffectTemplate;
    Vec3 swingEffectOffset;
    std::vector<YoyoHookGadgetLevelStats> statsList;

    bool isRunning() const override;

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonDown() override;
    void Cancel() override;

    void OnActivated() override { createdSwingEffect_.ClearLeftover(*this); }

private:
    void OnTargetHooked();
    void StunCatch();
    Routine UpdateMovement_PullOwnerToTarget();
    Routine UpdateMovement_PullTargetToOwner();
    Vec3 pullPoint() const;
    Vec3 StepTowards(Vec3 from, Vec3 goal) const;
    /// After a step from `previous` to `current`: whether the pull has arrived, or has been stuck for too long.
    bool IsPullOver(Vec3 previous, Vec3 current, Vec3 goal);
    void EndHook();

    Ref<IHookable> hookedTarget_;
    Ref<SceneObject> hookedTargetTransform_;
    RoutineHandle movementUpdateRoutine_;
    bool isPullingOwner_ = false;
    float elapsedTimeWhenMovementStopped_ = 0;
    SwingEffect createdSwingEffect_;
};

}  // namespace kova
