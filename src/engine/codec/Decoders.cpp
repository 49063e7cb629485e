/*
 * Decodes sound and pictures from media held in memory with FFmpeg. `MediaStream` opens the bytes
 * through read and seek callbacks and turns the packets of one track into frames; both decoders
 * pull from it with `Next` and pick the result up from `frame()`. `SoundDecoder` collects 16-bit
 * samples and keeps what a call did not use, while `FilmDecoder` holds one frame ahead of the time
 * asked for. Neither can go backwards, except that `Rewind` opens the sound afresh.
 */
#include "engine/codec/Decoders.h"

#include <algorithm>

#include "engine/codec/Libav.h"

namespace kova {

using libav::Check;
using libav::Owned;

namespace {

constexpr int kMaxPictureSide = 4096;

}  // namespace

/// The decoded frames of one track of a file.
class MediaStream {
public:
    MediaStream(MediaBytes bytes, AVMediaType type) : bytes_(std::move(bytes)) {
        OpenFile();
        const AVCodec* decoder = nullptr;
        // Because a decoder is asked for, tracks that FFmpeg cannot decode are passed over, and
        // `Check` throws if none is left.
        track_ = format_->streams[Check(av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0))];
        codec_.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec_.get(), track_->codecpar));
        // The copied parameters do not include the unit of the packets' timestamps.
        codec_->pkt_timebase = track_->time_base;
        // The limit is on the area, 4096 * 4096 = 16,777,216 pixels, and must be set before the
        // codec is opened.
        codec_->max_pixels = int64_t{kMaxPictureSide} * kMaxPictureSide;
        Check(avcodec_open2(codec_.get(), decoder, nullptr));
        // An unknown duration is a negative number in FFmpeg, so this catches it as well as zero.
        if (track_->duration <= 0) throw DataError("It is empty or cut off");
    }

    const AVCodecContext& codec() const { return *codec_; }
    AVFrame& frame() { return *frame_; }
    double length() const { return Seconds(track_->duration); }
    double frameTime() const { return Seconds(frame_->best_effort_timestamp); }
    bool Has(AVMediaType type) const { return av_find_best_stream(format_.get(), type, -1, -1, nullptr, 0) >= 0; }

    // Puts the next frame into `frame_`, replacing the last one. EAGAIN means that the decoder
    // wants more input, so packets are fed until a frame comes out. The end of the track and an
    // error both give false.
    bool Next() {
        int result = 0;
        while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) {
            if (!Feed()) return false;
        }
        return result >= 0;
    }

private:
    double Seconds(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(track_->time_base); }

    void OpenFile() {
        const auto read = [](void* file, uint8_t* out, int wanted) {
            auto& self = *static_cast<MediaStream*>(file);
            // `copy` shortens the count at the end of the bytes. It would throw if the position
            // lay past them, which `Cursor::Seek` rules out.
            const size_t count = AsText(*self.bytes_).copy(reinterpret_cast<char*>(out), wanted, self.cursor_.position);
            self.cursor_.position += static_cast<int64_t>(count);
            return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
        };
        const auto seek = [](void* file, int64_t offset, int whence) {
            auto& self = *static_cast<MediaStream*>(file);
            return self.cursor_.Seek(offset, whence, self.bytes_->size());
        };
        io_ = libav::OpenMemory(this, read, nullptr, seek);

        AVFormatContext* format = avformat_alloc_context();
        format->pb = io_.get();
        // Downloaded bundles hold media too, and some formats are playlists that open other files.
        av_opt_set(format, "format_whitelist", "ogg,wav,mp4", 0);
        Check(avformat_open_input(&format, nullptr, nullptr, nullptr));
        // Owned only from here on, as a failed `avformat_open_input` frees the context itself.
        format_.reset(format);
        if (format->nb_streams == 1 && format->streams[0]->duration <= 0)
            Check(avformat_find_stream_info(format, nullptr));
    }

    // Sends the decoder one packet of this track, dropping those of other tracks. When no packet
    // can be read any more, the null packet makes the decoder hand out the frames it still holds
    // back.
    bool Feed() {
        while (av_read_frame(format_.get(), packet_.get()) >= 0) {
            const bool isOurs = packet_->stream_index == track_->index;
            const int result = isOurs ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
            av_packet_unref(packet_.get());
            if (isOurs) return result >= 0;
        }
        return avcodec_send_packet(codec_.get(), nullptr) >= 0;
    }

    // The order matters: members are destroyed from the last to the first, so the format closes
    // before the `io_` it reads through, and that goes before the bytes. The callbacks keep
    // `this`, so the object must stay where it is.
    MediaBytes bytes_;
    libav::Cursor cursor_;
    Owned<AVIOContext> io_;
    Owned<AVFormatContext> format_;
    Owned<AVCodecContext> codec_;
    Owned<AVPacket> packet_{av_packet_alloc()};
    Owned<AVFrame> frame_{av_frame_alloc()};
    AVStream* track_ = nullptr;
};

