#pragma once

#include "engine/render/Bitmap.h"

namespace kova {

class Texture;

/// Pixels with their width and height, row by row from the bottom.
using PixelsInfo = Bitmap;

/// Turns and scales pictures in memory. A size that cannot be made is logged, and gives none.
class TextureTransformUtility {
public:
    enum class ScaleType { Point, Bilinear };

    /// Anticlockwise about the centre, onto a clear picture large enough to hold the result, give or take an edge row.
    static PixelsInfo RotatePixels(const PixelsInfo& original, float degrees);

    static std::optional<PixelsInfo> PointScalePixels(const PixelsInfo& source, int newWidth, int newHeight);
    /// Needs a source of at least 2×2.
    static std::optional<PixelsInfo> BilinearScalePixels(const PixelsInfo& source, int newWidth, int newHeight);
    static std::optional<PixelsInfo> PointScalePixels(const Texture& targetTexture, int newWidth, int newHeight);
    static std::optional<PixelsInfo> BilinearScalePixels(const Texture& targetTexture, int newWidth, int newHeight);
    static void ScaleTexture(ScaleType scaleType, Texture& targetTexture, int newWidth, int newHeight);

    static Color32 ColorLerpUnclamped(Color32 c1, Color32 c2, float value);  ///< Channels wrap round.
};

}  // namespace kova
