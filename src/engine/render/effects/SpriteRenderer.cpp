/*
 * Draws a sprite as one textured quad, laid out by localRect around the sprite's pivot and then
 * spread along the object's axes or the camera's.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace kova {
namespace {

constexpr float kSpriteUnitsPerUnit = 100;

}  // namespace

KOVA_TYPE(SpriteRenderer, Renderer) { KOVA_FIELDS(sprite, color, height, facesCamera); }

Rect SpriteRenderer::localRect() const {
    if (!sprite || sprite->size().y <= 0) return {};
    // One factor scales both sides, so the proportions hold: a 50 by 100 sprite at height 2
    // becomes 1 by 2.
    const Vec2 size = sprite->size() * (height > 0 ? height / sprite->size().y : 1 / kSpriteUnitsPerUnit);
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::bounds() const {
    const Rect rect = localRect();
    const Bounds flat = Bounds{{rect.center(), 0}, {rect.size(), 0}}.Transformed(object().worldMatrix());
    if (!facesCamera) return flat;
    // The quad may turn any way about the position, so this is a cube around it. Its half side,
    // half the diagonal plus the distance to the centre, reaches the farthest corner.
    return {position(), Vec3(Length(flat.size) + 2 * Distance(flat.center, position()))};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || !sprite->texture) return;
    const Vec3 scale = object().worldScale();
    // The matrix columns already carry the object's scale, while the camera's axes need it
    // multiplied in.
    const Vec3 right = facesCamera ? list.viewpoint().right * scale.x : Vec3(object().worldMatrix()[0]);
    const Vec3 up = facesCamera ? list.viewpoint().up * scale.y : Vec3(object().worldMatrix()[1]);
    const Rect rect = localRect();

    // A copy, so that setting the texture leaves the shared material alone.
    Surface surface = shownMaterial();
    surface.texture = sprite->texture;
    list.AddQuad(surface, position() + right * rect.center().x + up * rect.center().y, right * rect.width / 2.f,
                 up * rect.height / 2.f, sprite->uv, color);
}

}  // namespace kova