namespace {

/// False when the frame is not what the start of the file promised.
bool AppendSamples(AVFrame& frame, int channels, std::vector<int16_t>& samples) {
    if (frame.ch_layout.nb_channels != channels) return false;

    SwrContext* created = nullptr;
    // Layout and rate are the same on both sides, so only the sample format changes and as many
    // samples come out as go in.
    swr_alloc_set_opts2(&created, &frame.ch_layout, AV_SAMPLE_FMT_S16, frame.sample_rate, &frame.ch_layout,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    const Owned<SwrContext> converter(created);
    if (!converter || swr_init(created) < 0) return false;

    const size_t start = samples.size();
    // Counts values, not frames: 1024 stereo samples add 2048.
    samples.resize(start + static_cast<size_t>(frame.nb_samples) * channels);
    auto* out = reinterpret_cast<uint8_t*>(samples.data() + start);
    return swr_convert(created, &out, frame.nb_samples, const_cast<const uint8_t**>(frame.extended_data),
                       frame.nb_samples) >= 0;
}

}  // namespace

SoundDecoder::SoundDecoder(MediaBytes bytes) : bytes_(std::move(bytes)) {
    // Must come first, since `channels()` and `sampleRate()` read from the stream it opens.
    Rewind();
    if (channels() < 1 || channels() > 2 || sampleRate() <= 0) throw DataError("It is neither mono nor stereo");
}

SoundDecoder::~SoundDecoder() = default;

int SoundDecoder::sampleRate() const { return stream_->codec().sample_rate; }

int SoundDecoder::channels() const { return stream_->codec().ch_layout.nb_channels; }

double SoundDecoder::length() const { return stream_->length(); }

std::vector<int16_t> SoundDecoder::Read(size_t frames) {
    const int channelCount = channels();
    // With 300 frames left, a stereo `Read(1000)` asks for 300 frames, or 600 values. Whatever the
    // decoder yields beyond the track's stated length is never returned.
    frames = std::min(frames, framesLeft_);
    framesLeft_ -= frames;
    const size_t wanted = frames * channelCount;
    while (decoded_.size() < wanted && stream_->Next()) {
        if (!AppendSamples(stream_->frame(), channelCount, decoded_)) break;
    }
    const auto end = decoded_.begin() + static_cast<ptrdiff_t>(std::min(wanted, decoded_.size()));
    std::vector<int16_t> samples(decoded_.begin(), end);
    decoded_.erase(decoded_.begin(), end);
    return samples;
}

// Opening again is exact to the sample, which seeking is not.
void SoundDecoder::Rewind() {
    stream_ = std::make_unique<MediaStream>(bytes_, AVMEDIA_TYPE_AUDIO);
    decoded_.clear();
    // Rounded, since the product of two inexact factors may land just below the whole number of
    // frames.
    framesLeft_ = static_cast<size_t>(std::llround(length() * sampleRate()));
}

struct FilmDecoder::Converter {
    Owned<AVFrame> due{av_frame_alloc()};
    Owned<SwsContext> scaler;
};

FilmDecoder::FilmDecoder(MediaBytes bytes)
    : stream_(std::make_unique<MediaStream>(std::move(bytes), AVMEDIA_TYPE_VIDEO)),
      converter_(std::make_unique<Converter>()),
      hasNext_(stream_->Next()) {
    if (!hasNext_) throw DataError("Its first picture is damaged");
}

FilmDecoder::~FilmDecoder() = default;

double FilmDecoder::length() const { return stream_->length(); }

bool FilmDecoder::hasSound() const { return stream_->Has(AVMEDIA_TYPE_AUDIO); }

std::optional<Bitmap> FilmDecoder::AdvanceTo(double time) {
    auto& [due, scaler] = *converter_;
    av_frame_unref(due.get());
    // The stream's frame is the first one not yet due. At 30 pictures a second, `AdvanceTo(0.08)`
    // on a new film passes those at 0, 0.033 and 0.067, keeps the last and leaves 0.1 waiting.
    // Skipped pictures are decoded, but not converted.
    for (; hasNext_ && stream_->frameTime() <= time; hasNext_ = stream_->Next()) {
        av_frame_unref(due.get());
        av_frame_move_ref(due.get(), &stream_->frame());
    }
    // An unreferenced frame has no width, so nothing became due since the last call.
    if (due->width == 0) return {};

    const int width = due->width;
    const int height = due->height;
    // `sws_getCachedContext` either returns the old scaler or frees it and makes another, so
    // ownership has to be given up first.
    scaler.reset(sws_getCachedContext(scaler.release(), width, height, AVPixelFormat(due->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const Owned<AVFrame> rgba(av_frame_alloc());
    if (!scaler || sws_scale_frame(scaler.get(), rgba.get(), due.get()) < 0) return {};

    Bitmap picture = Bitmap::Filled(width, height);
    for (int row = 0; row < height; ++row) {
        // Film rows run from the top and `Bitmap` rows the other way: at a height of 1080, row 0
        // goes to 1079. Rows are copied singly because FFmpeg may pad them.
        std::memcpy(&picture.at(0, height - 1 - row), rgba->data[0] + row * rgba->linesize[0], width * sizeof(Color32));
    }
    return picture;
}

}  // namespace kova
