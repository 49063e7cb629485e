#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace kova {

class Button;
class Canvas;
class ViewController;

/// Lets a key tap the button on its object. A press while the button's view is still coming in is kept until it is in.
class ButtonKeyBinding : public Component {
public:
    static void Describe(TypeBuilder<ButtonKeyBinding>& type);

    Key key = Key::None;
    bool shouldRaycastHitButton = false;  ///< Only while nothing covers the button.

private:
    void OnCreate() override;
    void Tick() override;

    bool isViewComingIn() const;
    void Press();

    Ref<Button> button_;
    Ref<Canvas> canvas_;
    Ref<ViewController> view_;
    bool isPressHeld_ = false;
};

}  // namespace kova
