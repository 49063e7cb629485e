/*
 * Applies one alpha to the materials of many renderers, either through copies that the whole group
 * shares or through each renderer's own list. `SetAlpha` initialises on first use, clamps the
 * value, then writes the alpha and, if asked, the render queue. The copies belong to the group,
 * which destroys them at teardown.
 */
#include "game/framework/effects/RendererGroup.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kova {

KOVA_TYPE(RendererGroup, Component) {
    KOVA_FIELDS(renderers, assignSharedMaterials, sharedMaterials, fadeDuration, fadeEase, ignoreTimeScale,
                setTransparencyRendererQueue, opaqueRenderQueue, transparentRenderQueue);
    KOVA_PROPERTY(alpha_, SetAlpha);
    KOVA_METHODS(Initialize, FindRenderers);
    // `FadeAlpha` is overloaded, so the lambda picks the form that takes its time from
    // `fadeDuration`.
    type.Method<float>("FadeAlpha", [](RendererGroup& group, float value) { group.FadeAlpha(value); });
}

void RendererGroup::Initialize() {
    // Set before the early return, so that a group without shared materials counts as initialised
    // too.
    isInitialized_ = true;
    if (!assignSharedMaterials || sharedMaterials.empty()) return;

    cloneSharedMaterials_.clear();
    for (const auto& material : sharedMaterials) cloneSharedMaterials_.push_back(material->Clone());
    for (const auto& renderer : renderers) renderer->SetMaterials(cloneSharedMaterials_);
}

void RendererGroup::OnTornDown() {
    for (const auto& material : cloneSharedMaterials_) material->Destroy();
}

void RendererGroup::SetAlpha(float alpha) {
    if (!isInitialized_) Initialize();

    alpha_ = Clamp01(alpha);
    if (assignSharedMaterials) return ApplyAlpha(cloneSharedMaterials_);
    for (const auto& renderer : renderers) {
        if (renderer) ApplyAlpha(renderer->materials());
    }
}

void RendererGroup::ApplyAlpha(const MaterialList& materials) const {
    SetMaterialsAlpha(materials, alpha_);
    // The alpha is already clamped, so just a full 1 counts as opaque; 0.99 takes the transparent
    // queue.
    if (setTransparencyRendererQueue)
        SetMaterialsRenderQueue(materials, alpha_ >= 1 ? opaqueRenderQueue : transparentRenderQueue);
}

void RendererGroup::FadeAlpha(float value, float duration) {
    // Without this, an earlier fade would go on driving the alpha against the new one.
    colorTween_.Kill();
    colorTween_ = Tween::Fade(this, value, duration).Eased(fadeEase).InRealTime(ignoreTimeScale);
}

void RendererGroup::FindRenderers() { renderers = GetAllInChildren<Renderer>(Inactive::Include); }

void RendererGroup::SetMaterialsAlpha(const MaterialList& materials, float value) {
    for (const auto& material : materials) material->color.a = value;
}

void RendererGroup::SetMaterialsRenderQueue(const MaterialList& materials, int value) {
    for (const auto& material : materials) material->renderQueue = value;
}

}  // namespace kova
