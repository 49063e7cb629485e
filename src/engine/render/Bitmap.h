#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kova {

/// A colour of one byte a channel, as textures and vertices store it. Its alpha is not multiplied in.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr std::uint8_t ToByte(float share) { return std::uint8_t(Clamp01(share) * 255 + 0.5f); }
    static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

    constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }
    bool operator==(const Color32&) const = default;
};

/// What the first bytes of a picture file say of it.
struct PictureHeader {
    enum class Format : std::uint8_t { Png, Jpeg };

    /// Reads no pixel, and allocates nothing. None unless the bytes start as a PNG or JPEG with a size.
    static std::optional<PictureHeader> Sniff(std::string_view bytes);

    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, row by row from the bottom.
struct Bitmap {
    static constexpr int kMaxSide = 8192;
    /// The most a decoded picture may have: 64 MB of pixels.
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;

    static Bitmap Filled(int width, int height, Color32 color = {});
    /// Reads PNG or JPEG from bytes that anyone may have made. Its size is checked from the header before any pixel
    /// is decoded, and the work is bounded whatever the bytes hold. None when they are damaged, when the picture is
    /// larger than `kMaxSide` or `kMaxPixels`, or when it takes too much work; `why` then says which, in words that
    /// follow "Cannot read it:".
    static std::optional<Bitmap> Decode(std::string_view bytes, std::string* why = nullptr);
    /// Reads PVRTC blocks of 4 bits a pixel. None unless the sides are powers of two and the bytes suffice.
    static std::optional<Bitmap> DecodePvrtc(std::string_view blocks, int width, int height);

    Color32& at(int x, int y) { return pixels.at(std::size_t(y) * width + x); }
    const Color32& at(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }

    /// What lies outside this bitmap comes out clear.
    Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Overwrites pixels with `patch`, whose lower left corner goes to (x, y). What sticks out is dropped.
    void Paste(const Bitmap& patch, int x, int y);
    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
    std::string EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace kova
