/*
 * Splits toggle feedback into a base that knows when to update and subclasses that know what to
 * change. Both the first frame and the wired event go through OnToggleValueChanged, which ends in
 * Show.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Graphic;
class Image;
class Label;
class Sprite;
class Toggle;

/// Shows a toggle's state on another widget. Wire the toggle's `onValueChanged` to `OnToggleValueChanged`.
class ToggleFeedback : public Component {
public:
    static void Describe(TypeBuilder<ToggleFeedback>& type);

    Ref<Toggle> toggle;

    void OnToggleValueChanged();

private:
    // The event reports changes only, so this first call brings the target into line with the
    // toggle's starting state.
    void OnFirstFrame() override { OnToggleValueChanged(); }
    // May be called with the state already on display, so an override should set a value rather
    // than flip one.
    virtual void Show(bool isOn) = 0;
};

class ToggleChangeColor : public ToggleFeedback {
public:
    static void Describe(TypeBuilder<ToggleChangeColor>& type);

    Ref<Graphic> targetGraphic;
    Color colorOn;
    Color colorOff;

private:
    void Show(bool isOn) override;
};

class ToggleChangeSprite : public ToggleFeedback {
public:
    static void Describe(TypeBuilder<ToggleChangeSprite>& type);

    Ref<Image> targetGraphic;
    Asset<Sprite> spriteOn;
    Asset<Sprite> spriteOff;

private:
    void Show(bool isOn) override;
};

class ToggleChangeText : public ToggleFeedback {
public:
    static void Describe(TypeBuilder<ToggleChangeText>& type);

    Ref<Label> targetText;
    std::string textOn;
    std::string textOff;

private:
    void Show(bool isOn) override;
};

}  // namespace kova
