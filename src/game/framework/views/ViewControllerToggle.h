#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Toggle;
class ViewController;

/// Makes a toggle into a tab: on shows a view, off closes it at once.
class ViewControllerToggle : public Component {
public:
    static void Describe(TypeBuilder<ViewControllerToggle>& type);

    Ref<Toggle> toggle;
    Ref<ViewController> viewController;
    bool invokeToggleValueChangedEventOnStart = true;

private:
    void OnFirstFrame() override;
    void OnToggleValueChanged(bool value);
};

}  // namespace kova
