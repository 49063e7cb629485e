/*
 * Shows a row of views one at a time, forwards only, and closes them all along with itself.
 */
#include "game/framework/views/UISequentialViewsController.h"

namespace kova {

KOVA_TYPE(UISequentialViewsController, UIViewController) {
    KOVA_FIELDS(viewControllers);
    KOVA_METHODS(SwitchNextView);
}

Ref<ViewController> UISequentialViewsController::ViewAt(int index) const {
    // Null outside the row, which is how SwitchNextView knows that it stands on the last step.
    return index >= 0 && index < std::ssize(viewControllers) ? viewControllers[index] : nullptr;
}

void UISequentialViewsController::Show() {
    UIViewController::Show();
    currentViewIndex = 0;
    currentViewController()->Show();
}

void UISequentialViewsController::DeactivateView() {
    UIViewController::DeactivateView();
    for (const auto& step : viewControllers) step->CloseImmediately();
}

void UISequentialViewsController::SwitchNextView() {
    const Ref<ViewController> current = currentViewController();
    const Ref<ViewController> next = ViewAt(currentViewIndex + 1);
    // Both views are asked before either is touched, so a refusal leaves the current step on show
    // and the index unchanged.
    if (!current || !next || !current->CanCloseView() || !next->CanShowView()) return;

    current->Close();
    next->Show();
    ++currentViewIndex;
}

}  // namespace kova
