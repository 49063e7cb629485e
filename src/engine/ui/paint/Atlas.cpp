/*
 * Draws glyphs and box corners on demand and keeps them packed in shared textures. `Glyph` and
 * `Corner` turn lengths into whole steps for the key and draw from those same steps, so one key
 * stands for one picture. On a miss, `Pages` draws the stamp and packs it into the current page.
 * The references it returns point into a map that `TurnPage` empties now and then.
 */
#include "engine/ui/paint/Atlas.h"

#include "engine/core/AppState.h"
#include "engine/ui/text/Font.h"

namespace kova {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;  ///< Resizing a window asks for ever new sizes; past this many the atlas starts afresh.
constexpr float kLargestGlyph = 400;
constexpr float kSteps = 4;  ///< Sizes are rounded to quarters of a pixel.
constexpr Color32 kBlank{255, 255, 255, 0};

using TileKey = std::pair<Asset<Font>, std::array<int, 4>>;

class Pages {
public:
    template <class Draw>
    const Atlas::Tile& Find(const TileKey& key, const Draw& draw) {
        const auto found = tiles_.find(key);
        if (found != tiles_.end()) return found->second;

        const Atlas::Tile tile = Pack(draw());
        // Stored only after packing, which may have emptied the map; the new tile then outlives
        // the clearing.
        return tiles_[key] = tile;
    }

private:
    /// Fills a page shelf by shelf.
    Atlas::Tile Pack(const Stamp& stamp) {
        const int width = stamp.pixels.width;
        const int height = stamp.pixels.height;
        if (x_ + width > kPageSide) {
            x_ = 1;
            y_ = shelfTop_;
        }
        // Tested after the shelf, since starting a new one can be what overruns the page.
        if (!page_ || y_ + height > kPageSide) TurnPage();

        page_->Paste(stamp.pixels, x_, y_);
        constexpr float kTexel = 1.f / kPageSide;
        const Rect uv{x_ * kTexel, y_ * kTexel, width * kTexel, height * kTexel};
        // A 30 by 40 stamp at (1, 1) moves `x_` to 32 and `shelfTop_` to 42, leaving a blank pixel
        // between neighbours.
        x_ += width + 1;
        shelfTop_ = std::max(shelfTop_, y_ + height + 1);
        return {page_, uv, Vec2(width, height), stamp.origin};
    }

    void TurnPage() {
        if (++pageCount_ % kMaxPages == 0) tiles_.clear();
        page_ = MakeAsset<Texture>(Bitmap::Filled(kPageSide, kPageSide, kBlank));
        x_ = y_ = shelfTop_ = 1;
    }

    std::map<TileKey, Atlas::Tile> tiles_;
    Asset<Texture> page_;
    int pageCount_ = 0;
    int x_ = 1, y_ = 1, shelfTop_ = 1;
};

AppState<Pages> pages;

Stamp DrawCorner(int inset, int radius, int blur, float border) {
    const int outset = blur + 1;
    const int side = outset + inset + 1;
    const auto cover = [&](float distance) {
        return blur > 0 ? SmoothStep(1, 0, InverseLerp(-blur, blur, distance)) : Clamp01(0.5f - distance);
    };

    Stamp stamp{Bitmap::Filled(side, side, kBlank), Vec2(outset)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distances run from the box's edge, negative inside. With inset and radius 8 and no
            // blur, pixels 0 and 1 of row 9 lie at 0.5 and -0.5, so they get cover 0 and 1 and the
            // straight edge stays sharp.
            const Vec2 fromCentre = float(outset + radius) - (Vec2(x, y) + 0.5f);
            const float distance =
                Length(glm::max(fromCentre, 0.f)) + std::min(std::max(fromCentre.x, fromCentre.y), 0.f) - radius;
            stamp.pixels.at(x, y).a = Color32::ToByte(cover(distance) - (border > 0 ? cover(distance + border) : 0));
        }
    }
    return stamp;
}

}  // namespace

const Atlas::Tile& Atlas::Glyph(const Asset<Font>& font, unsigned glyph, float size, float outline, int phase) {
    const int sizeSteps = RoundToInt(Clamp(size, 1, kLargestGlyph) * kSteps);
    const int outlineSteps = RoundToInt(std::min(outline, kLargestGlyph / 4) * kSteps);
    return pages->Find({font, {int(glyph), sizeSteps, outlineSteps, phase}}, [&] {
        return font->Draw(glyph, sizeSteps / kSteps, outlineSteps / kSteps, float(phase) / kGlyphPhases);
    });
}

const Atlas::Tile& Atlas::Corner(int inset, int radius, int blur, float border) {
    // Rounded up, so that a border of 0.1 becomes a quarter pixel and not 0, which would fill the
    // box.
    const int borderSteps = CeilToInt(border * kSteps);
    blur = std::min(blur, kPageSide / 2);
    return pages->Find({nullptr, {inset, radius, blur, borderSteps}},
                       [&] { return DrawCorner(inset, radius, blur, borderSteps / kSteps); });
}

}  // namespace kova
