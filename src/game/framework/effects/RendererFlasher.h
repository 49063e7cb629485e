#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/effects/ObjectFlasher.h"

namespace kova {

class Renderer;

/// Flashes by pulsing the alpha of one colour on every material of its renderers.
class RendererFlasher : public ObjectFlasher {
public:
    static void Describe(TypeBuilder<RendererFlasher>& type);

    Ref<SceneObject> target;  ///< Where `AssignRenderers` looks.
    std::vector<Ref<Renderer>> renderers;
    float targetFlashColorAlpha = 1;
    std::string flashColorPropertyName = "_FlashColor";

    using ObjectFlasher::Flash;
    void Flash(float duration) override;
    void CancelAndReset() override;

    void AssignRenderers();
    void ClearRenderers() { renderers.clear(); }
    void AddRenderer(Ref<Renderer> renderer);

private:
    void FlashMaterial(const Asset<Material>& material, float seconds);

    Tween tweenSequence_;
};

}  // namespace kova
