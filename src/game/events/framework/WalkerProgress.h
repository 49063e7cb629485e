#pragma once

#include "game/events/framework/GameEventUtil.h"

namespace kova {

class NPCPlayerBehaviour_Seek;
class PlayerEntity;
class SceneObject;

/// Watches a walker on its way to its target for a script that waits on the arrival. A character whose walk has
/// stalled is put beside the target, so that the wait ends.
class WalkerProgress {
public:
    /// Starts the clock. The walker must have its target and its character by now.
    explicit WalkerProgress(Ref<NPCPlayerBehaviour_Seek> walker);

    /// Within `reach` of the target, height aside; or put beside it, on the side it came from, after standing still.
    bool HasArrived(float reach);

private:
    void PutBeside(const Ref<SceneObject>& goal, float reach);

    Ref<NPCPlayerBehaviour_Seek> walker_;
    Ref<PlayerEntity> character_;
    StallWatch stall_;
};

}  // namespace kova
