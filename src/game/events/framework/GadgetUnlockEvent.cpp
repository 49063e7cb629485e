/*
 * Runs as one routine under the pause that `Play` puts around it; the save data, the portal and
 * the door change only after the player has closed the view.
 */
#include "game/events/framework/GadgetUnlockEvent.h"

#include "game/data/save/GameDataManager.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/switching/Door.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(GadgetUnlockEvent, GameEventObject) { KOVA_FIELDS(gadgetId, gadgetPortal); }

Routine GadgetUnlockEvent::Unlock() {
    gadgetPortal->TriggerUnlockEffect();
    co_await RealSeconds(0.5);

    const Ref<GadgetUnlockViewController> view = GameUIManager::instance()->gadgetUnlockViewController;
    view->Show(gadgetId);
    co_await view->WaitForClosed();

    GameDataManager::gameData()->UnlockGadget(gadgetId);
    gadgetPortal->ToggleActiveState(false);
    // A portal without an exit door skips this; the gadget is unlocked either way.
    if (gadgetPortal->doorExit) gadgetPortal->doorExit->SetIsOpened(true);
    co_await PlayOnGadgetUnlockViewClosed();
}

}  // namespace kova
