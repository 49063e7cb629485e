/*
 * Each tick of a pressed button calls the virtual OnHold, where RepeatButton adds a repeat once
 * more than interval real seconds have passed.
 */
#include "game/framework/widgets/HoldButton.h"

namespace kova {

KOVA_PLAIN_TYPE(HoldButton, Button);

void HoldButton::Tick() {
    if (isPressed()) OnHold();
}

KOVA_TYPE(RepeatButton, HoldButton) { KOVA_FIELDS(interval); }

void RepeatButton::OnHold() {
    HoldButton::OnHold();
    if (Time::realNow() - lastRepeatTime_ <= interval) return;

    lastRepeatTime_ = Time::realNow();
    OnRepeat();
}

}  // namespace kova
