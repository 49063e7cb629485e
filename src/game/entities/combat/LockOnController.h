#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

/// The reticle on a character's target, which the camera then keeps in frame too.
class LockOnController : public Component {
public:
    static void Describe(TypeBuilder<LockOnController>& type);

    Ref<SceneObject> lockOnIndicator;

    Ref<SceneObject> currentTarget() const { return currentTarget_; }

    /// Call it every frame: the reticle moves only here. An invisible entity counts as none.
    void SetTarget(Ref<SceneObject> target);
    bool IsTargetVisible(const Ref<SceneObject>& target) const;

protected:
    void OnFirstFrame() override;

private:
    void PlaceIndicator();

    Ref<SceneObject> currentTarget_;
    Tween popIn_;
};

}  // namespace kova
