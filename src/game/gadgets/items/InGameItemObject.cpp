/*
 * Applies an item's effect first and its aftermath second, so the menu closes, for items that ask
 * for it, only once the effect has run.
 */
#include "game/gadgets/items/InGameItemObject.h"

#include "game/ui/ingame/InGameItemMenuController.h"

namespace kova {

KOVA_TYPE(InGameItemObject, Component) {
    KOVA_FIELDS(shouldCloseItemMenuAfterUsed);
    KOVA_METHODS(Use);
}

void InGameItemObject::Use() {
    UseItem();
    OnUsed();
}

void InGameItemObject::OnUsed() {
    if (!shouldCloseItemMenuAfterUsed) return;
    if (const auto menu = InGameItemMenuController::instance()) menu->Close();
}

}  // namespace kova
