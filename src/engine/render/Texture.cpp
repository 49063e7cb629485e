#include "engine/render/Texture.h"

#include <future>
#include <thread>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace kova {
namespace {

Bitmap Placeholder() {
    return Bitmap::Filled(Texture::kPlaceholderSide, Texture::kPlaceholderSide, {128, 128, 128, 255});
}

Bitmap OrPlaceholder(std::optional<Bitmap> bitmap, std::string_view why, std::string_view name) {
    if (bitmap) return std::move(*bitmap);
    Log::Warning("Cannot read {}: {}.", name, why);
    return Placeholder();
}

Bitmap DecodeOrPlaceholder(std::string_view bytes, std::string_view name) {
    std::string why;
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, &why);
    return OrPlaceholder(std::move(bitmap), why, name);
}

/// Up to these, a picture is read at once.
constexpr std::size_t kLargestInlineFile = 64 << 10;
constexpr std::int64_t kLargestInlinePixels = 256 * 256;

/// Whether the header alone settles it, or so little is to be read that a thread would cost more than it saves.
bool IsQuick(std::string_view bytes) {
    const std::optional<PictureHeader> header = PictureHeader::Sniff(bytes);
    if (!header) return true;
    const std::int64_t pixels = std::int64_t(header->width) * header->height;
    if (std::max(header->width, header->height) > Bitmap::kMaxSide || pixels > Bitmap::kMaxPixels) return true;
    return bytes.size() <= kLargestInlineFile && pixels <= kLargestInlinePixels;
}

AppState<bool> waitsForPictures;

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

using Decoded = std::pair<std::optional<Bitmap>, std::string>;

struct PictureDecoding::State {
    std::string name;
    std::shared_future<Decoded> result;
    Asset<Texture> texture;
    bool isPicture = false;
};

PictureDecoding::PictureDecoding(std::string bytes, std::string name) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    const bool isAtOnce = *waitsForPictures || IsQuick(bytes);
    std::packaged_task<Decoded()> decode([bytes = std::move(bytes)] {
        std::string why;
        std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, &why);
        return Decoded(std::move(bitmap), std::move(why));
    });
    state_->result = decode.get_future().share();
    if (isAtOnce) {
        decode();
    } else {
        // The thread owns the task, so nothing here waits for it: a decoding let go of finishes unseen.
        std::thread(std::move(decode)).detach();
    }
}

void PictureDecoding::SetWaitedFor(bool isWaitedFor) { *waitsForPictures = isWaitedFor; }

bool PictureDecoding::isDone() const {
    return !state_ || state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Asset<Texture> PictureDecoding::texture() const {
    if (!state_) return nullptr;
    if (!state_->texture) {
        std::optional<Bitmap> bitmap;
        std::string why;
        try {
            std::tie(bitmap, why) = state_->result.get();
        } catch (const std::exception& error) {
            why = error.what();
        }
        state_->isPicture = bitmap.has_value();
        state_->texture = MakeAsset<Texture>(OrPlaceholder(std::move(bitmap), why, state_->name));
    }
    return state_->texture;
}

bool PictureDecoding::isPicture() const { return texture() && state_->isPicture; }

std::pair<int, int> Texture::TakeChangedRows() const { return std::exchange(changedRows_, {}); }

void Texture::OnDestroyed() { SetBitmap({}); }

Vec2 Sprite::size() const { return texture ? Vec2(texture->width(), texture->height()) * uv.size() / density : Vec2(); }

}  // namespace kova
