#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace kova {
namespace {

Bitmap DecodeOrPlaceholder(std::string_view bytes, std::string_view name) {
    if (std::optional<Bitmap> bitmap = Bitmap::Decode(bytes)) return std::move(*bitmap);

    Log::Warning("Cannot read {} as PNG or JPEG.", name);
    return Bitmap::Filled(Texture::kPlaceholderSide, Texture::kPlaceholderSide, {128, 128, 128, 255});
}

}  // namespace

KOVA_TYPE(Texture, Resource) { KOVA_FIELDS(file_, repeats, hasMipmaps); }

KOVA_TYPE(Sprite, Resource) { KOVA_FIELDS(texture, uv, pivot, border, density); }

Asset<Texture> Texture::Decode(std::string_view bytes) {
    return MakeAsset<Texture>(DecodeOrPlaceholder(bytes, "a picture"));
}

Texture::Texture(Bitmap bitmap) { SetBitmap(std::move(bitmap)); }

const Bitmap& Texture::bitmap() const {
    if (!file_.empty()) bitmap_ = DecodeOrPlaceholder(AsText(std::exchange(file_, {})), name());
    return bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
    if (bitmap.pixels.size() != std::size_t(bitmap.width) * bitmap.height) {
        throw std::length_error("A bitmap's pixels don't match its size.");
    }
    file_.clear();
    bitmap_ = std::move(bitmap);
    changedRows_ = {0, bitmap_.height};
    revision_.Advance();
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    const int first = Clamp(y, 0, height());
    const int end = Clamp(y + patch.height, 0, height());
    bitmap_.Paste(patch, x, y);
    if (changedRows_.first == changedRows_.second) changedRows_ = {first, end};
    changedRows_ = {std::min(changedRows_.first, first), std::max(changedRows_.second, end)};
    revision_.Advance();
}

std::pair<int, int> Texture::TakeChangedRows() const { return std::exchange(changedRows_, {}); }

void Texture::OnDestroyed() { SetBitmap({}); }

Vec2 Sprite::size() const { return texture ? Vec2(texture->width(), texture->height()) * uv.size() / density : Vec2(); }

}  // namespace kova
