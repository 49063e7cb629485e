/*
 * Plays one main clip and a handful of one-shots for a component. Starting either enlists the
 * source with `Audio`, which then calls `Advance` each frame. That reads the fields afresh, passes
 * a mix to every playback and discards those that are over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"

namespace kova {
namespace {

/// A burst of pick-ups must not use up the device's voices: the oldest gives way.
constexpr std::size_t kMaxOneShots = 16;

}  // namespace

KOVA_TYPE(AudioSource, Component) {
    KOVA_FIELDS(clip, volume, pitch, loop, mute, playOnActivation, isSpatial, fullVolumeDistance, silentDistance);
    KOVA_METHODS(Play, Pause, Stop);
    // Wrapped, because a pointer to the method would lose its default volume.
    type.Method<Asset<AudioClip>>("PlayOneShot",
                                  [](AudioSource& self, const Asset<AudioClip>& sound) { self.PlayOneShot(sound); });
}

void AudioSource::OnActivated() {
    if (playOnActivation) Play();
}

void AudioSource::Play() {
    if (!isLive()) return;

    // The pause is cleared whichever way this goes. Only the same clip resumes; otherwise `Play`
    // starts over, even in the middle of a clip.
    const bool isResuming = std::exchange(isPaused_, false) && main_ && main_->clip() == clip;
    if (isResuming) return;
    main_.reset();
    if (!clip) return;
    main_.emplace(clip);
    Audio::Enlist(this);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
    if (!isLive() || !sound) return;

    // New ones go to the back, so the first is the oldest.
    if (oneShots_.size() == kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({Playback(sound), volumeScale});
    Audio::Enlist(this);
}

void AudioSource::Pause() { isPaused_ = main_.has_value(); }

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    isPaused_ = false;
}

bool AudioSource::isPlaying() const { return (main_ && !isPaused_) || !oneShots_.empty(); }

float AudioSource::time() const { return main_ ? main_->time() : 0; }

std::vector<Asset<AudioClip>> AudioSource::playingClips() const {
    std::vector<Asset<AudioClip>> clips;
    if (main_ && !isPaused_) clips.push_back(main_->clip());
    for (const OneShot& shot : oneShots_) clips.push_back(shot.playback.clip());
    return clips;
}

VoiceMix AudioSource::Mix() const {
    VoiceMix mix{.gain = mute ? 0 : Clamp01(volume), .pitch = std::max(pitch, 0.f)};
    const Ref<Camera> listener = isSpatial ? Camera::main() : nullptr;
    if (!listener) return mix;

    const Vec3 offset = position() - listener->position();
    // With the default distances, 22 and 48, a source 35 away is heard at half its gain.
    mix.gain *= 1 - InverseLerp(fullVolumeDistance, silentDistance, Length(offset));
    // 0 straight ahead, 1 directly to the right.
    mix.pan = Dot(Normalized(offset), listener->object().right());
    return mix;
}

void AudioSource::Advance(float seconds, bool isHeld) {
    VoiceMix mix = Mix();
    mix.isPaused = isHeld;
    // One-shots use the mix before looping and the source's own pause are added, so they never
    // loop and play on through `Pause`. Only a hold stops them.
    std::erase_if(oneShots_, [&](OneShot& shot) {
        VoiceMix own = mix;
        own.gain *= shot.volumeScale;
        return !shot.playback.Advance(seconds, own);
    });

    mix.loop = loop;
    mix.isPaused |= isPaused_;
    if (main_ && !main_->Advance(seconds, mix)) main_.reset();
}

}  // namespace kova
