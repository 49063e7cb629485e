/*
 * Counts the fingers on a control and notes when the first came or the last left. From that time
 * shownScale works out the sink and spring whenever it is asked, so no animation state needs
 * updating. Presses are counted only while the control is usable, and a button's tap ends in
 * Click.
 */
#include "engine/ui/Control.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/UISystem.h"

namespace kova {
namespace {

constexpr float kSinkTime = 0.06f;
constexpr float kSpringTime = 0.35f;
constexpr float kSpringDamping = 12;
constexpr float kSpringSpeed = 26;  ///< Radians a second.

}  // namespace

KOVA_TYPE(Control, UIElement) {
    KOVA_FIELDS(interactable_, pressedScale, greysOut, sound);
    KOVA_METHODS(SetInteractable, Select);
}

bool Control::isUsable() const { return isLive() && interactable_ && UISystem::IsInteractable(object()); }

void Control::Select() { UISystem::Select(object()); }

float Control::shownScale() const {
    if (!changedAt_) return 1;

    const float age = float(Time::unscaledNow() - *changedAt_);
    if (fingers_ > 0) return Lerp(1, pressedScale, age / kSinkTime);
    if (age > kSpringTime) return 1;
    // A damped swing about 1. With a pressedScale of 0.93 it starts at 0.93, overshoots to about
    // 1.017 after 0.12 seconds, and is within about 0.1 percent of 1 when cut off.
    return 1 + (pressedScale - 1) * std::exp(-kSpringDamping * age) * std::cos(kSpringSpeed * age);
}

void Control::OnDeactivated() {
    fingers_ = 0;
    changedAt_.reset();
}

void Control::OnPress(const Pointer&) {
    if (!isUsable()) return;
    Select();
    if (++fingers_ == 1) changedAt_ = Time::unscaledNow();
}

void Control::OnRelease(const Pointer&) {
    // A press that was refused was never counted, so its release finds zero here and starts no
    // spring.
    if (fingers_ > 0 && --fingers_ == 0) changedAt_ = Time::unscaledNow();
}

void Control::PlaySound() const {
    if (sound) (*SoundEvent)(sound);
}

KOVA_TYPE(Button, Control) {
    KOVA_FIELDS(onClick);
    KOVA_METHODS(Click);
}

void Button::Click() {
    // Tested here as well, since Click can be called without a tap.
    if (!isUsable()) return;
    PlaySound();
    onClick();
}

void Button::OnTap(const Pointer&) {
    // Another finger may have taken the selection since this one pressed.
    if (isUsable()) Select();
    Click();
}

KOVA_TYPE(TouchArea, UIElement) { KOVA_FIELDS(onDown, onUp); }

void TouchArea::OnPress(const Pointer&) {
    // A blocked press is not counted. Two overlapping fingers cause one onDown and, when the last
    // lifts, one onUp.
    if (UISystem::IsInteractable(object()) && ++fingers_ == 1) onDown();
}

void TouchArea::OnRelease(const Pointer&) {
    if (fingers_ > 0 && --fingers_ == 0) onUp();
}

}  // namespace kova
