#pragma once

#include "engine/scene/Component.h"
#include "game/data/Ids.h"

namespace kova {

/// Equipment on one of a character's three secondary buttons. The action controller makes it from its id's template,
/// initialises it, and only then parents it; a level's own equipment may initialise it a second time.
class Gadget : public Component {
public:
    static void Describe(TypeBuilder<Gadget>& type);

    GadgetId gadgetId = GadgetId::Undefined;
    std::vector<GadgetId> cancellableGadgets;  ///< Pressing one of these cancels this gadget.
    int level = 1;
    bool shouldApplySavedStats = true;

    virtual void Initialize(Ref<SceneObject> /*player*/) {}

    // A hold or a release can come without a press: the button may be held through a pause, or while equipping.
    virtual void OnActionButtonDown() = 0;
    virtual void OnActionButtonPressed() = 0;
    virtual void OnActionButtonUp() = 0;
    /// Ends whatever it is doing and gives the owner back what it took. Harmless when idle.
    virtual void Cancel() = 0;

    /// Whether it holds something of its owner's. One that is removed meanwhile cancels itself.
    virtual bool isRunning() const { return false; }

    void ApplySavedStats();

    void OnCreate() override;
    void OnTornDown() override;
};

}  // namespace kova
