/*
 * Reads a list of shots and paints the frames of the film they make. The constructor checks the
 * source and lays the shots end to end, loading each still once through ReadLayer. footage() hands
 * out a callback that turns a frame number into a time; Paint finds the shot for that time, has
 * PaintShot draw its layers in order and adds the fades. Stills are kept with their alpha
 * multiplied in, which the blending in Over and Draw relies on.
 */
#include "content/film/Storyboard.h"

#include <bit>

#include "engine/core/Reflection.h"

namespace kova::content {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr Color32 kBlackPixel{0, 0, 0, 255};

/// A film has hundreds of millions of pixels, so the four channels are worked as one word, with weights of 0..256.
using Pixel = std::uint32_t;
constexpr unsigned kWhole = 256;

Pixel Packed(Color32 color) { return std::bit_cast<Pixel>(color); }
Color32 Unpacked(Pixel pixel) { return std::bit_cast<Color32>(pixel); }
unsigned Weight(float share) { return unsigned(Clamp01(share) * kWhole); }

// Works two channels per multiplication, each in a lane of 16 bits. The weights add up to 256, so
// a lane holds at most 255 * 256 = 65280 and cannot spill into the next. From 200 to 100 at weight
// 64 gives (200 * 192 + 100 * 64) >> 8 = 175.
Pixel Mix(Pixel from, Pixel to, unsigned weight) {
    constexpr Pixel kEven = 0x00FF00FF;
    const Pixel even = (from & kEven) * (kWhole - weight) + (to & kEven) * weight;
    const Pixel odd = (from >> 8 & kEven) * (kWhole - weight) + (to >> 8 & kEven) * weight;
    return (even >> 8 & kEven) | (odd & ~kEven);
}

// Expects `top` with its alpha multiplied in: none of its channels then exceeds `alpha`, what is
// left of `below` is at most 255 - alpha, and the plain addition cannot carry into the next
// channel.
Pixel Over(Pixel top, Pixel below) {
    const unsigned alpha = Unpacked(top).a;
    return alpha == 255 ? top : top + Mix(below, 0, alpha);
}

// Multiplying alpha in first keeps the hidden colour of clear pixels from bleeding into the edges
// when neighbours are averaged: 200 at alpha 128 becomes 100. The border lets the still's own
// edges fade out.
Bitmap Prepared(const Bitmap& still) {
    Bitmap bordered = still.Cropped(-1, -1, still.width + 2, still.height + 2);
    for (Color32& color : bordered.pixels) {
        const auto scaled = [&](std::uint8_t channel) { return std::uint8_t(channel * color.a / 255); };
        color = {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
    }
    return bordered;
}

/// A row or column of the frame, and the two of a still that it falls between.
struct Tap {
    int place;
    int source;
    unsigned weight;
};

std::vector<Tap> Taps(int frameSize, int stillSize, float offset, float zoom) {
    std::vector<Tap> taps;
    for (int place = 0; place < frameSize; ++place) {
        // Lines up the two centres. With 4 places, a still of 4, offset 0.5 and zoom 1, place 0
        // maps to -0.5 and is dropped, while place 1 maps to 0.5: source 0, weight 128.
        const float source = (float(place) - float(frameSize - 1) / 2 - offset) / zoom + float(stillSize - 1) / 2;
        // Stops one short of the end, as Draw also reads `source + 1`.
        if (source >= 0 && source < float(stillSize - 1))
            taps.push_back({place, int(source), Weight(source - std::floor(source))});
    }
    return taps;
}

void Dissolve(Bitmap& picture, const Bitmap& into, float share) {
    const unsigned weight = Weight(share);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = Unpacked(Mix(Packed(picture.pixels[i]), Packed(into.pixels[i]), weight));
    }
}

template <class T>
void ReadOptional(const Value& source, std::string_view key, T& field) {
    if (const Value* value = source.Find(key)) ReadValue(*value, TypedOf(field));
}

}  // namespace

