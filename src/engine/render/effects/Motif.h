#pragma once

#include "engine/render/Material.h"

namespace kova {

/// The engine's own small white pictures. They share one texture, so all effects made of them share a draw call.
enum class Motif { Glow, Disc, Ring, Star, Streak, Cloud, Square, Shadow };

Rect MotifUv(Motif motif);
/// Unlit, blended and two-sided, with the motifs as its texture.
const Surface& MotifSurface();

}  // namespace kova
