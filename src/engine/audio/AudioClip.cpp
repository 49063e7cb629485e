/*
 * Makes clips from file bytes or from a bare length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/codec/Decoders.h"
#include "engine/core/Log.h"

namespace kova {

KOVA_TYPE(AudioClip, Resource) { KOVA_FIELDS(bytes_, length_); }

Asset<AudioClip> AudioClip::FromFile(std::string name, Bytes bytes) {
    const auto clip = MakeAsset<AudioClip>();
    clip->SetName(std::move(name));
    clip->bytes_ = std::move(bytes);
    try {
        // The decoder reads the clip's own bytes, so they are moved in first. Opening it here
        // finds damage at loading.
        clip->length_ = float(SoundDecoder({clip.resource(), &clip->bytes_}).length());
    } catch (const DataError& error) {
        Log::Error("The sound '{}' is damaged: {}", clip->name(), error.what());
        return {};
    }
    return clip;
}

Asset<AudioClip> AudioClip::Silence(float seconds) {
    const auto clip = MakeAsset<AudioClip>();
    // The bytes stay empty, so `Speakers` gives it no voice.
    clip->length_ = seconds;
    return clip;
}

}  // namespace kova
