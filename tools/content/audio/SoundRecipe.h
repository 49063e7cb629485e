#pragma once

#include <vector>

#include "content/audio/Synth.h"
#include "engine/codec/Encoders.h"

namespace kova::content {

/// A sound effect: a few patches played together.
struct SoundRecipe {
    struct Layer {
        Patch patch;
        std::vector<float> notes{440};  ///< Hz, played one after another.
        int repeat = 1;
        float at = 0;    ///< Seconds from the start of the sound.
        float step = 0;  ///< Seconds from one note to the next.
    };

    std::vector<Layer> layers;
    float level = -16;  ///< Decibels (RMS) of the loudest tenth of a second.
    float loop = 0;     ///< The length of a seamless loop in seconds, or 0.
    float reverb = 0;
    float echoInterval = 0;
    float echoFeedback = 0;
};

Recording RenderSound(const SoundRecipe& recipe);

}  // namespace kova::content
