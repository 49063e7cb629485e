#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class DailyRewardListItem;
class PlayerCronPanelController;

/// Shows the five days of the reward chain, and hands out today's.
class DailyRewardPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<DailyRewardPanelController>& type);

    Ref<PlayerCronPanelController> cronPanelController;
    Ref<DailyRewardListItem> rewardListItemTemplate;
    Ref<SceneObject> rewardListItemContainer;
    std::string messagePromptDoubleReward;

    void OnRewardListItemClicked(DailyRewardListItem& item);
    bool CanDoubleReward() const;
    void CollectReward(DailyRewardListItem& item);

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    void OnRewardVideoCompleted();

    std::vector<Ref<DailyRewardListItem>> rewardListItems_;
    Ref<DailyRewardListItem> selectedListItem_;
    bool doubleReward_ = false;
};

}  // namespace kova
