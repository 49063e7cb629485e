#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

/// A view that steps through a fixed row of views.
class UISequentialViewsController : public UIViewController {
public:
    static void Describe(TypeBuilder<UISequentialViewsController>& type);

    std::vector<Ref<ViewController>> viewControllers;  ///< At least one.
    int currentViewIndex = 0;

    Ref<ViewController> currentViewController() const { return ViewAt(currentViewIndex); }

    void Show() override;  ///< Goes back to the first step, even when it is on show already.
    void SwitchNextView();

protected:
    void DeactivateView() override;

private:
    Ref<ViewController> ViewAt(int index) const;
};

}  // namespace kova
