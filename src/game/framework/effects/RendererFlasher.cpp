/*
 * Runs one tween sequence per flash, holding a looped alpha tween for each material that has the
 * flash colour property. A new flash kills the running sequence and replaces it, while a cancel
 * completes it.
 */
#include "game/framework/effects/RendererFlasher.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kova {

KOVA_TYPE(RendererFlasher, ObjectFlasher) {
    KOVA_FIELDS(target, renderers, targetFlashColorAlpha, flashColorPropertyName);
    KOVA_METHODS(AssignRenderers, ClearRenderers, AddRenderer);
}

void RendererFlasher::Flash(float duration) {
    if (renderers.empty()) return;

    tweenSequence_.Kill();
    tweenSequence_ = Tween::Sequence(this);
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials()) FlashMaterial(material, duration);
    }
}

void RendererFlasher::FlashMaterial(const Asset<Material>& material, float seconds) {
    Tween::KillAll(material);
    if (!material->HasProperty(flashColorPropertyName)) return;

    // Both ends of the tween replace the alpha read here, so a flash that was cut short doesn't
    // change the strength of the next one.
    const Color color = material->GetColor(flashColorPropertyName);
    // All tweens start at time 0, so the materials pulse together. With 2 loops of 0.12 s, the
    // alpha is up after 0.12 s and down again after 0.24 s.
    tweenSequence_.At(
        0, Tween::MaterialValue(material, flashColorPropertyName, color.WithAlpha(targetFlashColorAlpha), seconds)
               .From(color.WithAlpha(0))
               .Eased(Ease::Flash)
               .Looped(loops, LoopStyle::BackAndForth));
}

// Empties the member before completing the sequence it held.
void RendererFlasher::CancelAndReset() { std::exchange(tweenSequence_, {}).Complete(); }

void RendererFlasher::AssignRenderers() {
    if (target) renderers = target->GetAllInChildren<Renderer>(Inactive::Include);
}

void RendererFlasher::AddRenderer(Ref<Renderer> renderer) {
    if (std::ranges::find(renderers, renderer) == renderers.end()) renderers.push_back(renderer);
}

}  // namespace kova
