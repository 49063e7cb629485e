/*
 * Encodes sound to Ogg Vorbis and films to MP4, entirely in memory. `MediaFile` owns the
 * container, and its callbacks write into a growing string. Tracks and options have to be set
 * before `Begin`, since the header describes them; then `WriteSound` and `WritePictures` cut the
 * input into frames, pass them through `Write` and end their track with a null frame. `Finish`
 * writes the trailer and returns the bytes.
 */
#include "engine/codec/Encoders.h"

#include <algorithm>

#include "engine/codec/Libav.h"

namespace kova {

using libav::Check;
using libav::Owned;

namespace {

constexpr int kVorbisQuality = 3;
constexpr int kFilmSoundBitRate = 112'000;

struct Track {
    Owned<AVCodecContext> codec;
    AVStream* stream = nullptr;
};

/// A container being written to memory. The same input always gives the same bytes.
class MediaFile {
public:
    explicit MediaFile(const char* container) {
        const auto write = [](void* file, uint8_t* bytes, int count) {
            auto& self = *static_cast<MediaFile*>(file);
            // Overwrites what lies at the cursor and appends the rest, so the container can go
            // back and fill in earlier fields. With 100 bytes held, writing 8 at position 96
            // replaces 4 and leaves 104.
            self.bytes_.replace(self.cursor_.position, count, reinterpret_cast<const char*>(bytes), count);
            self.cursor_.position += count;
            return count;
        };
        const auto seek = [](void* file, int64_t offset, int whence) {
            auto& self = *static_cast<MediaFile*>(file);
            return self.cursor_.Seek(offset, whence, self.bytes_.size());
        };
        io_ = libav::OpenMemory(this, nullptr, write, seek);

        AVFormatContext* format = nullptr;
        Check(avformat_alloc_output_context2(&format, nullptr, container, nullptr));
        format_.reset(format);
        format->pb = io_.get();
        format->flags |= AVFMT_FLAG_BITEXACT;
    }

    Track AddTrack(Owned<AVCodecContext> codec) {
        // Both flags must be set before the codec is opened. The first puts the codec's headers
        // into its parameters, which are copied to the stream below, instead of into the packets.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        Check(avcodec_open2(codec.get(), codec->codec, nullptr));
        AVStream* stream = avformat_new_stream(format_.get(), nullptr);
        // Only a wish: writing the header may choose another unit, which is why `Write` converts
        // the timestamps.
        stream->time_base = codec->time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
        return {std::move(codec), stream};
    }

    void SetOption(const char* name, int64_t value) { Check(av_opt_set_int(format_->priv_data, name, value, 0)); }

    void Begin() { Check(avformat_write_header(format_.get(), nullptr)); }

    /// No frame ends the track.
    void Write(const Track& track, const AVFrame* frame) {
        // The encoder is emptied after each frame, so it has room for the next one. After a null
        // frame the loop collects the packets it held back.
        Check(avcodec_send_frame(track.codec.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
            // Still in the codec's unit, so it must come before the conversion. For a film, one
            // tick is one picture.
            if (packet->duration == 0) packet->duration = 1;
            // If the container settled on 1/15360 for a film at 30 pictures a second, picture 15
            // gets the timestamp 15 * 15360 / 30 = 7680.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            Check(av_interleaved_write_frame(format_.get(), packet.get()));
        }
    }

    Bytes Finish() {
        // Also flushes what is still in the I/O buffer, so `bytes_` is complete only after this.
        Check(av_write_trailer(format_.get()));
        return ToBytes(bytes_);
    }

private:
    // As the callbacks hold `this` and write to these two, they are declared before `io_` to
    // outlive it, and a `MediaFile` must not be moved.
    std::string bytes_;
    libav::Cursor cursor_;
    Owned<AVIOContext> io_;
    Owned<AVFormatContext> format_;
};

Owned<AVCodecContext> NewCodec(const std::string& name) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(name.c_str());
    if (!encoder) throw DataError("This FFmpeg has no " + name + " encoder");
    return Owned<AVCodecContext>(avcodec_alloc_context3(encoder));
}

Owned<AVCodecContext> NewSoundCodec(const std::string& name, const Recording& recording) {
    Owned<AVCodecContext> codec = NewCodec(name);
    // Planar floats: each channel has a plane of its own, just as in `Recording`.
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = recording.sampleRate;
    // One tick is one sample, so a frame's timestamp is the index of its first sample.
    codec->time_base = {1, recording.sampleRate};
    av_channel_layout_default(&codec->ch_layout, static_cast<int>(recording.channels.size()));
    return codec;
}

Owned<AVCodecContext> NewPictureCodec(const Footage& footage) {
    Owned<AVCodecContext> codec = NewCodec("libx264");
    codec->width = footage.width;
    codec->height = footage.height;
    // Colour is stored at half the width and height, hence the even sides that `Footage` asks for.
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, footage.framesPerSecond};
    // Keeps the result from depending on the number of processor cores.
    codec->thread_count = 1;
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "crf", "24", 0);
    return codec;
}

