/*
 * Makes, cuts, joins and halves pictures, decodes PVRTC data of four bits a pixel and writes PNGs
 * through SDL_image. New pictures get their pixels from `Filled`, which enforces the size limits.
 * The PVRTC helpers work pixel by pixel: find the blocks around it, blend their two colours, then
 * mix those by the pixel's own weight.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <bit>
#include <cstring>
#include <memory>

#include "engine/core/Value.h"

namespace kova {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// A surface stores its top row first, so row 0 of a picture four high is the surface's row 3. The
// pitch is in bytes, hence the step through `char`.
Color32* RowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

/// Sixteen pixels that each pick a mix of two colours, which in turn blend smoothly from block to block.
struct PvrtcBlock {
    // Two bits a pixel, from the lowest up, row after row.
    std::uint32_t weights;
    // Its lowest bit is no colour but says which row of weights the block uses.
    std::uint16_t low;
    std::uint16_t high;
};

Vec4 UnpackPvrtcColor(std::uint16_t bits, int unusedBlueBits) {
    const auto channel = [&](int shift, int width) {
        const int most = (1 << width) - 1;
        return float(bits >> shift & most) / float(most);
    };
    // The top bit marks an opaque colour. Without it, the channels get narrower to make room for
    // three bits of alpha.
    if (bits & 0x8000) return {channel(10, 5), channel(5, 5), channel(unusedBlueBits, 5 - unusedBlueBits), 1};
    // Alpha is widened to four bits with a zero at the end, so its most, 7, becomes 14 of 15.
    return {channel(8, 4), channel(4, 4), channel(unusedBlueBits, 4 - unusedBlueBits), channel(12, 3) * 14 / 15};
}

/// Blocks lie in Z order, in squares as large as the shorter side.
PvrtcBlock PvrtcBlockAt(std::string_view blocks, unsigned x, unsigned y, unsigned columns, unsigned rows) {
    x %= columns;
    y %= rows;
    const int bits = std::countr_zero(std::min(columns, rows));
    // Past the shorter side only the longer coordinate has bits left, and they number the square.
    // With 8 columns and 4 rows, block (5, 2) is in square 1, which starts at 16; the loop adds 2
    // for x and 4 for y, giving 22.
    std::size_t index = std::size_t((x | y) >> bits) << 2 * bits;
    for (int bit = 0; bit < bits; ++bit) index |= (y >> bit & 1) << 2 * bit | (x >> bit & 1) << (2 * bit + 1);
    PvrtcBlock block;
    // Copied because the bytes of a string need not be aligned for a block.
    std::memcpy(&block, blocks.data() + index * sizeof block, sizeof block);
    return block;
}

Color32 PvrtcPixel(std::string_view blocks, unsigned x, unsigned y, unsigned columns, unsigned rows) {
    // A block's colours hold exactly at its pixel 2, hence the shift by 2. The whole width is
    // added to keep the unsigned value from going below 0, and `PvrtcBlockAt` wraps it off. With 2
    // columns, x = 0 gives 6: halfway between block 1 and block 2, which wraps to 0.
    const unsigned left = x + 4 * columns - 2;
    const unsigned bottom = y + 4 * rows - 2;
    const Vec2 share = Vec2(left % 4, bottom % 4) / 4.f;
    Vec4 low;
    Vec4 high;
    for (unsigned corner = 0; corner < 4; ++corner) {
        const PvrtcBlock block = PvrtcBlockAt(blocks, left / 4 + corner % 2, bottom / 4 + corner / 2, columns, rows);
        const float weight = (corner % 2 ? share.x : 1 - share.x) * (corner / 2 ? share.y : 1 - share.y);
        low += UnpackPvrtcColor(block.low, 1) * weight;
        high += UnpackPvrtcColor(block.high, 0) * weight;
    }

    constexpr float kEighths[2][4] = {{0, 3, 5, 8}, {0, 4, 4, 8}};
    const PvrtcBlock own = PvrtcBlockAt(blocks, x / 4, y / 4, columns, rows);
    const bool hasHoles = own.low & 1;
    // Pixel (1, 2) of a block is its tenth, so its bits start at 18.
    const int choice = own.weights >> 2 * (y % 4 * 4 + x % 4) & 3;
    const Vec4 color = glm::mix(low, high, kEighths[hasHoles][choice] / 8);
    // In a block with holes, choice 2 has the same even mix as choice 1 but is fully clear.
    return Color32::From({color.r, color.g, color.b, hasHoles && choice == 2 ? 0 : color.a});
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
    // A side of 0 is allowed and gives a picture without pixels.
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
        throw std::length_error(fmt::format("A picture cannot be {} by {} pixels.", width, height));
    }
    return {width, height, std::vector(std::size_t(width) * height, color)};
}

std::optional<Bitmap> Bitmap::DecodePvrtc(std::string_view blocks, int width, int height) {
    const auto isValid = [](int side) { return side > 0 && side <= kMaxSide && std::has_single_bit(unsigned(side)); };
    if (!isValid(width) || !isValid(height)) return std::nullopt;
    // Even the smallest picture is stored as 2 by 2 blocks, so one of 4×4 pixels needs 32 bytes.
    const unsigned columns = std::max(2, width / 4);
    const unsigned rows = std::max(2, height / 4);
    if (blocks.size() < columns * rows * sizeof(PvrtcBlock)) return std::nullopt;

    Bitmap bitmap = Filled(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = PvrtcPixel(blocks, x, y, columns, rows);
    }
    return bitmap;
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    Bitmap cropped = Filled(cropWidth, cropHeight);
    // The negative offset moves the wanted corner to (0, 0). What lies outside the source keeps
    // the fill of `Filled`.
    cropped.Paste(*this, -x, -y);
    return cropped;
}

void Bitmap::Paste(const Bitmap& patch, int x, int y) {
    const int left = std::max(x, 0);
    // Clips the patch on both sides. Ten pixels pasted at x = -3 into a width of 5 give `left` 0
    // and `count` 5, read from the patch's column 3.
    const int count = std::min(x + patch.width, width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + patch.height, height); ++row) {
        std::copy_n(&patch.at(left - x, row - y), count, &at(left, row));
    }
}

Bitmap Bitmap::Halved() const {
    // Rounds down: a width of 5 gives 2 and its last column is dropped.
    Bitmap half = Filled(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Weighted by alpha, or the colour of clear pixels would darken the edges.
            Color sum = kClear;
            for (int corner = 0; corner < 4; ++corner) {
                const Color color = at(2 * x + corner % 2, 2 * y + corner / 2).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // One opaque red pixel among three clear ones gives pure red with an alpha of a
            // quarter. Four clear ones are skipped, which avoids dividing by 0.
            if (sum.a > 0) half.at(x, y) = Color32::From((sum * (1 / sum.a)).WithAlpha(sum.a / 4));
        }
    }
    return half;
}

std::string Bitmap::EncodePng() const {
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || pixels.empty()) throw DataError("An empty picture cannot be written as PNG.");
    for (int y = 0; y < height; ++y) std::copy_n(&at(0, y), width, RowOf(*surface, y));

    // Room for the pixels even if they don't compress at all.
    std::string png(pixels.size() * 5 + height + 1024, '\0');
    // This memory can't grow, so the buffer must be large enough beforehand.
    SDL_RWops* sink = SDL_RWFromMem(png.data(), int(png.size()));
    // The 0 keeps SDL_image from closing the sink, whose position is still needed as the length of
    // the file.
    const bool isSaved = IMG_SavePNG_RW(surface.get(), sink, 0) == 0;
    png.resize(SDL_RWtell(sink));
    SDL_RWclose(sink);
    if (!isSaved) throw DataError(fmt::format("Cannot write a PNG: {}", IMG_GetError()));
    return png;
}

}  // namespace kova
