#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Rig.h"

namespace kova {

/// Plays one clip at a time on its object, and leaves the last pose standing.
class ClipPlayer : public AnimationPlayer {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    Asset<AnimationClip> clip;                ///< The default one.
    std::vector<Asset<AnimationClip>> clips;  ///< Others that can be played by name.
    bool playsOnActivation = true;

    Event<> StoppedEvent;  ///< The clip ran out, or `Stop` was called while it played.

    void Play() { PlayClip(clip); }
    void Play(std::string_view clipName);  ///< Does nothing for a name it doesn't hold.
    /// Starts from the beginning, unless that clip is playing already.
    void PlayClip(const Asset<AnimationClip>& played);
    void Stop();
    bool isPlaying() const { return isPlaying_; }

    /// The one last played, or else the default.
    const Asset<AnimationClip>& currentClip() const { return current_ ? current_ : clip; }
    float time() const { return float(time_); }  ///< Seconds; keeps counting through loops.
    /// Jumps within the current clip and shows that pose at once. The events in between are skipped.
    void SetTime(float seconds);

    void Advance(float seconds) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Pose();

    Asset<AnimationClip> current_;
    Asset<AnimationClip> bound_;
    Rig rig_;
    Rig::Binding binding_;
    double time_ = 0;
    bool isPlaying_ = false;
};

}  // namespace kova
