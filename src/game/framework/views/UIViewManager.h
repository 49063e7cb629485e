#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class UIViewController;

/// A scene's stack of views, with a way back.
class UIViewManager : public Singleton<UIViewManager> {
public:
    static void Describe(TypeBuilder<UIViewManager>& type);

    Ref<UIViewController> startupViewController;

    /// Both do nothing unless the one view can show and the other can close.
    void SwitchView(Ref<UIViewController> viewController, bool closeCurrentView = true);
    void SwitchToPreviousView();

    Ref<UIViewController> GetCurrentView() const;
    Ref<UIViewController> GetPreviousView() const;

private:
    void OnFirstFrame() override;

    std::vector<Ref<UIViewController>> viewControllerStacks_;
};

}  // namespace kova
