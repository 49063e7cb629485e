/*
 * Sets the frame rate once at creation, shows a smoothed frame time, and can burn processor time
 * to slow frames down.
 */
#include "game/framework/time/FrameRateTools.h"

#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

KOVA_TYPE(FrameRateSetter, Component) { KOVA_FIELDS(frameRate); }

void FrameRateSetter::OnCreate() { Screen::SetFrameRate(frameRate); }

KOVA_PLAIN_TYPE(FPSDisplay, Component);

void FPSDisplay::OnCreate() {
    canvas_ = SceneObject::Create("Overlay", object())->Add<Canvas>();
    canvas_->sortOrder = ProjectConstants::SortingLayers::DEBUG_OVERLAY;
    label_ = SceneObject::Create("Frame time", canvas_->object())->Add<Label>();
    label_->align = UIAnchor::TopLeft;
}

void FPSDisplay::Tick() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time. Starting from zero, the reading takes
    // about 22 steady frames to reach 90 percent.
    deltaTime_ += (Time::realDelta() - deltaTime_) * kSmoothing;

    canvas_->designSize = Screen::size();
    // Four percent of the screen's height in whole units, so 1080 gives 43.
    label_->size = float(Screen::height() * 2 / 50);
    label_->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime_ * 1000, 1 / deltaTime_));
}

KOVA_TYPE(LagSimulator, Component) { KOVA_FIELDS(t); }

void LagSimulator::Tick() {
    // `volatile` keeps the compiler from removing a loop whose result nobody reads.
    [[maybe_unused]] volatile double result = 0;
    for (int i = 0; i < t; ++i) result = std::sqrt(i);
}

}  // namespace kova
