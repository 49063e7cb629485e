/*
 * Builds new pictures by walking over the target's pixels and asking, for each one, which source
 * pixels it comes from, so the result has no holes. Rotation and both kinds of scaling supply that
 * lookup as a lambda, and one shared loop paints with it. The scalers first pass a common size
 * check, and the texture overloads only unwrap the bitmap before calling the pixel versions.
 */
#include "game/framework/textures/TextureTransformUtility.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace kova {

namespace {

template <class Sample>
PixelsInfo Paint(int width, int height, Sample sample) {
    PixelsInfo picture = PixelsInfo::Filled(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.at(x, y) = sample(float(x), float(y));
    }
    return picture;
}

// An unchanged size returns a copy before the source's smallest side is tested, so even a 1×1
// picture passes bilinear scaling at its own size. `sample` runs only after the checks, so it may
// rely on them.
template <class Sample>
std::optional<PixelsInfo> Rescale(const PixelsInfo& source, int smallestSourceSide, int width, int height,
                                  Sample sample) {
    const bool isSizeValid = width >= 1 && height >= 1;
    if (isSizeValid && width == source.width && height == source.height) return source;
    if (isSizeValid && std::min(source.width, source.height) >= smallestSourceSide) return Paint(width, height, sample);

    Log::Error("Invalid scale size.");
    return std::nullopt;
}

}  // namespace

PixelsInfo TextureTransformUtility::RotatePixels(const PixelsInfo& original, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    const Vec2 size(original.width, original.height);
    // The box around the turned picture, cut to whole pixels: 100×100 at 45 degrees gives 141×141.
    const int width = int(std::abs(c) * size.x + std::abs(s) * size.y);
    const int height = int(std::abs(s) * size.x + std::abs(c) * size.y);

    const Vec2 half = size / 2.f;
    const Vec2 growth((width - original.width) / 2, (height - original.height) / 2);
    // Folds three moves into one offset: take the new picture's centre to the origin, turn back,
    // and move to the source's centre. The lambda then needs only a single turn per pixel.
    const Vec2 shift = Vec2(half.x * c - half.y * s, half.x * s + half.y * c) - half - growth;

    return Paint(width, height, [&](float x, float y) {
        const Vec2 point = Vec2(x, y) + shift;
        const int column = int(point.x * c + point.y * s);
        const int row = int(point.y * c - point.x * s);
        const bool isInside = column >= 0 && column < original.width && row >= 0 && row < original.height;
        return isInside ? original.at(column, row) : Color32();
    });
}

std::optional<PixelsInfo> TextureTransformUtility::PointScalePixels(const PixelsInfo& source, int newWidth,
                                                                    int newHeight) {
    // A target side of zero makes this step infinite or undefined, but `Rescale` refuses such a
    // size before sampling.
    const Vec2 step = Vec2(source.width, source.height) / Vec2(newWidth, newHeight);
    return Rescale(source, 1, newWidth, newHeight,
                   [&](float x, float y) { return source.at(int(x * step.x), int(y * step.y)); });
}

std::optional<PixelsInfo> TextureTransformUtility::BilinearScalePixels(const PixelsInfo& source, int newWidth,
                                                                       int newHeight) {
    // One less than the source's side keeps the right and upper neighbours in range. From 4 to 6
    // wide the step is 0.5, so the last column, 5, lands on 2.5 and mixes columns 2 and 3.
    const Vec2 step = Vec2(source.width - 1, source.height - 1) / Vec2(newWidth, newHeight);
    return Rescale(source, 2, newWidth, newHeight, [&](float x, float y) {
        const Vec2 point = Vec2(x, y) * step;
        const int column = int(point.x);
        const int row = int(point.y);
        const Vec2 share = glm::fract(point);
        const Color32 lower = ColorLerpUnclamped(source.at(column, row), source.at(column + 1, row), share.x);
        const Color32 upper = ColorLerpUnclamped(source.at(column, row + 1), source.at(column + 1, row + 1), share.x);
        return ColorLerpUnclamped(lower, upper, share.y);
    });
}

std::optional<PixelsInfo> TextureTransformUtility::PointScalePixels(const Texture& targetTexture, int newWidth,
                                                                    int newHeight) {
    return PointScalePixels(targetTexture.bitmap(), newWidth, newHeight);
}

std::optional<PixelsInfo> TextureTransformUtility::BilinearScalePixels(const Texture& targetTexture, int newWidth,
                                                                       int newHeight) {
    return BilinearScalePixels(targetTexture.bitmap(), newWidth, newHeight);
}

void TextureTransformUtility::ScaleTexture(ScaleType scaleType, Texture& targetTexture, int newWidth, int newHeight) {
    std::optional<PixelsInfo> scaled;
    if (scaleType == ScaleType::Point) scaled = PointScalePixels(targetTexture, newWidth, newHeight);
    if (scaleType == ScaleType::Bilinear) scaled = BilinearScalePixels(targetTexture, newWidth, newHeight);
    // A refused size leaves the texture as it was.
    if (scaled) targetTexture.SetBitmap(std::move(*scaled));
}

Color32 TextureTransformUtility::ColorLerpUnclamped(Color32 c1, Color32 c2, float value) {
    // Fractions are cut off, and the cast keeps the low eight bits: from 200 to 250 at 2 is 300,
    // stored as 44. Values from 0 to 1, as bilinear scaling passes, stay in range.
    const auto blend = [value](int from, int to) { return std::uint8_t(int(float(from) + float(to - from) * value)); };
    return {blend(c1.r, c2.r), blend(c1.g, c2.g), blend(c1.b, c2.b), blend(c1.a, c2.a)};
}

}  // namespace kova
