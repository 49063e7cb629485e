#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace kova {

class Voice;

/// How a playback should sound just now.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right. Stereo clips ignore it.
    bool loop = false;
    bool isPaused = false;
};

/// One playing of a clip. The frames keep its time and the speakers, if any, follow, so that runs repeat exactly.
class Playback {
public:
    explicit Playback(Asset<AudioClip> clip) : clip_(std::move(clip)) {}

    const Asset<AudioClip>& clip() const { return clip_; }
    float time() const { return float(time_); }

    /// Call it once a frame. False when the clip is over.
    bool Advance(float seconds, const VoiceMix& mix);

private:
    Asset<AudioClip> clip_;
    std::shared_ptr<Voice> voice_;
    double time_ = 0;
    bool hasBegun_ = false;
};

}  // namespace kova
