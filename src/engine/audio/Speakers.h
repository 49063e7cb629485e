#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Playback.h"

namespace kova {

/// A clip sounding on the speakers. Destroying it cuts it off.
class Voice {
public:
    virtual ~Voice() = default;

    /// Applies the mix and keeps the device fed.
    virtual void Update(const VoiceMix& mix) = 0;
};

/// The sound device.
class Speakers {
public:
    static constexpr int kRecordingRate = 44100;

    /// Both give none when that is impossible.
    static std::unique_ptr<Speakers> OpenDevice();
    static std::unique_ptr<Speakers> OpenRecorder();

    struct Context;
    explicit Speakers(std::shared_ptr<Context> context) : context_(std::move(context)) {}

    /// None for a silent clip, a damaged one (which is logged once), or when every voice is taken.
    std::unique_ptr<Voice> Play(const Asset<AudioClip>& clip);
    std::vector<float> Record(float seconds);

    struct Samples;
    /// Gives a clip's next piece, or none at its end; asked again after that, it starts over.
    using Feed = std::function<std::shared_ptr<const Samples>()>;

private:
    Feed FeedFor(const Asset<AudioClip>& clip);

    std::shared_ptr<Context> context_;
    /// Short clips are unpacked once, for as long as they live. A damaged clip has an empty entry.
    std::map<std::weak_ptr<Resource>, std::shared_ptr<const Samples>, std::owner_less<>> unpacked_;
};

}  // namespace kova
