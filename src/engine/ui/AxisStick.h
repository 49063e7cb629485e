#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace kova {

/// Reports how far a finger has been dragged from where it pressed, as two axes that are read by name.
class AxisStick : public UIElement, public PressListener, public DragListener {
public:
    static void Describe(TypeBuilder<AxisStick>& type);

    /// -1..1 while a stick with that axis is held, else 0.
    static float Axis(std::string_view name);

    std::string horizontalAxis;
    std::string verticalAxis;
    float range = 70;  ///< Canvas units to full deflection.
    Ref<UIRect> knob;  ///< Optional; follows the finger.

    void OnDeactivated() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void Deflect(Vec2 axes);

    std::optional<int> finger_;
};

}  // namespace kova
