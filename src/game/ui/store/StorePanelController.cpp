/*
 * Registers the references common to store pages once, outside the template that builds on them.
 */
#include "game/ui/store/StorePanelController.h"

namespace kova {

KOVA_TYPE(StorePage, UIViewController) {
    KOVA_FIELDS(storeCurrencyPanelController, storePlayerSelectionPanelController, itemListControllerObject,
                detailsPanelControllerObject);
}

}  // namespace kova
