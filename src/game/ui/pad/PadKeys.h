#pragma once

#include <string>

#include "engine/platform/Input.h"
#include "engine/ui/UIRect.h"

namespace kova {

class Label;

/// A key cap on a control. It shows only where there is a keyboard, and only once it has a caption.
class KeyHint : public Component {
public:
    static void Describe(TypeBuilder<KeyHint>& type);

    Ref<Label> caption;

    void Show(std::string_view keyName);

    void OnCreate() override;
};

/// Lets a key hold the pad's button on its object, as a thumb would: only while a thumb could reach it, so that a key
/// pressed under a dialog or a menu taps nothing that covers the button.
class PadKeyBinding : public UIElement {
public:
    static void Describe(TypeBuilder<PadKeyBinding>& type);

    PadControl control = PadControl::Action;

private:
    void Tick() override;
};

}  // namespace kova