Storyboard::Storyboard(const Value& source, const StillLoader& load) {
    ReadOptional(source, "width", width_);
    ReadOptional(source, "height", height_);
    ReadOptional(source, "fadeOut", fadeOut_);
    if (width_ <= 0 || height_ <= 0 || width_ % 2 || height_ % 2)
        source.Fail("Width and height must be even and above 0.");

    for (const Value& written : source.Require("shots").items()) {
        written.AllowOnly({"seconds", "fadeIn", "layers"});
        // Starts are running totals, so `shots_` is sorted by start, as the search in Paint needs.
        Shot shot{.start = length_, .seconds = written.Require("seconds").AsFloat()};
        if (shot.seconds <= 0) written.Fail("A shot must last some time.");
        ReadOptional(written, "fadeIn", shot.fadeIn);
        for (const Value& layer : written["layers"].items())
            shot.layers.push_back(ReadLayer(layer, shot.seconds, load));
        length_ += shot.seconds;
        shots_.push_back(std::move(shot));
    }
    if (shots_.empty()) source.Fail("A film needs at least one shot.");
}

Footage Storyboard::footage() const {
    const auto paint = [this](int frame, Bitmap& picture) { Paint(float(frame) / kFramesPerSecond, picture); };
    return {width_, height_, kFramesPerSecond, CeilToInt(length_ * kFramesPerSecond), paint};
}

Storyboard::Pose Storyboard::ReadPose(const Value& source, Pose pose) {
    ReadOptional(source, "at", pose.at);
    ReadOptional(source, "zoom", pose.zoom);
    ReadOptional(source, "alpha", pose.alpha);
    return pose;
}

Storyboard::Layer Storyboard::ReadLayer(const Value& source, float shotSeconds, const StillLoader& load) {
    source.AllowOnly({"still", "at", "zoom", "alpha", "to", "start", "end", "ease"});
    source["to"].AllowOnly({"at", "zoom", "alpha"});
    const Value& name = source.Require("still");
    std::shared_ptr<const Bitmap>& still = stills_[name.AsString()];
    if (!still) still = std::make_shared<Bitmap>(Prepared(load(name)));

    Layer layer{.still = still, .from = ReadPose(source, {}), .end = shotSeconds};
    // Begins with `from`, so whatever `to` leaves out does not change during the move.
    layer.to = ReadPose(source["to"], layer.from);
    ReadOptional(source, "start", layer.start);
    ReadOptional(source, "end", layer.end);
    ReadOptional(source, "ease", layer.ease);
    return layer;
}

void Storyboard::Paint(float time, Bitmap& picture) const {
    // The last shot that has begun: with starts 0, 2 and 5, time 2 gives the second.
    const auto shot = std::ranges::upper_bound(shots_, time, {}, &Shot::start) - 1;
    PaintShot(*shot, time, picture);

    // Without a fadeIn this is never true, which also keeps the division below from being by zero.
    if (const float since = time - shot->start; since < shot->fadeIn) {
        Bitmap before = Bitmap::Filled(width_, height_, kBlackPixel);
        if (shot != shots_.begin()) PaintShot(shot[-1], time, before);
        Dissolve(picture, before, 1 - since / shot->fadeIn);
    }
    if (const float left = length_ - time; left < fadeOut_) {
        Dissolve(picture, Bitmap::Filled(width_, height_, kBlackPixel), 1 - left / fadeOut_);
    }
}

void Storyboard::PaintShot(const Shot& shot, float time, Bitmap& picture) {
    std::ranges::fill(picture.pixels, kBlackPixel);
    for (const auto& [still, from, to, start, end, ease] : shot.layers) {
        const float t = Easing(ease)(InverseLerp(start, end, time - shot.start));
        Draw(*still, {glm::mix(from.at, to.at, t), std::lerp(from.zoom, to.zoom, t), Lerp(from.alpha, to.alpha, t)},
             picture);
    }
}

void Storyboard::Draw(const Bitmap& still, const Pose& pose, Bitmap& picture) {
    const unsigned opacity = Weight(pose.alpha);
    if (opacity == 0 || pose.zoom <= 0) return;

    const std::vector<Tap> columns = Taps(picture.width, still.width, pose.at.x, pose.zoom);
    for (const Tap row : Taps(picture.height, still.height, pose.at.y, pose.zoom)) {
        const Color32* lower = &still.at(0, row.source);
        const Color32* upper = lower + still.width;
        Color32* out = &picture.at(0, row.place);
        for (const auto [x, source, weight] : columns) {
            const Pixel sample = Mix(Mix(Packed(lower[source]), Packed(lower[source + 1]), weight),
                                     Mix(Packed(upper[source]), Packed(upper[source + 1]), weight), row.weight);
            // Opacity scales all four channels alike, so the sample still has its alpha multiplied
            // in, as Over expects.
            if (sample != 0) out[x] = Unpacked(Over(Mix(0, sample, opacity), Packed(out[x])));
        }
    }
}

}  // namespace kova::content
