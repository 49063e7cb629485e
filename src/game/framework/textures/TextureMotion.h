#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Renderer;
class Texture;
class TextureImage;

/// Slides the texture of its object's renderer.
class TextureOffsetScroller : public Component {
public:
    static void Describe(TypeBuilder<TextureOffsetScroller>& type);

    Vec2 scrollSpeed;  ///< Whole textures a second, here and below.
    bool unscaledTimeUpdate = false;

private:
    void OnFirstFrame() override;
    void Tick() override;

    Ref<Renderer> thisRenderer_;
};

/// Slides the texture of an image on a canvas.
class RawImageUVRectScroller : public Component {
public:
    static void Describe(TypeBuilder<RawImageUVRectScroller>& type);

    Ref<TextureImage> rawImage;
    Vec2 scrollSpeed;

private:
    void Tick() override;
};

class RendererHelper {
public:
    /// Blends over to another texture, in scaled time. The material needs the `Crossfade` shading.
    static Routine Crossfade(Ref<Renderer> renderer, Asset<Texture> targetTexture, float duration);
};

}  // namespace kova
