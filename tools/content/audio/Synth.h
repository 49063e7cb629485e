#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kova::content {

inline constexpr int kSampleRate = 44100;

/// One channel of sound at `kSampleRate`, full scale being -1..1.
using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };
enum class Filter { Low, Band, High };

/// A slow regular change of pitch or level.
struct Wobble {
    float rate = 0;  ///< Hz.
    float depth = 0;
};

/// One oscillator through a filter and an envelope: a layer of a sound effect or of an instrument.
struct Patch {
    Wave wave = Wave::Sine;
    std::vector<float> pitch;  ///< Hz, gliding through each in turn. Empty: the pitch of the note played.
    float transpose = 0;       ///< Semitones.
    float detune = 0;          ///< Cents. Thickens the tone with a copy that far to either side.
    float length = 0;          ///< Seconds. 0: as long as the note played.
    float glide = 0;           ///< Seconds that the pitch and cutoff lists take. 0: the whole length.
    float gain = 1;

    float attack = 0.002f;
    float decay = 0;  ///< Seconds to fall to `sustain`. 0: the whole length.
    float sustain = 0;
    float release = 0.01f;

    Filter filter = Filter::Low;
    std::vector<float> cutoff;  ///< Hz, gliding through each in turn. Empty: unfiltered.
    float resonance = 0.7f;

    float fmRatio = 1;  ///< A whole number sounds like a reed or a piano, any other like a bell or metal.
    float fmDepth = 0;
    Wobble vibrato;  ///< Depth in semitones.
    Wobble tremolo;  ///< Depth 0..1.
    float drive = 0;
};

/// The key number of a name such as "C4" (60), "F#3" or "Bb5".
std::optional<int> ParseKey(std::string_view name);
float KeyFrequency(float key);
int SampleCount(double seconds);
float FromDecibels(float decibels);

/// Plays one note. The same seed gives the same noise.
Signal RenderNote(const Patch& patch, float frequency, float noteLength, uint32_t seed);

/// Adds `source` to `target` from sample `start` on, lengthening `target` as needed.
void MixInto(Signal& target, std::span<const float> source, int start = 0, float gain = 1);

/// The repeats alone, without the sound itself.
Signal Echoes(const Signal& dry, float interval, float feedback);
/// The room alone, without the sound itself. Give each stereo channel another `room` number.
Signal Reverberation(const Signal& dry, float seconds, int room = 0);

/// Folds whatever rings past `length` samples back onto the start, so that a loop has no seam.
void WrapAround(Signal& signal, int length);
/// Cuts the inaudible end off and fades the last moment.
void TrimTail(std::span<Signal> channels);
/// Brings the loudest stretch of `window` seconds to `decibels` (RMS) and holds the peaks clear of full scale.
void Master(std::span<Signal> channels, float decibels, float window);

}  // namespace kova::content
