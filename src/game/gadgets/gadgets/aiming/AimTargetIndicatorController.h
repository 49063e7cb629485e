#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A marker that grows on the ground and then returns to its pool.
class AimTargetIndicatorController : public Component {
public:
    static void Describe(TypeBuilder<AimTargetIndicatorController>& type);

    Ref<SceneObject> indicator;
    LayerMask layerMask = LayerMask::All();
    float raycastDistance = 5;
    float hoverHeight = 0.01f;
    float indicatorScale = 1;
    Curve scaleTweenCurve = Curve::Linear();
    float scaleTweenDuration = 1;

    void OnActivated() override;
    void Tick() override;
};

}  // namespace kova
