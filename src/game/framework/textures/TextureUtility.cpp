/*
 * Turns PVR data and Base64 text into textures. Each path first decodes into an optional value,
 * where an empty one means damaged input, and the public method then logs that and returns null.
 * The PVR path checks every size in the header before it reads or copies pixels.
 */
#include "game/framework/textures/TextureUtility.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/framework/web/WebUtility.h"

namespace kova {

namespace {

// Reads four bytes with the lowest first, so 0, 1, 0, 0 is 256. `at` throws past the end, so
// callers check the length beforehand.
std::size_t Uint32At(std::string_view bytes, std::size_t offset) {
    std::size_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes.at(offset + i));
    return value;
}

std::optional<Bitmap> DecodePvr(std::string_view file, TextureUtility::TextureFormat format) {
    constexpr std::size_t kHeightAt = 24, kWidthAt = 28, kMetadataSizeAt = 48, kHeaderSize = 52;
    if (file.size() < kHeaderSize) return std::nullopt;

    const std::size_t height = Uint32At(file, kHeightAt);
    const std::size_t width = Uint32At(file, kWidthAt);
    const std::size_t metadataSize = Uint32At(file, kMetadataSizeAt);
    // Checked while still unsigned, so that the later casts to `int` get sides from 1 to
    // `kMaxSide`.
    if (std::min(width, height) == 0 || std::max(width, height) > Bitmap::kMaxSide) return std::nullopt;
    // The length check above keeps this subtraction from wrapping, and this test keeps `substr`
    // from throwing.
    if (metadataSize > file.size() - kHeaderSize) return std::nullopt;

    const std::string_view data = file.substr(kHeaderSize + metadataSize);
    if (format == TextureUtility::TextureFormat::PvrtcRgba4) return Bitmap::DecodePvrtc(data, int(width), int(height));

    // Raw pixels are copied as they lie, so the data must hold the whole picture; bytes beyond it
    // are ignored.
    const std::size_t size = width * height * sizeof(Color32);
    if (data.size() < size) return std::nullopt;
    Bitmap bitmap = Bitmap::Filled(int(width), int(height));
    std::memcpy(bitmap.pixels.data(), data.data(), size);
    return bitmap;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSkipped = "= \t\r\n";

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        // Padding and white space are skipped wherever they stand; other characters outside the
        // alphabet fail the whole text. Empty text succeeds with no bytes.
        if (kSkipped.find(character) != kSkipped.npos) continue;
        const std::size_t digit = kDigits.find(character);
        if (digit == kDigits.npos) return std::nullopt;

        bits = bits << 6 | unsigned(digit);
        bitCount += 6;
        // Emits a byte once eight bits are waiting and keeps the rest. "TW" gives 19 and 22, so
        // 1238 in twelve bits; shifted right by 4 that is 77, the letter M, with four bits left.
        // Older bits above the byte fall away in the cast, and bits left at the end are dropped.
        if (bitCount >= 8) bytes += char(bits >> (bitCount -= 8));
    }
    return bytes;
}

}  // namespace

Asset<Texture> TextureUtility::LoadPVRTexture(std::string_view dataBytes, TextureFormat textureFormat, bool mipmap) {
    std::optional<Bitmap> bitmap = DecodePvr(dataBytes, textureFormat);
    if (!bitmap) {
        Log::Error("Invalid PVR texture data.");
        return nullptr;
    }

    const auto texture = MakeAsset<Texture>(std::move(*bitmap));
    texture->hasMipmaps = mipmap;
    return texture;
}

Asset<Texture> TextureUtility::CreateTextureFromBase64String(std::string_view value) {
    if (const std::optional<std::string> file = DecodeBase64(value)) return Texture::Decode(*file);
    Log::Error("Invalid Base64 text.");
    return nullptr;
}

bool TextureUtility::IsInvalidDownloadTexture(const Asset<Texture>& texture) {
    return DownloadHelper::IsInvalidTexture(texture);
}

}  // namespace kova
