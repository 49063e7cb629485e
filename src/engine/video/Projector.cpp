/*
 * Decodes a film into a texture by a clock of its own, time_, which also decides when the film is
 * over. Advance moves the clock, then the sound, then the picture; Rewind starts all three afresh.
 */
#include "engine/video/Projector.h"

#include "engine/core/Log.h"

namespace kova {

std::shared_ptr<Projector> Projector::Open(const Asset<Film>& film) {
    try {
        // The constructor already decodes the first picture, so damage found there ends up here.
        return std::make_shared<Projector>(film);
    } catch (const DataError& error) {
        Log::Error("The film '{}' is damaged: {}", film->name(), error.what());
        return nullptr;
    }
}

Projector::Projector(const Asset<Film>& film) : bytes_(film.resource(), &film->bytes) {
    Rewind();
    if (decoder_->hasSound()) soundtrack_ = AudioClip::FromFile(film->name(), film->bytes);
}

bool Projector::Advance(float seconds, float volume, bool isPaused) {
    if (!sound_) {
        // The first picture gets its full time, and the sound starts with it.
        sound_.emplace(soundtrack_);
    } else if (!isPaused) {
        time_ += seconds;
    }
    sound_->Advance(seconds, {.gain = volume, .isPaused = isPaused});
    ShowPicture();
    if (time_ < decoder_->length()) return true;

    // time_ stays at the end, so a replay needs Rewind first.
    sound_.reset();
    return false;
}

void Projector::Rewind() {
    decoder_.emplace(bytes_);
    sound_.reset();
    time_ = 0;
    ShowPicture();
}

void Projector::ShowPicture() {
    if (std::optional<Bitmap> picture = decoder_->AdvanceTo(time_)) texture_->SetBitmap(std::move(*picture));
}

}  // namespace kova
