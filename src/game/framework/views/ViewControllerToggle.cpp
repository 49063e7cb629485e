#include "game/framework/views/ViewControllerToggle.h"

#include "engine/ui/Toggle.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(ViewControllerToggle, Component) {
    KOVA_FIELDS(toggle, viewController, invokeToggleValueChangedEventOnStart);
}

void ViewControllerToggle::OnFirstFrame() {
    toggle->onValueChanged.Subscribe(this, &ViewControllerToggle::OnToggleValueChanged);
    if (invokeToggleValueChangedEventOnStart) OnToggleValueChanged(toggle->isOn());
}

void ViewControllerToggle::OnToggleValueChanged(bool value) {
    if (value) {
        viewController->Show();
    } else {
        viewController->CloseImmediately();
    }
}

}  // namespace kova
