#include "game/ui/menus/RewardedAdPanelController.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace kova {

KOVA_PLAIN_TYPE(RewardedAdPanelController, UIViewController);

Ref<RewardedAdPanelController> RewardedAdPanelController::instance() {
    Ref<RewardedAdPanelController>& cached = *instance_;
    if (!cached) cached = Scenes::Find<RewardedAdPanelController>();
    if (!cached) cached = Instantiate(LoadTemplate<RewardedAdPanelController>("UI/RewardedAdPanel"));
    return cached;
}

}  // namespace kova
