#pragma once

#include "game/data/Ids.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class GadgetPortal;

/// Presents the gadget of a portal, unlocks it and opens the way out. The unlock reaches the disk with the next save.
class GadgetUnlockEvent : public GameScript {
public:
    static void Describe(TypeBuilder<GadgetUnlockEvent>& type);

    GadgetId gadgetId = GadgetId::Undefined;
    Ref<GadgetPortal> gadgetPortal;

    Routine Play() override { return WhilePaused(Unlock()); }

protected:
    virtual Routine PlayOnGadgetUnlockViewClosed() { return {}; }  ///< The level is still paused.

private:
    Routine Unlock();
};

}  // namespace kova
