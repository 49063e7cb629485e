/*
 * Renders single notes and provides the steps that songs and sound effects share on their way to a
 * recording. RenderNote sets pitch, filter and the next envelope level once per block, then runs
 * oscillators or noise through filter, drive and level sample by sample. MixInto lengthens its
 * target as needed, so tails survive until WrapAround folds them into a loop or TrimTail cuts
 * them. Functions that take several channels expect them to be equally long.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace kova::content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Pitch, filter and envelope move slowly, so they are worked out once for this many samples.
constexpr int kControlPeriod = 16;
/// Leaves room for the overshoot of a lossy decoder.
constexpr float kCeiling = 0.75f;

/// Even steps in octaves, which is how the ear hears a sweep.
float Glide(const std::vector<float>& points, float progress) {
    // From 200 to 800 Hz, a progress of 0.5 gives 400, an octave from either end. `points` must
    // hold at least one frequency, and none may be 0.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

float Envelope(const Patch& patch, float time, float length) {
    // Freezes attack and decay at the end of the note, so that the release starts from whatever
    // level was reached, even in mid-attack.
    const float held = std::min(time, length);
    const float rise = patch.attack > 0 ? std::min(held / patch.attack, 1.0f) : 1;
    const float decay = patch.decay > 0 ? patch.decay : std::max(length - patch.attack, 0.001f);
    const float left = 1 - std::clamp((held - patch.attack) / decay, 0.0f, 1.0f);
    // The cube falls fast and then flattens out: with a sustain of 0.5, half of the decay time
    // leaves 0.5 + 0.5 * 0.125 = 0.5625.
    const float level = patch.sustain + (1 - patch.sustain) * left * left * left;
    const float released = time > length ? std::max(1 - (time - length) / patch.release, 0.0f) : 1;
    const float tremolo = 1 - patch.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * patch.tremolo.rate * time));
    return rise * level * released * released * tremolo;
}

class Oscillator {
public:
    Oscillator(float ratio, float phase) : ratio_(ratio), phase_(phase) {}

    float Next(const Patch& patch, float baseStep, float fmDepth) {
        // Stays below half a turn per sample, the highest pitch that samples can hold. This also
        // keeps the two rounded ends in Saw from overlapping.
        const float step = std::min(baseStep * ratio_, 0.45f);
        phase_ = Wrap(phase_ + step);
        if (fmDepth == 0) return Shape(patch.wave, phase_, step);

        modulator_ = Wrap(modulator_ + step * patch.fmRatio);
        return Shape(patch.wave, Wrap(phase_ + fmDepth / kTurn * std::sin(kTurn * modulator_)), step);
    }

private:
    static float Wrap(float phase) { return phase - std::floor(phase); }

    /// The corner is rounded over one sample, or high notes would alias.
    static float Saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        // Both ends of the ramp are bent to meet at 0 where the phase wraps, instead of jumping
        // from 1 to -1.
        if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
        return ramp;
    }

    static float Shape(Wave wave, float phase, float step) {
        switch (wave) {
            case Wave::Triangle: return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // The difference of two saws has flat tops and inherits their rounded corners. Half a
            // turn apart they give 0.7 and -0.7; with the quarter turn of a pulse it is 1.05 for a
            // quarter of the time and -0.35 for the rest.
            case Wave::Square: return 0.7f * (Saw(phase, step) - Saw(Wrap(phase + 0.5f), step));
            case Wave::Pulse: return 0.7f * (Saw(phase, step) - Saw(Wrap(phase + 0.25f), step));
            default: return std::sin(kTurn * phase);
        }
    }

    float ratio_;
    float phase_;
    float modulator_ = 0;
};

/// Two poles, and stable however fast the cutoff moves.
class StateVariableFilter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, hence the cap. Tuning
        // leaves both states alone, so the cutoff can move in the middle of a signal.
        slope_ = std::tan(kTurn / 2 * std::min(cutoff / kSampleRate, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float Next(Filter kind, float input) {
        const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
        const float low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        if (kind == Filter::High) return input - damping_ * band - low;
        return kind == Filter::Band ? band : low;
    }

private:
    float slope_ = 0, damping_ = 1, scale_ = 1;
    float bandState_ = 0, lowState_ = 0;
};

float PeakAt(std::span<const Signal> channels, size_t index) {
    float peak = 0;
    for (const Signal& channel : channels) peak = std::max(peak, std::abs(channel[index]));
    return peak;
}

/// Rumble carries much energy but is hardly heard, least of all from a phone, so it counts for less.
float Loudness(std::span<const Signal> channels, int window) {
    // Running sums over all channels: entry n holds the energy of the first n samples, so that of
    // any stretch takes one subtraction.
    std::vector<double> energy(channels.front().size() + 1);
    for (const Signal& channel : channels) {
        StateVariableFilter bass;
        bass.Tune(90, 0.5f);
        double sum = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            const double heard = bass.Next(Filter::High, channel[i]);
            energy[i + 1] += sum += heard * heard;
        }
    }
    double loudest = 0;
    for (size_t end = 1; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - std::min<size_t>(end, window)]);
    }
    // Divides by the full window even if the signal is shorter: a steady sound that fills half the
    // window measures about 3 dB below its own level.
    return static_cast<float>(std::sqrt(loudest / window / static_cast<double>(channels.size())));
}

/// Ducks just before each peak and recovers after it, where clipping would crackle.
void Limit(std::span<Signal> channels) {
    constexpr float kDuckPerSample = 1 / (0.003f * kSampleRate);
    constexpr float kRecoveryPerSample = 1 / (0.08f * kSampleRate);
    Signal gain(channels.front().size());
    float level = 1;
    for (size_t i = 0; i < gain.size(); ++i) {
        // The most gain that this sample allows, and never above 1: a peak of 1.5 allows 0.5.
        // After a peak, the gain climbs back by no more than the recovery step.
        gain[i] = level = std::min(level + kRecoveryPerSample, kCeiling / std::max(PeakAt(channels, i), kCeiling));
    }
    // Going backwards turns each sudden drop into a ramp that ends at the peak. The level never
    // passes gain[i], so the ceiling holds, and the channels share it, so the balance between the
    // sides stays.
    for (size_t i = gain.size(); i-- > 0;) {
        level = std::min(level + kDuckPerSample, gain[i]);
        for (Signal& channel : channels) channel[i] *= level;
    }
}

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
    // The index of a letter is its semitone above C, with dots for the black keys: A is 9, so A4
    // is 12 * 5 + 9 = 69.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name[0] == '.') return {};
    const size_t step = kScale.find(name[0]);
    const int octave = name.back() - '0';
    if (step == kScale.npos || octave < 0 || octave > 9) return {};

    const int key = 12 * (octave + 1) + static_cast<int>(step);
    if (name.size() == 2) return key;
    if (name[1] == '#') return key + 1;
    if (name[1] == 'b') return key - 1;
    return {};
}

float KeyFrequency(float key) { return 440 * std::exp2((key - 69) / 12); }

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

Signal RenderNote(const Patch& patch, float frequency, float noteLength, uint32_t seed) {
    const float length = patch.length > 0 ? patch.length : noteLength;
    const float glide = patch.glide > 0 ? patch.glide : length;
    std::vector<Oscillator> oscillators{{1, 0}};
    if (patch.detune > 0) {
        oscillators.emplace_back(std::exp2(patch.detune / 1200), 0.17f);
        oscillators.emplace_back(std::exp2(-patch.detune / 1300), 0.58f);
    }
    // Voices that are out of step add up by power: three at 0.577 each are about as loud as one.
    const float share = 1 / std::sqrt(static_cast<float>(oscillators.size()));
    std::mt19937 noise(seed);
    StateVariableFilter filter;

    Signal signal(SampleCount(length + patch.release));
    float level = 0;
    for (size_t start = 0; start < signal.size(); start += kControlPeriod) {
        const float time = static_cast<float>(start + kControlPeriod) / kSampleRate;
        const float bend = patch.transpose + patch.vibrato.depth * std::sin(kTurn * patch.vibrato.rate * time);
        const float pitch = patch.pitch.empty() ? frequency : Glide(patch.pitch, time / glide);
        const float step = pitch * std::exp2(bend / 12) / kSampleRate;
        // The envelope is taken at the end of the block and approached in even steps, since a jump
        // at every block would be heard as a buzz.
        const float levelStep = (Envelope(patch, time, length) - level) / kControlPeriod;
        if (!patch.cutoff.empty()) filter.Tune(Glide(patch.cutoff, time / glide), patch.resonance);

        for (size_t i = start; i < std::min(start + kControlPeriod, signal.size()); ++i) {
            level += levelStep;
            float sample = 0;
            if (patch.wave == Wave::Noise) {
                sample = static_cast<float>(noise()) / 0x1p31f - 1;
            } else {
                // Tying the modulation to the level makes a struck note mellow as it dies.
                for (Oscillator& oscillator : oscillators)
                    sample += share * oscillator.Next(patch, step, patch.fmDepth * level);
            }
            if (!patch.cutoff.empty()) sample = filter.Next(patch.filter, sample);
            if (patch.drive > 0) sample = std::tanh(sample * (1 + patch.drive));
            signal[i] = sample * level * patch.gain;
        }
    }
    return signal;
}

// `source` must not look into `target`, whose samples may move when it grows, and `start` must not
// be negative.
void MixInto(Signal& target, std::span<const float> source, int start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

Signal Echoes(const Signal& dry, float interval, float feedback) {
    constexpr int kRepeats = 4;
    Signal wet;
    for (int repeat = 1; repeat <= kRepeats; ++repeat) {
        MixInto(wet, dry, repeat * SampleCount(interval), std::pow(feedback, static_cast<float>(repeat)));
    }
    return wet;
}

// Six delay lines side by side build the tail, and three in a row then smear it. Returns the wet
// part alone. `room` lengthens the lines, so that two sides with different rooms don't sound the
// same.
Signal Reverberation(const Signal& dry, float seconds, int room) {
    // Primes, so that the reflections never line up into a pitch.
    constexpr std::array kWalls{1087, 1229, 1361, 1499, 1627, 1777};
    constexpr std::array kDiffusers{587, 397, 211};
    constexpr float kDamping = 0.35f;
    constexpr float kDiffusion = 0.55f;
    // A trace of signal in every loop keeps it out of denormal numbers, which are very slow.
    constexpr float kTrace = 1e-12f;

    Signal wet(dry.size() + SampleCount(seconds));
    for (const int wall : kWalls) {
        Signal line(wall + 29 * room);
        // Each trip through a line loses its share of 60 dB: if `seconds` holds ten trips, that is
        // 6 dB, or about half, each time. Longer lines lose more per trip, so all of them fade out
        // together.
        const float feedback = FromDecibels(-60 * static_cast<float>(line.size()) / kSampleRate / seconds);
        float dulled = 0;
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            // A low-pass inside the loop: each trip dulls the sound further, so treble dies before
            // bass.
            dulled += (line[at] - dulled) * (1 - kDamping);
            wet[i] += dulled / kWalls.size();
            line[at] = (i < dry.size() ? dry[i] : 0) + dulled * feedback + kTrace;
        }
    }
    for (const int diffuser : kDiffusers) {
        Signal line(diffuser + 13 * room);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            const float fed = wet[i] + line[at] * kDiffusion;
            wet[i] = line[at] - fed * kDiffusion;
            line[at] = fed;
        }
    }
    return wet;
}

void WrapAround(Signal& signal, int length) {
    // A tail longer than the loop goes round more than once: with a length of 100, sample 250
    // lands on 50.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimTail(std::span<Signal> channels) {
    constexpr float kInaudible = 0.0008f;
    size_t length = channels.front().size();
    while (length > 1 && PeakAt(channels, length - 1) < kInaudible) --length;

    const size_t fade = std::min<size_t>(length, SampleCount(0.005));
    for (Signal& channel : channels) {
        channel.resize(length);
        // Counts from the end: the last sample is multiplied by 0, so the sound stops without a
        // click.
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Master(std::span<Signal> channels, float decibels, float window) {
    const float loudness = Loudness(channels, SampleCount(window));
    if (loudness == 0) return;

    const float gain = FromDecibels(decibels) / loudness;
    for (Signal& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
    // Comes after the gain, which may lift peaks above the ceiling. A sound with high peaks can
    // thus end up quieter than `decibels` asks.
    Limit(channels);
}

}  // namespace kova::content
