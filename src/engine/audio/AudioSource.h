#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace kova {

/// Plays clips. It runs in real time, keeps the same time with or without a sound device, and falls silent when it is
/// deactivated. Changes to its fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Asset<AudioClip> clip;  ///< What the next `Play` plays.
    float volume = 1;
    float pitch = 1;  ///< The speed too.
    bool loop = false;
    bool mute = false;
    bool playOnActivation = false;

    bool isSpatial = false;  ///< Heard from where it stands, by the main camera.
    float fullVolumeDistance = 22;
    float silentDistance = 48;

    /// From the start, or on from a pause in the same clip. Without a clip, or while inactive, it plays nothing.
    void Play();
    /// Adds a sound to whatever is playing.
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
    void Pause();  ///< Its clip only; one-shots ring out.
    void Stop();   ///< One-shots too.

    bool isPlaying() const;  ///< Its clip or any one-shot; not while paused.
    float time() const;      ///< Seconds into its clip.
    /// All that it is playing, its own clip first.
    std::vector<Asset<AudioClip>> playingClips() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

private:
    friend class Audio;

    struct OneShot {
        Playback playback;
        float volumeScale;
    };

    bool hasSound() const { return main_ || !oneShots_.empty(); }
    VoiceMix Mix() const;
    void Advance(float seconds, bool isHeld);

    std::optional<Playback> main_;
    std::vector<OneShot> oneShots_;
    bool isPaused_ = false;
};

}  // namespace kova
