#pragma once

#include "game/level/pickups/Cron.h"

namespace kova {

class VisibilityEventRelay;

/// A festive packet that a hero picks up by touching it, counted by its mission's manager. It spins and sparkles
/// only while it is in view.
class MissionPacket : public Collectible {
public:
    static void Describe(TypeBuilder<MissionPacket>& type);

    Ref<VisibilityEventRelay> rendererVisibilityEventRelay;
    Ref<Component> rotator;
    Ref<SceneObject> effects;

    /// Counts once: two colliders that enter in one step find it destroyed the second time.
    void Collect() override;

    void OnRendererVisibilityEventRelay_BecameVisible(VisibilityEventRelay& sender);
    void OnRendererVisibilityEventRelay_BecameInvisible(VisibilityEventRelay& sender);

protected:
    void OnCreate() override;

    virtual void OnRegistered() = 0;  ///< At its creation, to be counted in the mission's total.
    virtual void OnCounted() = 0;     ///< After it has been taken.

private:
    Routine ToggleEffects(bool active);
};

}  // namespace kova
