/*
 * Declares a toggle gadget that keeps its player's collider and the current model's renderers at
 * hand for each switch.
 */
#pragma once

#include "game/gadgets/gadgets/ToggleGadget.h"

namespace kova {

class InvisibleRenderer;

/// Hides the character from enemies.
class InvisibleGadget : public ToggleGadget {
public:
    void Initialize(Ref<SceneObject> player) override;

    void Tick() override;

protected:
    void OnToggled(bool isOn) override;

private:
    void CollectRenderers();
    void Reappear();

    Ref<Collider> playerCollider_;
    // Belongs to the model last collected from.
    std::vector<Ref<InvisibleRenderer>> invisibleRenderers_;
};

}  // namespace kova
