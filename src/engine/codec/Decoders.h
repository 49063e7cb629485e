#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "engine/render/Bitmap.h"

namespace kova {

/// The bytes of an Ogg, WAV or MP4 file, shared by everything that is playing it.
using MediaBytes = std::shared_ptr<const Bytes>;

class MediaStream;

/// Reads the sound of a file piece by piece. Damage further in ends the sound early.
class SoundDecoder {
public:
    /// Throws a `DataError` unless the file holds mono or stereo sound.
    explicit SoundDecoder(MediaBytes bytes);
    ~SoundDecoder();

    int sampleRate() const;
    int channels() const;
    double length() const;  ///< Seconds.

    /// Up to `frames` samples for each channel, interleaved; fewer at the end.
    std::vector<int16_t> Read(size_t frames);
    void Rewind();

private:
    MediaBytes bytes_;
    std::unique_ptr<MediaStream> stream_;
    std::vector<int16_t> decoded_;
    size_t framesLeft_ = 0;  ///< The last packet is padded, which would put a gap into a loop.
};

/// Reads the pictures of a film in order. Damage further in ends the film early.
class FilmDecoder {
public:
    /// Throws a `DataError` unless the file holds moving pictures.
    explicit FilmDecoder(MediaBytes bytes);
    ~FilmDecoder();

    double length() const;  ///< Seconds.
    bool hasSound() const;

    /// Moves on to the picture shown at `time`. None when that is still the same one.
    std::optional<Bitmap> AdvanceTo(double time);

private:
    struct Converter;

    std::unique_ptr<MediaStream> stream_;
    std::unique_ptr<Converter> converter_;
    bool hasNext_ = false;
};

}  // namespace kova
