#pragma once

#include "engine/render/Renderer.h"

namespace kova {

/// A soft round shadow on the ground below its object, smaller and fainter the higher that is.
class BlobShadow : public Renderer {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    float radius = 0.5f;
    Color color = Color::Hex(0x121244, 0.32f);
    /// How far down it looks for a collider to fall on. At 0 it lies at its object's feet, as on a menu's stage.
    float reach = 8;
    LayerMask groundLayers = LayerMask::All();

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    float worldRadius() const;
    /// The point below it, and the way the ground faces there.
    std::optional<Ray> FindGround() const;
};

}  // namespace kova
