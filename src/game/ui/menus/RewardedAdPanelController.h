#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

/// Covers the game while a rewarded video is pending.
class RewardedAdPanelController : public UIViewController {
public:
    /// The scene's panel. One is made from "UI/RewardedAdPanel" when there is none.
    static Ref<RewardedAdPanelController> instance();

private:
    static inline AppState<Ref<RewardedAdPanelController>> instance_;
};

}  // namespace kova
