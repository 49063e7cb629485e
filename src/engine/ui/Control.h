#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace kova {

class AudioClip;

/// The base of what the player works with a finger. Its whole rectangle catches touches. It sinks when pressed and
/// springs back, and turns grey when switched off; all that happens in the picture only, not to its object.
class Control : public UIElement, public PressListener {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Asks the game, which knows the volume, to play a control's sound.
    static inline AppState<Event<const Asset<AudioClip>&>> SoundEvent;

    float pressedScale = 0.93f;
    bool greysOut = true;
    Asset<AudioClip> sound;

    bool interactable() const { return interactable_; }  ///< Its own switch.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool isUsable() const;  ///< Live and interactable, and so are the groups above it.
    bool isPressed() const { return fingers_ > 0 && isUsable(); }

    void Select();
    float shownScale() const;

    void OnDeactivated() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

protected:
    void PlaySound() const;

private:
    bool interactable_ = true;
    int fingers_ = 0;
    std::optional<double> changedAt_;
};

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    ReactionList<> onClick;

    /// What a tap does once the button is selected. Nothing happens unless it is usable.
    void Click();

    void OnTap(const Pointer& pointer) override;
};

/// Lets content wire the moments at which a finger comes and goes. A control beside it can switch it off.
class TouchArea : public UIElement, public PressListener {
public:
    static void Describe(TypeBuilder<TouchArea>& type);

    ReactionList<> onDown;
    ReactionList<> onUp;

    void OnDeactivated() override { fingers_ = 0; }
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    int fingers_ = 0;
};

}  // namespace kova
