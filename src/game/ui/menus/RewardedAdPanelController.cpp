/*
 * Gets the shared panel through instance_, and has it made from its resource if there is none.
 */
#include "game/ui/menus/RewardedAdPanelController.h"

#include "game/framework/views/LazyPanel.h"

namespace kova {

KOVA_PLAIN_TYPE(RewardedAdPanelController, UIViewController);

Ref<RewardedAdPanelController> RewardedAdPanelController::instance() {
    return FindOrInstantiate(*instance_, "UI/RewardedAdPanel");
}

}  // namespace kova
