#pragma once

#include "engine/audio/Audio.h"
#include "engine/codec/Encoders.h"
#include "support/EngineTest.h"

namespace kova {

/// A steady mono tone at half of full scale.
inline Recording Tone(float seconds) {
    std::vector<float> samples(RoundToInt(seconds * 44100));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(float(i % 100) * 2 * kPi / 100);
    return {44100, {samples}};
}

/// Steps the engine and gives the left and right level (RMS) of what the recorder heard meanwhile.
inline Vec2 Listen(EngineTest& test, float seconds) {
    Vec2 energy;
    float count = 0;
    for (int frame = RoundToInt(seconds / float(test.frameTime)); frame > 0; --frame) {
        test.Step();
        const std::vector<float> heard = Audio::Record(float(test.frameTime));
        for (std::size_t i = 0; i < heard.size(); i += 2, ++count)
            energy += Vec2(heard[i] * heard[i], heard[i + 1] * heard[i + 1]);
    }
    return glm::sqrt(energy / count);
}

}  // namespace kova
