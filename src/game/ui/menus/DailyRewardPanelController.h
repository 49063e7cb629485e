#pragma once

#include "engine/ui/Control.h"
#include "game/data/design/Reward.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;
class PlayerCronPanelController;
class Sprite;

/// One day of the reward chain. Only today's can be tapped, and only until it is collected.
class DailyRewardListItem : public Button {
public:
    static void Describe(TypeBuilder<DailyRewardListItem>& type);

    Ref<Label> textReward;
    Ref<Label> textDay;
    Ref<Image> icon;
    Asset<Sprite> hiddenRewardIcon;
    Ref<SceneObject> iconCollected;
    Ref<SceneObject> selectionHighlight;
    std::string hiddenRewardText = "?";
    std::string stringDayFormat = "Day {0}";  ///< Also its key in the localisation table.
    Ref<CanvasGroup> canvasGroup;
    float inactiveCanvasAlpha = 0.7f;

    const Reward& reward() const { return reward_; }
    bool isSelected() const { return isSelected_; }
    void SetIsSelected(bool isSelected);
    bool isCollected() const { return isCollected_; }
    void SetIsCollected(bool isCollected);

    void Initialize(const Reward& reward, bool isSelected, bool isCollected, bool hidden, int dayNumber);
    void OnCollected() { SetIsCollected(true); }

private:
    void UpdateInteractable();

    Reward reward_;
    bool isSelected_ = false;
    bool isCollected_ = false;
};

/// Shows the five days of the reward chain, and hands out today's.
class DailyRewardPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<DailyRewardPanelController>& type);

    Ref<PlayerCronPanelController> cronPanelController;
    Ref<DailyRewardListItem> rewardListItemTemplate;
    Ref<SceneObject> rewardListItemContainer;
    std::string messagePromptDoubleReward;  ///< A text, or its key in the localisation table.

    const std::vector<Ref<DailyRewardListItem>>& rewardListItems() const { return rewardListItems_; }

    void OnRewardListItemClicked(DailyRewardListItem& item);
    bool CanDoubleReward() const;
    void CollectReward(DailyRewardListItem& item);  ///< Does nothing once today's is claimed.

private:
    void ActivateView() override;
    void DeactivateView() override;

    void CreateListItems();
    void UpdateListItems();
    void OnDoubleRewardAnswered(bool wantsVideo);
    void OnRewardVideoCompleted();
    void OnRewardPanelClosed();

    std::vector<Ref<DailyRewardListItem>> rewardListItems_;
    Ref<DailyRewardListItem> selectedListItem_;
    bool doubleReward_ = false;
};

}  // namespace kova
