/*
 * Wraps FFmpeg's C interface for the decoders and encoders: `Owned` frees its objects, `Check`
 * turns error codes into exceptions, and `OpenMemory` with `Cursor` lets it treat memory as a
 * file.
 */
#pragma once

// For this folder's .cpp files only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cstring>
#include <memory>

#include "engine/codec/Decoders.h"

namespace kova::libav {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const {
        // Only a context opened for reading has an input format; one for writing is just freed.
        if (format->iformat) return avformat_close_input(&format);
        avformat_free_context(format);
    }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* io) const {
        // The library may have replaced the buffer, so the context's current one is freed;
        // `avio_context_free` leaves it alone.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// Passes results that are not errors through, so that a call returning an index can be wrapped in
// place.
inline int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw DataError(text.data());
}

/// A place in a file that is held in memory.
struct Cursor {
    int64_t position = 0;

    int64_t Seek(int64_t offset, int whence, size_t size) {
        const auto end = static_cast<int64_t>(size);
        // A question about the size, which must not move the position.
        if (whence & AVSEEK_SIZE) return end;
        const int64_t origin = whence == SEEK_END ? end : whence == SEEK_CUR ? position : 0;
        // Compared this way round, a huge offset cannot overflow. In 100 bytes at position 40,
        // `SEEK_CUR` accepts -40 to 60; a refused seek leaves the position unchanged.
        if (offset < -origin || offset > end - origin) return AVERROR(EINVAL);
        return position = origin + offset;
    }
};

using Transfer = int (*)(void* file, uint8_t* bytes, int count);
using Seeker = int64_t (*)(void* file, int64_t offset, int whence);

// `file` is handed to the callbacks as it is, so it must outlive the context at the same address.
inline Owned<AVIOContext> OpenMemory(void* file, Transfer read, Transfer write, Seeker seek) {
    constexpr int kBufferSize = 8192;
    // Applies to the whole process.
    av_log_set_level(AV_LOG_QUIET);
    auto* buffer = static_cast<uint8_t*>(av_malloc(kBufferSize));
    return Owned<AVIOContext>(avio_alloc_context(buffer, kBufferSize, write != nullptr, file, read, write, seek));
}

}  // namespace kova::libav
