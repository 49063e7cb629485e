#include "game/framework/views/UIViewManager.h"

#include "game/framework/views/UIViewController.h"

namespace kova {

KOVA_TYPE(UIViewManager, Component) {
    KOVA_FIELDS(startupViewController);
    KOVA_METHODS(SwitchToPreviousView);
    type.Method<UIViewController&>("SwitchView",
                                   [](UIViewManager& views, UIViewController& view) { views.SwitchView(view); });
}

void UIViewManager::OnFirstFrame() {
    if (startupViewController) SwitchView(startupViewController);
}

void UIViewManager::SwitchView(Ref<UIViewController> viewController, bool closeCurrentView) {
    if (!viewController->CanShowView()) return;

    if (const auto current = GetCurrentView(); current && closeCurrentView) {
        if (!current->CanCloseView()) return;
        current->Close();
    }
    viewController->Show();
    viewControllerStacks_.push_back(viewController);
}

void UIViewManager::SwitchToPreviousView() {
    const Ref<UIViewController> previous = GetPreviousView();
    const Ref<UIViewController> current = GetCurrentView();
    if (!previous || !previous->CanShowView() || (current && !current->CanCloseView())) return;

    if (current) current->Close();
    viewControllerStacks_.pop_back();
    previous->Show();
}

Ref<UIViewController> UIViewManager::GetCurrentView() const {
    return viewControllerStacks_.empty() ? nullptr : viewControllerStacks_.back();
}

Ref<UIViewController> UIViewManager::GetPreviousView() const {
    return viewControllerStacks_.size() < 2 ? nullptr : viewControllerStacks_.rbegin()[1];
}

}  // namespace kova
