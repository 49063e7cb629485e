#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Material;

/// A beacon that shrinks and dims as the camera's target comes close. It only works while it is in view.
class GlowPlane : public Component {
public:
    static void Describe(TypeBuilder<GlowPlane>& type);

    float minGlow = 0.2f;  ///< Its smallest scale too.
    float maxGlow = 0.5f;
    Color glowColor;
    float distanceScaleMultiplier = 0.35f;
    float distanceGlowMultiplier = 0.1f;

private:
    void OnFirstFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
    void Tick() override;

    Asset<Material> material_;
    Vec3 originalScale_;
};

}  // namespace kova
