#include "engine/audio/Playback.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Speakers.h"

namespace kova {

bool Playback::Advance(float seconds, const VoiceMix& mix) {
    if (!clip_) return false;

    if (!std::exchange(hasBegun_, true)) {
        // The frame that just ended passed before the sound began, so it doesn't count.
        if (Speakers* speakers = Audio::speakers()) voice_ = speakers->Play(clip_);
    } else if (!mix.isPaused) {
        time_ += seconds * mix.pitch;
    }

    const double length = clip_->length();
    if (time_ >= length) {
        if (!mix.loop || length <= 0) return false;
        time_ = std::fmod(time_, length);
    }
    if (voice_) voice_->Update(mix);
    return true;
}

}  // namespace kova
