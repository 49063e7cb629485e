#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

/// The view that ends the story. The last level's script fades its two panels.
class EndingViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<EndingViewController>& type);

    Ref<CanvasGroup> thanksPanel;
    Ref<CanvasGroup> splashImagePanel;
};

}  // namespace kova
