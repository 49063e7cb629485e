/*
 * Announces a reward by name and picture on a shared banner that is found or made on demand. Show
 * fills in the content before it opens the view, and LoadRewardIcon, which the daily reward items
 * use as well, picks the picture.
 */
#include "game/ui/menus/RewardPanelController.h"

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/design/RewardManager.h"
#include "game/framework/views/LazyPanel.h"

namespace kova {

KOVA_TYPE(RewardPanelController, UIViewController) {
    KOVA_FIELDS(textReward, icon, panel, panelShakeDuration, panelShakeStrength, panelShakeVibrato);
    KOVA_METHODS(ShakePanel);
}

Asset<Sprite> LoadRewardIcon(const Reward& reward) {
    // Currency is settled first because it has one fixed icon and needs no item definition.
    if (reward.type == RewardType::Currency) return Resources::Load<Sprite>("Store/Icons/CronPouch");

    const auto item = ItemDataManager::LoadItemDefinition(reward.id);
    // Null when no item has the reward's id, so callers must be ready for a missing icon.
    return item ? ItemDataManager::LoadItemIcon(*item) : nullptr;
}

Ref<RewardPanelController> RewardPanelController::instance() { return FindOrInstantiate(*instance_, "UI/RewardPanel"); }

void RewardPanelController::Show(const Reward& reward) {
    reward_ = reward;
    textReward->SetText(RewardManager::GetRewardName(reward));
    icon->SetSprite(LoadRewardIcon(reward));
    Show();
}

void RewardPanelController::ShakePanel() {
    Tween::Shake(panel, panelShakeDuration, panelShakeStrength, panelShakeVibrato).InRealTime();
}

}  // namespace kova
