#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A component that plays clips. The engine advances the live ones between `Tick` and `LateTick`.
class AnimationPlayer : public Component {
public:
    static void Describe(TypeBuilder<AnimationPlayer>& type);

    float speed = 1;
    bool usesRealTime = false;  ///< Ignores the time scale.

    /// Moves on by `seconds` and poses the parts, here and now.
    virtual void Advance(float seconds) = 0;

    void OnActivated() override;

    static void AdvanceAll();

private:
    bool isListed_ = false;
};

}  // namespace kova
