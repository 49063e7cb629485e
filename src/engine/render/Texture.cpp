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

void Texture::OnLoaded() {
    if (file_.empty() || IsQuick(AsText(file_))) return;
    decoding_ = PictureDecoding(std::string(AsText(std::exchange(file_, {}))), name());
}

const Bitmap& Texture::bitmap() const {
    if (!file_.empty()) bitmap_ = DecodeOrPlaceholder(AsText(std::exchange(file_, {})), name());
    if (decoding_.state_) bitmap_ = std::exchange(decoding_, {}).TakeBitmap();
    return bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
    if (bitmap.pixels.size() != std::size_t(bitmap.width) * bitmap.height) {
        throw std::length_error("A bitmap's pixels don't match its size.");
    }
    file_.clear();
    decoding_ = {};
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

/// What the decoding writes, and the frame reads once `State::isRead` is ready. It is apart from the state so that
/// the work holds nothing that holds the work.
struct PictureRead {
    std::optional<Bitmap> bitmap;
    std::string why;
};

struct PictureDecoding::State {
    std::string name;
    std::shared_future<void> isRead;
    std::shared_ptr<PictureRead> read = std::make_shared<PictureRead>();
    std::optional<Bitmap> made;  ///< The picture or the placeholder, once the warning has been given.
    Asset<Texture> texture;
    bool isPicture = false;
};

PictureDecoding::PictureDecoding(std::string bytes, std::string name) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    const bool isAtOnce = *waitsForPictures || IsQuick(bytes);
    std::promise<void> done;
    state_->isRead = done.get_future().share();
    auto work = [read = state_->read, bytes = std::move(bytes), done = std::move(done)]() mutable {
        try {
            read->bitmap = Bitmap::Decode(bytes, &read->why);
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    };
    if (isAtOnce) {
        work();
    } else {
        // Nothing here waits for the thread: a decoding let go of finishes unseen.
        std::thread(std::move(work)).detach();
    }
}

void PictureDecoding::SetWaitedFor(bool isWaitedFor) { *waitsForPictures = isWaitedFor; }

bool PictureDecoding::isDone() const {
    return !state_ || state_->isRead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap PictureDecoding::TakeBitmap() const {
    if (!state_->made) {
        PictureRead& read = *state_->read;
        try {
            state_->isRead.get();
        } catch (const std::exception& error) {
            read.why = error.what();
        }
        state_->isPicture = read.bitmap.has_value();
        state_->made = OrPlaceholder(std::exchange(read.bitmap, std::nullopt), read.why, state_->name);
    }
    // Copies of a texture may share a decoding; the last to take the pixels needn't copy them.
    return state_.use_count() == 1 ? std::move(*state_->made) : *state_->made;
}

Asset<Texture> PictureDecoding::texture() const {
    if (!state_) return nullptr;
    if (!state_->texture) state_->texture = MakeAsset<Texture>(TakeBitmap());
    return state_->texture;
}

bool PictureDecoding::isPicture() const { return texture() && state_->isPicture; }

std::pair<int, int> Texture::TakeChangedRows() const { return std::exchange(changedRows_, {}); }

void Texture::OnDestroyed() { SetBitmap({}); }

Vec2 Sprite::size() const { return texture ? Vec2(texture->width(), texture->height()) * uv.size() / density : Vec2(); }

}  // namespace kova
