#pragma once

#include "engine/ui/Control.h"

namespace kova {

/// A button that reports every frame in which it is held.
class HoldButton : public Button {
public:
    Event<SceneObject&> OnHoldEvent;

protected:
    void Tick() override;
    virtual void OnHold() { OnHoldEvent(object()); }
};

/// One that also repeats while it is held, starting at once.
class RepeatButton : public HoldButton {
public:
    static void Describe(TypeBuilder<RepeatButton>& type);

    float interval = 0.2f;  ///< Real seconds.

    Event<SceneObject&> OnRepeatEvent;

protected:
    void OnHold() override;
    virtual void OnRepeat() { OnRepeatEvent(object()); }

private:
    double lastRepeatTime_ = 0;
};

}  // namespace kova
