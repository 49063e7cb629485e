#pragma once

#include "engine/render/Texture.h"

namespace kova {

class Font;

/// Glyphs and box corners, each drawn at the very size at which it is shown. They share their pages, so that a whole
/// panel with its texts is one draw call.
class Atlas {
public:
    static constexpr int kGlyphPhases = 3;

    /// Lengths are pixels. A tile is good until the next one is asked for.
    struct Tile {
        Asset<Texture> texture;
        Rect uv;
        Vec2 size;
        Vec2 origin;  ///< The glyph's pen, or the box's corner, from the tile's lower left.
    };

    /// `phase` shifts the glyph right by that many `kGlyphPhases`ths of a pixel.
    static const Tile& Glyph(const Asset<Font>& font, unsigned glyph, float size, float outline, int phase);
    /// The lower left corner of a box, as far as `inset` inwards.
    static const Tile& Corner(int inset, int radius, int blur, float border);
};

}  // namespace kova
