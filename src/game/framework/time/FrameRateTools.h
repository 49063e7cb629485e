#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Canvas;
class Label;

class FrameRateSetter : public Component {
public:
    static void Describe(TypeBuilder<FrameRateSetter>& type);

    int frameRate = 60;

private:
    void OnCreate() override;
};

/// Writes the smoothed frame time into the top left corner of the screen.
class FPSDisplay : public Component {
private:
    void OnCreate() override;
    void Tick() override;

    float deltaTime_ = 0;
    Ref<Canvas> canvas_;
    Ref<Label> label_;
};

/// Wastes time every frame, to show how the game copes on a slow device.
class LagSimulator : public Component {
public:
    static void Describe(TypeBuilder<LagSimulator>& type);

    int t = 3'000'000;  ///< Square roots a frame.

private:
    void Tick() override;
};

}  // namespace kova
