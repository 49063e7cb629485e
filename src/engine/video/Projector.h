#pragma once

#include "engine/audio/Playback.h"
#include "engine/codec/Decoders.h"
#include "engine/render/Texture.h"
#include "engine/video/Film.h"

namespace kova {

/// Runs a film into a texture and keeps its sound in step.
class Projector {
public:
    /// Stands at the first picture. None, and a logged error, for a damaged film.
    static std::shared_ptr<Projector> Open(const Asset<Film>& film);

    explicit Projector(const Asset<Film>& film);

    const Asset<Texture>& texture() const { return texture_; }
    float time() const { return float(time_); }
    float length() const { return float(decoder_->length()); }

    /// Call it once a frame, paused or not. False when the film is over.
    bool Advance(float seconds, float volume, bool isPaused = false);
    void Rewind();

private:
    void ShowPicture();

    MediaBytes bytes_;
    std::optional<FilmDecoder> decoder_;
    Asset<Texture> texture_ = MakeAsset<Texture>();
    Asset<AudioClip> soundtrack_;
    std::optional<Playback> sound_;
    double time_ = 0;
};

}  // namespace kova
