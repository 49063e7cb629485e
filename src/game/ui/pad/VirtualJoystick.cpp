/*
 * Turns the drag of one finger into a movement axis and draws the stick beneath it. Each tick
 * offers the stick to the input layer, handles touches, then places the images, so that they show
 * the positions just worked out. Once a touch lands within bounds, only that finger is followed,
 * until it lifts or vanishes.
 */
#include "game/ui/pad/VirtualJoystick.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/framework/helpers/MathHelper.h"

namespace kova {

KOVA_TYPE(VirtualJoystick, UIElement) {
    KOVA_FIELDS(origin, thumb, idleHint, dynamicControl, boundsInViewport, inputCurve, controlRange, boundsImage);
}

void VirtualJoystick::Tick() {
    Input::OfferPadControl(PadControl::Stick, KeyLanding(), RangeInPixels());
    ProcessTouches();
    PlaceImages();
}

Vec2 VirtualJoystick::KeyLanding() const {
    // The keys take hold of the stick where it is drawn at rest, so that it doesn't hop elsewhere as they push it.
    if (idleHint) {
        if (const Ref<UIRect> rest = idleHint->Get<UIRect>()) {
            const Vec2 centre = rest->screenCenter();
            if (IsWithinBounds(centre)) return centre;
        }
    }
    // Bounds are fractions of the screen, so the default left half on a 1920 by 1080 screen gives
    // the point (480, 540).
    return boundsInViewport.center() * Screen::size();
}

void VirtualJoystick::ProcessTouches() {
    const std::span<const Touch> touches = Input::touches();
    if (isDragging_) {
        const auto touch = std::ranges::find(touches, currentTouchId_, &Touch::fingerId);
        // A finger that is gone from the list ends the drag just as a lifted one does.
        if (touch == touches.end() || !touch->isDown()) return OnTouchUp();
        if (touch->phase == TouchPhase::Moved) OnTouching(touch->position);
        return;
    }

    const auto first = std::ranges::find_if(touches, &Touch::isDown);
    if (first == touches.end()) return;

    // Kept even if OnTouchDown turns the point down. The drag then hasn't begun, so the next tick
    // looks for the first finger again.
    currentTouchId_ = first->fingerId;
    OnTouchDown(first->position);
}

bool VirtualJoystick::IsWithinBounds(Vec2 screenPoint) const {
    return boundsInViewport.Contains(screenPoint / Screen::size());
}

float VirtualJoystick::RangeInPixels() const {
    // The default 7.5 on a 1920 by 1080 screen gives 0.075 * 1080 = 81 pixels.
    return controlRange / 100 * float(std::min(Screen::width(), Screen::height()));
}

void VirtualJoystick::OnTouchDown(Vec2 screenPoint) {
    if (!IsWithinBounds(screenPoint)) return;

    isDragging_ = true;
    startTouchPosition_ = currentTouchPosition_ = screenPoint;
    // Held for the whole drag, so a new sensitivity takes effect from the next touch.
    dragRange_ = RangeInPixels();
    ToggleJoystick(true);
}

void VirtualJoystick::OnTouching(Vec2 screenPoint) {
    const Vec2 pull = ClampLength(screenPoint - startTouchPosition_, dragRange_);
    // With a range of 81, a base at x = 100 and a finger at 300, the pull is 81: the base moves to
    // 219 and the knob to 300. Without dynamicControl they stay at 100 and 181.
    if (dynamicControl) startTouchPosition_ = screenPoint - pull;
    currentTouchPosition_ = startTouchPosition_ + pull;

    const auto respond = [this](float pixels) {
        // The curve sees only the size of the pull, as a share from 0 to 1, and the sign is put
        // back afterwards. Each axis is shaped separately.
        return inputCurve.Evaluate(std::abs(pixels) / dragRange_) * Sign(pixels);
    };
    axis_ = {respond(pull.x), respond(pull.y)};
}

// Also runs on deactivation, so that the axis can't keep its last value while the stick is off.
void VirtualJoystick::OnTouchUp() {
    isDragging_ = false;
    axis_ = {};
    currentTouchId_ = -1;
    ToggleJoystick(false);
}

void VirtualJoystick::ToggleJoystick(bool visible) {
    if (origin) origin->SetActive(visible);
    if (thumb) thumb->SetActive(visible);
    if (idleHint) idleHint->SetActive(!visible);
}

void VirtualJoystick::PlaceImages() {
    if (!isDragging_) return;

    const auto place = [this](const Ref<SceneObject>& image, Vec2 screenPoint) {
        const std::optional<Vec2> local = uiRect().ScreenToLocal(screenPoint);
        if (image && local) image->SetLocalPosition({*local, 0});
    };
    place(origin, startTouchPosition_);
    place(thumb, currentTouchPosition_);
}

KOVA_PLAIN_TYPE(JoystickAdapter, Component);

KOVA_TYPE(VirtualJoystickAdapter, JoystickAdapter) { KOVA_FIELDS(virtualJoystick, controlRangeMin, controlRangeMax); }

void VirtualJoystickAdapter::SetSensitivity(float value) {
    // The ends are swapped because a shorter travel makes a more sensitive stick: with the default
    // limits 0 gives 12.5, 0.5 gives 7.5 and 1 gives 2.5.
    virtualJoystick->controlRange = MathHelper::Map(value, 0, 1, controlRangeMax, controlRangeMin);
}

}  // namespace kova
