#pragma once

#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace kova {

/// A PNG or JPEG from outside, read away from the frame when it is large:
///
///     const PictureDecoding picture(std::move(bytes), "the news picture");
///     co_await Until([picture] { return picture.isDone(); });
///     Use(picture.texture());
///
/// Copies share the work. One let go of before it is done costs the frame nothing.
class Texture;

class PictureDecoding {
public:
    PictureDecoding() = default;  ///< Done at once, with no texture.
    /// `name` says what the picture is in the one warning that a bad one gives.
    PictureDecoding(std::string bytes, std::string name);

    /// For runs that must repeat: every picture is then read at once, on the calling thread.
    static void SetWaitedFor(bool isWaitedFor);

    bool isDone() const;
    /// Waits if it is not done. The picture, or the 8×8 placeholder after one warning; the same texture each time.
    Asset<Texture> texture() const;
    /// Whether `texture()` is the picture rather than the placeholder. Waits as that does.
    bool isPicture() const;

private:
    friend class Texture;
    /// Waits if it is not done. The picture, or the placeholder after the one warning.
    Bitmap TakeBitmap() const;

    struct State;
    std::shared_ptr<State> state_;
};

/// A picture that can be drawn. Its pixels live in memory and reach the GPU when it is next drawn, so making, reading
/// and changing one needs no GL.
class Texture : public Resource {
public:
    static void Describe(TypeBuilder<Texture>& type);

    static constexpr int kPlaceholderSide = 8;

    /// From a PNG or JPEG file's bytes, at once; the 8×8 placeholder, with one warning, when they are no picture that
    /// `Bitmap::Decode` accepts. Outside bytes that may be large go through `PictureDecoding`.
    static Asset<Texture> Decode(std::string_view bytes);

    Texture() = default;
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height) : Texture(Bitmap::Filled(width, height)) {}

    bool repeats = false;
    bool hasMipmaps = false;

    int width() const { return bitmap().width; }
    int height() const { return bitmap().height; }
    const Bitmap& bitmap() const;
    /// Replaces the pixels; the size may change.
    void SetBitmap(Bitmap bitmap);
    /// Replaces some of them, as `Bitmap::Paste` does.
    void Paste(const Bitmap& patch, int x, int y);

    const Revision& revision() const { return revision_; }
    /// The rows, from the first to one past the last, that changed since the last such call.
    std::pair<int, int> TakeChangedRows() const;

    /// A large picture from a pack starts to be read away from the frame; the first use waits for it if need be.
    void OnLoaded() override;

protected:
    void OnDestroyed() override;

private:
    mutable Bytes file_;  ///< As packed; dropped once decoded.
    mutable PictureDecoding decoding_;
    mutable Bitmap bitmap_;
    mutable std::pair<int, int> changedRows_;
    Revision revision_;
};

/// A picture, or a part of one, with what is needed to lay it out. Content gives every picture a `Sprite` and a
/// `Texture` under the same path.
class Sprite : public Resource {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Sprite() = default;
    explicit Sprite(Asset<Texture> whole, Vec2 pivot = {0.5f, 0.5f}) : texture(std::move(whole)), pivot(pivot) {}

    Asset<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border;        ///< Left, bottom, right, top: the margins that keep their size when it is sliced.
    float density = 1;  ///< Pixels to one unit of `size()` and `border`.

    Vec2 size() const;
};

}  // namespace kova