// Needs at least one channel, and all as long as the first, whose length is used for each. The
// codec must have been opened by `AddTrack`, which sets `frame_size`. With a frame size of 1024,
// 2500 samples become frames of 1024, 1024 and 452, starting at 0, 1024 and 2048.
void WriteSound(MediaFile& file, const Track& track, const Recording& recording) {
    const AVCodecContext& codec = *track.codec;
    const auto length = static_cast<int64_t>(recording.channels.front().size());
    for (int64_t start = 0; start < length; start += codec.frame_size) {
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = codec.sample_fmt;
        frame->nb_samples = static_cast<int>(std::min<int64_t>(codec.frame_size, length - start));
        frame->pts = start;
        Check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout));
        Check(av_frame_get_buffer(frame.get(), 0));
        for (size_t channel = 0; channel < recording.channels.size(); ++channel) {
            std::memcpy(frame->data[channel], &recording.channels[channel][start], frame->nb_samples * sizeof(float));
        }
        file.Write(track, frame.get());
    }
    file.Write(track, nullptr);
}

void WritePictures(MediaFile& file, const Track& track, const Footage& footage) {
    const int width = footage.width;
    const int height = footage.height;
    const Owned<SwsContext> scaler(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                                  SWS_BILINEAR, nullptr, nullptr, nullptr));
    const Owned<AVFrame> rgba(av_frame_alloc());
    rgba->format = AV_PIX_FMT_RGBA;
    rgba->width = width;
    rgba->height = height;
    Check(av_frame_get_buffer(rgba.get(), 0));

    // One picture serves the whole film, so from the second frame on `paint` gets it as the last
    // call left it.
    Bitmap picture = Bitmap::Filled(width, height);
    for (int index = 0; index < footage.frameCount; ++index) {
        footage.paint(index, picture);
        for (int row = 0; row < height; ++row) {
            std::memcpy(rgba->data[0] + row * rgba->linesize[0], &picture.at(0, height - 1 - row),
                        width * sizeof(Color32));
        }
        // A new frame each time, because the encoder may keep references to earlier ones.
        const Owned<AVFrame> frame(av_frame_alloc());
        Check(sws_scale_frame(scaler.get(), frame.get(), rgba.get()));
        frame->pts = index;
        file.Write(track, frame.get());
    }
    file.Write(track, nullptr);
}

}  // namespace

Bytes EncodeSound(const Recording& recording) {
    MediaFile file("ogg");
    // Where a sound starts and ends is exact only when its first page is not also its last.
    const auto microseconds = std::ssize(recording.channels.front()) * AV_TIME_BASE / recording.sampleRate;
    // One second of sound gives 1,000,000 / 4 = 250,000 microseconds a page. From four seconds on,
    // pages stay at one second, and empty sound gets the minimum of 1.
    file.SetOption("page_duration", std::clamp<int64_t>(microseconds / 4, 1, AV_TIME_BASE));
    Owned<AVCodecContext> codec = NewSoundCodec("libvorbis", recording);
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    // With the flag above, the encoder goes by quality instead of bit rate and expects it in
    // FFmpeg's lambda units.
    codec->global_quality = kVorbisQuality * FF_QP2LAMBDA;
    const Track track = file.AddTrack(std::move(codec));

    file.Begin();
    WriteSound(file, track, recording);
    return file.Finish();
}

Bytes EncodeFilm(const Footage& footage) {
    MediaFile file("mp4");
    const Track pictures = file.AddTrack(NewPictureCodec(footage));
    Track sound;
    if (!footage.sound.channels.empty()) {
        Owned<AVCodecContext> codec = NewSoundCodec("aac", footage.sound);
        codec->bit_rate = kFilmSoundBitRate;
        sound = file.AddTrack(std::move(codec));
    }

    file.Begin();
    // A silent film leaves `sound` without a codec.
    if (sound.codec) WriteSound(file, sound, footage.sound);
    WritePictures(file, pictures, footage);
    return file.Finish();
}

}  // namespace kova
