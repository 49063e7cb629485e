#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace kova {

class Button;
class Canvas;

/// Lets a key tap the button on its object.
class ButtonKeyBinding : public Component {
public:
    static void Describe(TypeBuilder<ButtonKeyBinding>& type);

    Key key = Key::None;
    bool shouldRaycastHitButton = false;  ///< Only while nothing covers the button.

private:
    void OnCreate() override;
    void Tick() override;

    Ref<Button> button_;
    Ref<Canvas> canvas_;
};

}  // namespace kova
