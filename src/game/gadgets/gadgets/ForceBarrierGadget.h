#pragma once

#include "game/gadgets/gadgets/ToggleGadget.h"

namespace kova {

class Barrier;
class FollowTransform;

/// Dunmo's plasma shield: a bubble that stops shots and keeps chosen attackers from hurting him.
class ForceBarrierGadget : public ToggleGadget {
public:
    static void Describe(TypeBuilder<ForceBarrierGadget>& type);

    Ref<Barrier> barrier;
    Ref<FollowTransform> shieldPlaceholder_L;
    Ref<FollowTransform> shieldPlaceholder_R;
    LayerMask invulnerableObjectLayers;

    void OnFirstFrame() override;

protected:
    void OnToggled(bool isOn) override;
    float drainTime() const override { return Time::delta(); }

private:
    void OnBarrierHitEntity();
    void OnPlayerModelSet();
};

}  // namespace kova
