#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace kova {

/// A flat picture in the world, in its object's XY plane and read from behind it, or always facing the camera.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Asset<Sprite> sprite;
    Color color;
    float height = 0;  ///< In local units. At 0, a hundred units of the sprite's size make one.
    bool facesCamera = false;

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    Rect localRect() const;
};

}  // namespace kova
