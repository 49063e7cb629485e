#pragma once

#include "engine/ui/UIRect.h"

namespace kova {

class Image;

/// A stick that appears wherever a thumb lands inside its part of the screen. It works in screen pixels.
/// Only the oldest finger on the screen can take hold of it.
class VirtualJoystick : public UIElement {
public:
    static void Describe(TypeBuilder<VirtualJoystick>& type);

    Ref<SceneObject> origin;  ///< The base and the knob: children, shown only during a drag.
    Ref<SceneObject> thumb;
    Ref<SceneObject> idleHint;   ///< Optional; shown in their place the rest of the time.
    bool dynamicControl = true;  ///< The base trails a finger that goes out of range.
    Rect boundsInViewport{0, 0, 0.5f, 1};
    Curve inputCurve = Curve::Linear();
    float controlRange = 7.5f;  ///< The knob's travel, in hundredths of the screen's shorter side.
    Ref<Image> boundsImage;

    Vec2 axis() const { return axis_; }
    bool isDragging() const { return isDragging_; }

    void OnTouchDown(Vec2 screenPoint);
    void OnTouching(Vec2 screenPoint);
    void OnTouchUp();
    void ToggleJoystick(bool visible);
    bool IsWithinBounds(Vec2 screenPoint) const;

protected:
    void Tick() override;
    void OnDeactivated() override { OnTouchUp(); }

private:
    void ProcessTouches();
    void PlaceImages();
    Vec2 KeyLanding() const;  ///< Where the movement keys put their finger down.
    float RangeInPixels() const;

    Vec2 axis_;
    Vec2 startTouchPosition_;
    Vec2 currentTouchPosition_;
    int currentTouchId_ = -1;
    bool isDragging_ = false;
    float dragRange_ = 0;  ///< Fixed at touch-down.
};

/// Where the pad gets its movement axis from.
class JoystickAdapter : public Component {
public:
    virtual bool dynamicControl() const = 0;
    virtual void SetDynamicControl(bool dynamicControl) = 0;
    virtual Vec2 GetAxis() const = 0;
    virtual void SetSensitivity(float value) = 0;  ///< 0..1.
};

class VirtualJoystickAdapter : public JoystickAdapter {
public:
    static void Describe(TypeBuilder<VirtualJoystickAdapter>& type);

    Ref<VirtualJoystick> virtualJoystick;
    float controlRangeMin = 2.5f;  ///< At full sensitivity.
    float controlRangeMax = 12.5f;

    bool dynamicControl() const override { return virtualJoystick->dynamicControl; }
    void SetDynamicControl(bool dynamicControl) override { virtualJoystick->dynamicControl = dynamicControl; }
    Vec2 GetAxis() const override { return virtualJoystick->axis(); }
    void SetSensitivity(float value) override;

protected:
    void OnActivated() override { virtualJoystick->SetEnabled(true); }
    void OnDeactivated() override { virtualJoystick->SetEnabled(false); }
};

}  // namespace kova
