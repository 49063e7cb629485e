#pragma once

#include "engine/render/Material.h"

namespace kova {

class DrawList;

/// The engine's own small white pictures. They share one texture, so all effects made of them share a draw call.
enum class Motif { Glow, Disc, Ring, Star, Streak, Cloud, Square, Shadow };

/// What an effect paints with: its material if that has a texture, and otherwise a motif in the material's colour.
struct MotifBrush {
    MotifBrush(const Surface& material, Motif motif);

    /// A rectangle that reaches `right` and `up` from its centre.
    void Stamp(DrawList& list, Vec3 centre, Vec3 right, Vec3 up, Color color, float additive) const;

    const Surface& surface;
    Rect uv;
    Color tint;
    float leastAdditive;
};

}  // namespace kova
