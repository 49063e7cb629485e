/*
 * Slides textures at a steady speed and fades one texture into another. The two scrollers add
 * speed times frame time to an offset every tick, while the crossfade is a routine that spreads
 * its work over frames and writes to the renderer's material.
 */
#include "game/framework/textures/TextureMotion.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace kova {

KOVA_TYPE(TextureOffsetScroller, Component) { KOVA_FIELDS(scrollSpeed, unscaledTimeUpdate); }

void TextureOffsetScroller::OnFirstFrame() { thisRenderer_ = Get<Renderer>(); }

void TextureOffsetScroller::Tick() {
    thisRenderer_->material()->textureOffset +=
        scrollSpeed * (unscaledTimeUpdate ? Time::unscaledDelta() : Time::delta());
}

KOVA_TYPE(RawImageUVRectScroller, Component) { KOVA_FIELDS(rawImage, scrollSpeed); }

void RawImageUVRectScroller::Tick() {
    rawImage->uvRect.x += scrollSpeed.x * Time::delta();
    rawImage->uvRect.y += scrollSpeed.y * Time::delta();
}

Routine RendererHelper::Crossfade(Ref<Renderer> renderer, Asset<Texture> targetTexture, float duration) {
    const Asset<Material> material = renderer->material();
    if (!material->HasProperty("_Blend")) {
        Log::Error("Crossfade function requires shader which has the _Blend property.");
        co_return;
    }

    // The target sits in the second slot while `blend` climbs to exactly 1, which the clamp to
    // `duration` ensures. A duration of zero skips the loop and swaps at once.
    material->secondTexture = targetTexture;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed = std::min(elapsed + Time::delta(), duration);
        material->blend = elapsed / duration;
        co_await NextFrame();
    }
    // The target becomes the main texture and `blend` returns to 0 in the same frame, so the
    // picture does not jump.
    material->secondTexture = std::exchange(material->texture, targetTexture);
    material->blend = 0;
    co_await NextFrame();
}

}  // namespace kova
