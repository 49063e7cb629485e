#pragma once

#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

class LockOnController;
class PlayerTargetDetector;

/// A gadget that picks targets of its own, and marks them with a reticle of its own.
class TargetingGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<TargetingGadget>& type);

    Ref<PlayerTargetDetector> targetDetector;
    Ref<LockOnController> lockOnController;  ///< Put it on a child: it takes its object out of the hierarchy.

    Ref<SceneObject> lockOnTarget() const { return lockOnTarget_; }

    void Initialize(Ref<SceneObject> player) override;

    void OnDeactivated() override;
    void OnTornDown() override;
    void Tick() override;

protected:
    virtual Ref<SceneObject> ChooseTarget();

private:
    Ref<SceneObject> lockOnTarget_;
};

}  // namespace kova
