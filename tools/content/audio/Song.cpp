/*
 * Turns chord and pattern text into notes, and a song of such notes into a stereo recording.
 * Patterns need the section's chords first, because steps such as '3' or '*' get their keys from
 * the chord at that moment. Times stay in bars until SecondsAt applies tempo and swing. RenderSong
 * levels each part by itself, spreads it over two sides, the hall and the echo, and masters the
 * sum.
 */
#include "content/audio/Song.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace kova::content {
namespace {

constexpr int kOctave = 12;
constexpr int kBeatsPerBar = 4;
constexpr float kGhostVelocity = 0.5f;
/// Players let go of a note a little before the next.
constexpr double kArticulation = 0.92;
/// Parts are balanced this far down, where mastering them leaves their peaks alone.
constexpr float kMixingLevel = -36;

using Bar = std::vector<std::string>;

// 'C | F G' gives {C} and {F, G}. A bar line at the very end adds no bar, but one at the start or
// two in a row leave an empty one and throw, as does empty text. Callers can count on at least one
// bar, and one step in each.
std::vector<Bar> SplitBars(std::string_view text) {
    std::vector<Bar> bars;
    std::istringstream all{std::string(text)};
    for (std::string bar; std::getline(all, bar, '|');) {
        std::istringstream steps(bar);
        bars.emplace_back(std::istream_iterator<std::string>(steps), std::istream_iterator<std::string>());
    }
    if (bars.empty() || std::ranges::any_of(bars, &Bar::empty))
        throw std::invalid_argument("A bar is empty; a rest is '.'");
    return bars;
}

Chord ParseChord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},
    };
    // 'F#m' splits into 'F#' and 'm'. The octave only completes the name for ParseKey and drops
    // out in the modulo: F#4 is key 66, which gives root 6.
    const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::optional<int> root = ParseKey(name.substr(0, rootLength) + "4");
    const auto kind = kKinds.find(name.substr(rootLength));
    if (!root || kind == kKinds.end()) {
        throw std::invalid_argument(fmt::format("'{}' is no chord like C, F#m, Bb7, Dmaj7, Em7, Asus4 or Bdim", name));
    }
    return {*root % kOctave, kind->second};
}

/// The first key of that pitch from `lowest` up.
int KeyFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave; }

std::optional<int> ChordTone(std::string_view step, const Chord& chord, int lowest) {
    constexpr std::string_view kDegrees = "13578";
    constexpr int kMinorSeventh = 10;
    const size_t degree = kDegrees.find(step.front());
    const bool isRaised = step.substr(1) == "'";
    if (degree == kDegrees.npos || (step.size() > 1 && !isRaised)) return {};

    const std::vector<int>& tones = chord.intervals;
    // A chord of three tones still answers '7', with the minor seventh.
    const std::array intervals{tones[0], tones[1], tones[2], tones.size() > 3 ? tones[3] : kMinorSeventh, kOctave};
    // From 60 up, the root of Dm is 62, so '3' gives 65 and "3'" gives 77.
    return KeyFrom(lowest, chord.root) + intervals[degree] + (isRaised ? kOctave : 0);
}

std::vector<int> KeysOf(const std::string& step, const Chord& chord, int lowest) {
    if (step == ".") return {};
    if (step == "x" || step == "o") return {lowest};
    if (const auto key = ParseKey(step)) return {*key};
    if (const auto key = ChordTone(step, chord, lowest)) return {*key};
    if (step != "*") {
        throw std::invalid_argument(
            fmt::format("'{}' is no step: use a note like F#4, a chord tone (1 3 5 7 8), *, x, o, - or .", step));
    }
    std::vector<int> keys;
    // Each tone is placed by itself, which keeps the chord within an octave but may turn it over:
    // from 60 up, F gives 65, 69 and 60.
    for (const int interval : chord.intervals) keys.push_back(KeyFrom(lowest, chord.root + interval));
    return keys;
}

double SecondsAt(const Song& song, double bar) {
    const double beats = bar * kBeatsPerBar;
    // Swing delays the middle of a beat most and its edges not at all: at tempo 120 and swing 0.5,
    // half a beat lands at 0.375 seconds instead of 0.25.
    const double within = beats - std::floor(beats);
    return (beats + song.swing * std::min(within, 1 - within)) * 60 / song.tempo;
}

