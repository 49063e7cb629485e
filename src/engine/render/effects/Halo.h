#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Motif.h"

namespace kova {

/// The light that spills round something glowing.
class Halo : public Renderer {
public:
    static void Describe(TypeBuilder<Halo>& type);

    float radius = 0.5f;
    Color color{1, 1, 1, 0.6f};
    Vec3 offset;
    Motif motif = Motif::Glow;
    bool liesFlat = false;   ///< In its object's XZ plane, as a pool of light or a ring on the floor.
    float pulse = 0;         ///< The share by which it swells and shrinks, about once a second.
    float additive = 0.75f;  ///< Below 1 it keeps its colour over a bright floor.

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    float worldRadius() const;
};

}  // namespace kova
