#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

class MaterialList;
class Renderer;

/// One alpha for a group of renderers.
class RendererGroup : public Component {
public:
    static void Describe(TypeBuilder<RendererGroup>& type);

    std::vector<Ref<Renderer>> renderers;
    bool assignSharedMaterials = false;  ///< Gives all renderers the same private copies of `sharedMaterials`.
    std::vector<Asset<Material>> sharedMaterials;
    float fadeDuration = 0.5f;
    Ease fadeEase = Ease::OutQuad;
    bool ignoreTimeScale = false;
    bool setTransparencyRendererQueue = false;
    int opaqueRenderQueue = -1;  ///< -1 leaves it to the material, here and below.
    int transparentRenderQueue = -1;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    void FadeAlpha(float value) { FadeAlpha(value, fadeDuration); }
    void FadeAlpha(float value, float duration);

    void Initialize();  ///< The first `SetAlpha` does this by itself.
    void FindRenderers();

    static void SetMaterialsAlpha(const MaterialList& materials, float value);
    static void SetMaterialsRenderQueue(const MaterialList& materials, int value);

private:
    void OnTornDown() override;
    void ApplyAlpha(const MaterialList& materials) const;

    float alpha_ = 1;
    bool isInitialized_ = false;
    std::vector<Asset<Material>> cloneSharedMaterials_;
    Tween colorTween_;
};

}  // namespace kova
