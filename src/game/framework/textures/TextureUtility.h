#pragma once

#include <string_view>

#include "engine/core/Asset.h"

namespace kova {

class Texture;

/// Textures from outside data. What is damaged is logged, and gives none.
class TextureUtility {
public:
    enum class TextureFormat { PvrtcRgba4, Rgba32 };

    /// From a PVR container of version 3.
    static Asset<Texture> LoadPVRTexture(std::string_view dataBytes,
                                         TextureFormat textureFormat = TextureFormat::PvrtcRgba4, bool mipmap = false);
    /// From a PNG or JPEG file in Base64. Good Base64 that holds no picture gives the placeholder.
    static Asset<Texture> CreateTextureFromBase64String(std::string_view value);

    static bool IsInvalidDownloadTexture(const Asset<Texture>& texture);
};

}  // namespace kova
