/*
 * Opens a font file with FreeType for outlines and HarfBuzz for shaping, and hands out glyph
 * positions and glyph pictures. Shape and Draw both go through face(), which opens the file at the
 * first call and keeps the result in face_. Shape turns text into glyph numbers with lengths
 * relative to the font size; Draw renders one such number at a size in pixels.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/io/Resources.h"

namespace kova {
namespace {

FT_F26Dot6 ToFixed(float pixels) { return RoundToInt(pixels * 64); }

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// Rows come from the top and are stored from the bottom: in a glyph 10 high, row 0 goes to y 10
// and row 9 to y 1, inside the rim. If its top is 8 above the baseline, the origin's y is 1 + 10 -
// 8 = 3.
Stamp ToStamp(const FT_BitmapGlyphRec& glyph) {
    const int width = int(glyph.bitmap.width);
    const int height = int(glyph.bitmap.rows);

    // A clear rim keeps the edges smooth when the glyph is scaled or turned.
    Stamp stamp{Bitmap::Filled(width + 2, height + 2, {255, 255, 255, 0}),
                Vec2(1 - glyph.left, 1 + height - glyph.top)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            stamp.pixels.at(x + 1, height - y).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    }
    return stamp;
}

}  // namespace

struct Font::Face {
    // Members are destroyed from last to first, so the library has to stay above the stroker that
    // was made from it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  ///< Goes with the library.
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

KOVA_TYPE(Font, Resource) { KOVA_FIELDS(file); }

Asset<Font> Font::Standard(bool isBold) {
    const std::string_view path = isBold ? "Fonts/Bold" : "Fonts/Regular";
    const Asset<Font> font = Resources::Load<Font>(path);
    if (!font) throw DataError(fmt::format("The font {} is missing.", path));
    return font;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text) {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), 0, -1);
    // Guessing fills in only what is still unset, so the direction stays left to right whatever
    // the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face().shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face().outlines->units_per_EM;

    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& at = positions[i];
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, at.x_advance / em, Vec2(at.x_offset, at.y_offset) / em});
    }
    return glyphs;
}

Stamp Font::Draw(unsigned glyph, float size, float outline, float shift) {
    const FT_Face outlines = face().outlines;
    FT_Glyph shape = nullptr;
    // With both resolutions 0, FreeType assumes 72 dpi, where a point equals a pixel.
    if (FT_Set_Char_Size(outlines, 0, ToFixed(size), 0, 0) ||
        FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        FT_Get_Glyph(outlines->glyph, &shape)) {
        return {};
    }

    if (outline > 0) {
        FT_Stroker_Set(face().stroker.get(), ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, face().stroker.get(), false, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    // On success this frees the outline and puts the bitmap in `shape`; on failure the outline
    // stays. Ownership is therefore taken only afterwards, when `shape` is the one glyph left to
    // free.
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true);
    const Owned<FT_GlyphRec, FT_Done_Glyph> drawn(shape);
    return failed ? Stamp() : ToStamp(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

Font::Face& Font::face() {
    if (face_) return *face_;

    const auto opened = std::make_shared<Face>();
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Init_FreeType(&library);
    opened->library.reset(library);
    // Neither library copies the bytes, so `file` must not change once the face is open. A throw
    // leaves face_ empty, and the next call tries again.
    if (FT_New_Memory_Face(library, file.data(), FT_Long(file.size()), 0, &opened->outlines) ||
        FT_Stroker_New(library, &stroker)) {
        throw DataError(fmt::format("The font {} is damaged.", name()));
    }
    opened->stroker.reset(stroker);

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(AsText(file).data(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    opened->shaper.reset(hb_font_create(tables.get()));

    face_ = opened;
    return *face_;
}

}  // namespace kova