Signal RenderPart(const Song& song, const Song::Part& part) {
    // Notes of the same key and, to a hundredth of a second, the same length are rendered once.
    // Velocity is no part of the lookup, as it is applied when mixing.
    std::map<std::pair<int, int>, Signal> played;
    Signal signal;
    for (const Note& note : part.notes) {
        const double start = SecondsAt(song, note.start);
        const double length = (SecondsAt(song, note.start + note.length) - start) * kArticulation;
        Signal& sound = played[{note.key, static_cast<int>(length * 100)}];
        if (sound.empty()) {
            const float frequency = KeyFrequency(static_cast<float>(note.key));
            for (const Patch& layer : part.instrument.layers) {
                MixInto(sound, RenderNote(layer, frequency, static_cast<float>(length), note.key));
            }
        }
        MixInto(signal, sound, SampleCount(start), note.velocity);
    }
    Master({&signal, 1}, kMixingLevel + part.instrument.level, 0.4f);
    return signal;
}

}  // namespace

Progression ParseChords(std::string_view text) {
    Progression progression;
    for (const Bar& bar : SplitBars(text))
        std::ranges::transform(bar, std::back_inserter(progression.emplace_back()), ParseChord);
    return progression;
}

std::vector<Note> ParsePattern(std::string_view text, const Progression& chords, int lowest) {
    const std::vector<Bar> bars = SplitBars(text);
    if (chords.size() % bars.size() != 0) {
        throw std::invalid_argument(fmt::format("{} bars do not fit the section's {}", bars.size(), chords.size()));
    }

    std::vector<Note> notes;
    // Where the notes of the latest step begin. It outlives the bar, so '-' can hold a note or a
    // whole chord across a bar line. After a rest it points behind the last note, and '-'
    // lengthens nothing.
    size_t firstHeld = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Bar& steps = bars[bar % bars.size()];
        const double length = 1 / static_cast<double>(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == "-") {
                for (Note& held : std::span(notes).subspan(firstHeld)) held.length += length;
                continue;
            }
            firstHeld = notes.size();
            const double start = static_cast<double>(bar) + static_cast<double>(i) * length;
            // With 8 steps over 2 chords, steps 0 to 3 take the first chord and 4 to 7 the second.
            for (const int key : KeysOf(steps[i], chords[bar][i * chords[bar].size() / steps.size()], lowest)) {
                notes.push_back({start, length, key, steps[i] == "o" ? kGhostVelocity : 1});
            }
        }
    }
    return notes;
}

Recording RenderSong(const Song& song) {
    constexpr float kHallSeconds = 1.5f;
    constexpr float kEchoFeedback = 0.4f;
    const int length = SampleCount(SecondsAt(song, song.bars));

    std::vector<Signal> mix(2, Signal(length));
    Signal toHall;
    Signal toEcho;
    for (const auto& [name, part] : song.parts) {
        const Signal dry = RenderPart(song, part);
        // The squares of both gains add up to 2 at any pan, so a part keeps its power wherever it
        // stands.
        MixInto(mix[0], dry, 0, std::sqrt(1 - part.instrument.pan));
        MixInto(mix[1], dry, 0, std::sqrt(1 + part.instrument.pan));
        MixInto(toHall, dry, 0, part.instrument.reverb);
        // Echoes scales its first repeat by the feedback; dividing by it here lets an echo of 1
        // return at full level the first time.
        MixInto(toEcho, dry, 0, part.instrument.echo / kEchoFeedback);
    }

    // A dotted eighth on one side against a quarter on the other makes the echo dance.
    const std::array echoBeats{0.75f, 1.0f};
    for (int side = 0; side < 2; ++side) {
        MixInto(mix[side], Echoes(toEcho, echoBeats[side] * 60 / song.tempo, kEchoFeedback));
        MixInto(mix[side], Reverberation(toHall, kHallSeconds, side));
        if (song.loop) WrapAround(mix[side], length);
    }
    // The echoes end at a different time on each side, but Master needs channels of one length.
    for (Signal& side : mix) side.resize(std::max(mix[0].size(), mix[1].size()));

    Master(mix, song.level, 2);
    if (!song.loop) TrimTail(mix);
    return {kSampleRate, std::move(mix)};
}

}  // namespace kova::content
