#pragma once

#include "engine/core/Reflection.h"
#include "engine/render/Bitmap.h"

namespace kova {

/// A white shape, and the point of it that goes where it is put.
struct Stamp {
    Bitmap pixels;
    Vec2 origin;
};

/// A TrueType or OpenType face.
class Font : public Resource {
public:
    /// Lengths are fractions of the font size.
    struct ShapedGlyph {
        unsigned index = 0;
        std::size_t source = 0;  ///< A byte offset into the text.
        float advance = 0;
        Vec2 offset;
    };

    static void Describe(TypeBuilder<Font>& type);

    /// The game's face: the resource "Fonts/Regular" or "Fonts/Bold". Throws when it is missing.
    static Asset<Font> Standard(bool isBold);

    Bytes file;

    std::vector<ShapedGlyph> Shape(std::string_view text);
    /// In pixels. An outline makes the glyph that much fatter all round.
    Stamp Draw(unsigned glyph, float size, float outline, float shift);

private:
    struct Face;

    Face& face();

    std::shared_ptr<Face> face_;
};

}  // namespace kova
