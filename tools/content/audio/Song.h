#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/Synth.h"
#include "engine/codec/Encoders.h"

namespace kova::content {

/// A sound of the band, with its place in the mix.
struct Instrument {
    std::vector<Patch> layers;
    float level = 0;  ///< Decibels beside the other instruments.
    float pan = 0;    ///< -1 is left, 1 is right.
    float reverb = 0;
    float echo = 0;
    int lowest = 60;  ///< The key from which chords are built upwards.
};

/// Times are in bars of four beats.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    float velocity = 1;
};

struct Chord {
    int root = 0;  ///< Semitones above C.
    std::vector<int> intervals;
};

/// The chords of a section, bar by bar; those of one bar share it evenly.
using Progression = std::vector<std::vector<Chord>>;

struct Song {
    struct Part {
        Instrument instrument;
        std::vector<Note> notes;
    };

    float tempo = 120;  ///< Beats a minute.
    float swing = 0;    ///< How late each second eighth comes, as a share of its length.
    float level = -22;  ///< Decibels (RMS) of the loudest two seconds: below the effects, which must cut through.
    bool loop = true;
    int bars = 0;
    std::map<std::string, Part> parts;  ///< By instrument.
};

/// Reads "Dm | Gm7 C7". Throws `std::invalid_argument` on a name that is no chord.
Progression ParseChords(std::string_view text);

/// Reads a pattern, repeated until it fills the progression. Throws `std::invalid_argument` on an unknown step.
std::vector<Note> ParsePattern(std::string_view text, const Progression& chords, int lowest);

Recording RenderSong(const Song& song);

}  // namespace kova::content
