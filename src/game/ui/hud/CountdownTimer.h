/*
 * Declares a countdown whose seconds left change only through SetCountdown, so that the text and
 * the background keep step with the value.
 */
#pragma once

#include "game/framework/views/ViewController.h"

namespace kova {

class Image;
class Label;
class Sprite;

/// The HUD's countdown. It raises nothing at zero: its owner watches `countdown`.
class CountdownTimer : public ViewController {
public:
    static void Describe(TypeBuilder<CountdownTimer>& type);

    Ref<Image> background;
    Ref<Label> textTimer;
    std::string timeFormat = "{0:00}:{1:00}.{2:00}";  ///< Minutes, seconds and hundredths.
    bool started = false;
    float urgentTime = 10;
    float speed = 1;
    bool unscaledTimeUpdate = false;
    Asset<Sprite> backgroundSpriteNormal;
    Asset<Sprite> backgroundSpriteUrgent;

    float countdown() const { return countdown_; }
    void SetCountdown(float seconds);

    using ViewController::Show;
    void Show(float duration);
    // Goes on from the time left. It neither resets the value nor shows the view, and nothing
    // counts down until the view is ready.
    void StartCountdown() { started = true; }
    void PauseCountdown() { started = false; }

protected:
    void DeactivateView() override;

private:
    void Tick() override;

    float countdown_ = 0;
};

}  // namespace kova
