/*
 * Plays clips through OpenAL, on a device or into memory. `Play` picks a feed for the clip: short
 * ones are unpacked whole and shared, long ones decoded piece by piece. The voice it returns is
 * silent until its first `Update`, and needs one every frame to swap played buffers for fresh
 * ones. Voices share the context with `Speakers`, so either may go first.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/codec/Decoders.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace kova {

/// Shared with the voices, so that it is closed after the last of them.
struct Speakers::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Context() {
        // A context must not be current when it is destroyed. When one output replaces another,
        // the new context is already current by now and has to stay so.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

struct Speakers::Samples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> values;
};

namespace {

using Samples = Speakers::Samples;
using Feed = Speakers::Feed;

constexpr float kLongestUnpacked = 4;  ///< Seconds. Longer clips are decoded as they play.
constexpr float kPieceSeconds = 0.25f;
constexpr int kPiecesAhead = 8;  ///< Enough to play on while a scene loads.

std::shared_ptr<const Samples> Read(SoundDecoder& decoder, float seconds) {
    const int rate = decoder.sampleRate();
    // Rounded down plus one: 0.25 seconds at 44100 Hz asks for 11026, and a request is never for
    // nothing.
    return std::make_shared<Samples>(rate, decoder.channels(), decoder.Read(std::size_t(seconds * float(rate)) + 1));
}

Feed FeedWhole(std::shared_ptr<const Samples> samples) {
    // The flag flips at each call: samples, then none, then the samples again.
    return [samples, isGiven = false]() mutable { return (isGiven = !isGiven) ? samples : nullptr; };
}

Feed FeedStream(const MediaBytes& bytes) {
    // `std::function` copies what it holds, so the decoder is shared, and copies of the feed read
    // on from the same place.
    return [decoder = std::make_shared<SoundDecoder>(bytes)]() -> std::shared_ptr<const Samples> {
        if (auto piece = Read(*decoder, kPieceSeconds); !piece->values.empty()) return piece;
        // Back to the start for the next call, which is how a long clip loops.
        decoder->Rewind();
        return nullptr;
    };
}

class QueuedVoice : public Voice {
public:
    QueuedVoice(std::shared_ptr<Speakers::Context> context, ALuint source, Feed feed)
        : context_(std::move(context)), source_(source), feed_(std::move(feed)) {
        // Relative to the listener, so that the position set in `Update` expresses nothing but the
        // pan.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~QueuedVoice() override {
        // The source goes first, since OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(ALsizei(queue_.size()), queue_.data());
    }

    void Update(const VoiceMix& mix) override {
        // Plain stereo is at its widest 30 degrees to the side.
        const float angle = Radians(30) * mix.pan;
        // Ahead is -z. A pan of 1 places the source at about (0.5, 0, -0.87).
        alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(source_, AL_GAIN, mix.gain);
        alSourcef(source_, AL_PITCH, mix.pitch);

        // Asked first: a source that runs dry just after would otherwise replay its last piece.
        const bool isSounding = Get(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayed();
        // After the drop, which makes the room. A paused voice is filled up as well.
        Refill(mix.loop);
        if (mix.isPaused) {
            alSourcePause(source_);
        } else if (!isSounding && !queue_.empty()) {
            alSourcePlay(source_);
        }
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void DropPlayed() {
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alDeleteBuffers(1, &buffer);
            std::erase(queue_, buffer);
        }
    }

    void Refill(bool loop) {
        // Eight pieces of a stream are two seconds. An empty answer uses up room too, so the loop
        // ends even if the feed has nothing to give. A looping short clip alternates between
        // samples and none, and so fills an empty queue with four copies.
        for (int room = kPiecesAhead - int(queue_.size()); room > 0 && (loop || !isAtEnd_); --room) {
            const std::shared_ptr<const Samples> piece = feed_();
            isAtEnd_ = !piece;
            if (piece) Queue(*piece);
        }
    }

    void Queue(const Samples& piece) {
        ALuint& buffer = queue_.emplace_back();
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the piece may be freed afterwards.
        alBufferData(buffer, piece.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.values.data(),
                     ALsizei(std::span(piece.values).size_bytes()), piece.rate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    // Released after the destructor's body, whose OpenAL calls still need the context.
    std::shared_ptr<Speakers::Context> context_;
    ALuint source_;
    Feed feed_;
    std::vector<ALuint> queue_;
    bool isAtEnd_ = false;
};

std::unique_ptr<Speakers> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;

    // The limiter keeps a pile of explosions from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // From here on the context owns the device, so the failure below closes it as well.
    const auto shared = std::make_shared<Speakers::Context>(device, alcCreateContext(device, attributes.data()));
    if (!shared->context || !alcMakeContextCurrent(shared->context)) return nullptr;
    // `AudioSource` has already worked distance into the gain.
    alDistanceModel(AL_NONE);
    return std::make_unique<Speakers>(shared);
}

}  // namespace

std::unique_ptr<Speakers> Speakers::OpenDevice() { return Open(alcOpenDevice(nullptr), {}); }

std::unique_ptr<Speakers> Speakers::OpenRecorder() {
    // A loopback device renders only when `Record` asks, in the format given here: stereo floats.
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kRecordingRate});
}

std::unique_ptr<Voice> Speakers::Play(const Asset<AudioClip>& clip) {
    Feed feed = FeedFor(clip);
    ALuint source = 0;
    // The name stays 0 if OpenAL has no source left.
    if (feed) alGenSources(1, &source);
    return source ? std::make_unique<QueuedVoice>(context_, source, std::move(feed)) : nullptr;
}

Feed Speakers::FeedFor(const Asset<AudioClip>& clip) {
    if (clip->bytes().empty()) return {};
    if (const auto known = unpacked_.find(clip.resource()); known != unpacked_.end()) {
        return known->second ? FeedWhole(known->second) : Feed();
    }

    // Done only when a clip is met for the first time. Entries are ordered by owner, so expired
    // ones keep their place and a new clip at an old address isn't mistaken for them.
    std::erase_if(unpacked_, [](const auto& entry) { return entry.first.expired(); });
    const MediaBytes bytes(clip.resource(), &clip->bytes());
    try {
        if (clip->length() > kLongestUnpacked) return FeedStream(bytes);
        SoundDecoder decoder(bytes);
        return FeedWhole(unpacked_[clip.resource()] = Read(decoder, kLongestUnpacked));
    } catch (const DataError& error) {
        Log::Error("The sound '{}' is damaged: {}", clip->name(), error.what());
        // The empty entry makes later calls give up above, without decoding or logging again.
        unpacked_[clip.resource()] = nullptr;
        return {};
    }
}

std::vector<float> Speakers::Record(float seconds) {
    const int frames = RoundToInt(seconds * kRecordingRate);
    // Two samples a frame: half a second is 22050 frames and 44100 floats.
    std::vector<float> samples(std::size_t(frames) * 2);
    alcRenderSamplesSOFT(context_->device, samples.data(), frames);
    return samples;
}

}  // namespace kova
