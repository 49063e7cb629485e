#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Letterboxes the camera on its object to a fixed shape, once, at creation.
class CameraViewportRatioController : public Component {
public:
    enum class AspectType { Width, Height };  ///< The side of the screen that the picture fills.

    static void Describe(TypeBuilder<CameraViewportRatioController>& type);

    AspectType aspectType = AspectType::Width;
    float aspectRatioWidth = 2;
    float aspectRatioHeight = 3;

private:
    void OnCreate() override;
};

/// Scales its object, at creation, by how much wider the screen is than the shape it was made for.
class TransformScaleAspectRatioController : public Component {
public:
    static void Describe(TypeBuilder<TransformScaleAspectRatioController>& type);

    float aspectRatioWidth = 3;
    float aspectRatioHeight = 4;
    bool updateTransformScale = true;
    bool clampScale = false;
    float scaleMin = 0;
    float scaleMax = 1;

    float scaleModifier() const;

private:
    void OnCreate() override;
};

class UnitConverter {
public:
    static constexpr float InchesToCentimeters = 2.54f;

    static float ScreenPixelsPerCm();
};

}  // namespace kova
