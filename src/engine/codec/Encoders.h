#pragma once

#include <functional>
#include <vector>

#include "engine/core/Value.h"
#include "engine/render/Bitmap.h"

namespace kova {

/// Uncompressed sound: one or two channels of equal length, full scale being -1..1.
struct Recording {
    int sampleRate = 44100;
    std::vector<std::vector<float>> channels;
};

/// A film to be encoded.
struct Footage {
    int width = 0;  ///< Even, as is the height.
    int height = 0;
    int framesPerSecond = 30;
    int frameCount = 0;
    std::function<void(int frame, Bitmap& picture)> paint;
    Recording sound;  ///< Without channels the film is silent.
};

/// An Ogg Vorbis file.
Bytes EncodeSound(const Recording& recording);
/// An MP4 file.
Bytes EncodeFilm(const Footage& footage);

}  // namespace kova
