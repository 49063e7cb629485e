#pragma once

#include "game/data/design/Reward.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;
class Sprite;

/// A reward's picture: the item's own, or crons.
Asset<Sprite> LoadRewardIcon(const Reward& reward);

/// The banner that announces a reward. It only shows it: whoever calls has handed it out.
class RewardPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<RewardPanelController>& type);

    /// The scene's banner. One is made from "UI/RewardPanel" when there is none.
    static Ref<RewardPanelController> instance();

    Ref<Label> textReward;
    Ref<Image> icon;
    Ref<SceneObject> panel;
    float panelShakeDuration = 0.5f;
    float panelShakeStrength = 20;
    int panelShakeVibrato = 20;

    const Reward& reward() const { return reward_; }

    using UIViewController::Show;
    void Show(const Reward& reward);
    void ShakePanel();

private:
    static inline AppState<Ref<RewardPanelController>> instance_;

    Reward reward_;
};

}  // namespace kova
