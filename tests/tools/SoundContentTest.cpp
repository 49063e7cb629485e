/*
 * Checks sound from recipe to finished clip: single notes and loops, the pattern and chord
 * notation of songs, the messages for mistakes, and the loudness of the shipped clips. The small
 * helpers turn short quoted text into the values that the readers take, so most cases run without
 * content files.
 */
#include "content/audio/AudioFormats.h"
#include "engine/audio/AudioClip.h"
#include "engine/codec/Decoders.h"
#include "engine/io/Json.h"
#include "support/EngineTest.h"

namespace kova::content {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Lets the tests write JSON with single quotes; an apostrophe inside a string would be turned into
// a quote too.
Value Source(std::string_view text) { return Json::Parse(ReplaceAll(text, "'", "\"")); }

// Wraps the sections in a song that plays 'a' and then 'b'. The callback hands out a default patch
// for whatever instrument is asked for, so none need defining.
Song SongOf(std::string_view sections) {
    const Value song = Source(fmt::format("{{'tempo': 120, 'order': ['a', 'b'], 'sections': {{{}}}}}", sections));
    return ReadSong(song, [](const Value&) { return Instrument{.layers = {Patch()}}; });
}

TEST(SynthTest, EveryWaveSoundsAtThePitchOfItsNote) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pulse}) {
        const Signal note = RenderNote({.wave = wave, .sustain = 1}, KeyFrequency(float(*ParseKey("A3"))), 1, 1);
        int cycles = 0;
        // Each rising zero crossing counts as one cycle. One second of A3 gives 220, with one to
        // spare for a crossing cut off at either end.
        for (int i = 1; i < kSampleRate; ++i) cycles += note[i - 1] < 0 && note[i] >= 0;
        EXPECT_NEAR(cycles, 220, 1) << "wave " << int(wave);
    }
}

TEST(SynthTest, ALoopHasNoClickAtItsSeam) {
    // A pitch of 100.6 makes 50.3 cycles in half a second, so an untreated wave would not meet its
    // own start.
    const Signal loop = RenderSound(ReadSoundRecipe(Source("{'loop': 0.5, 'layers': [{'pitch': 100.6}]}"))).channels[0];
    ASSERT_EQ(loop.size(), kSampleRate / 2u);
    // The modulo compares the last sample with the first, which is the seam.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], loop[(i + 1) % loop.size()], 0.01) << i;
}

TEST(SongTest, PatternsFollowTheChordsAndHoldAcrossBars) {
    const Progression chords = ParseChords("Am | F G7");
    // Times and lengths are in bars, so four steps take 0.25 each. The 3 of Am is C at 60, and 1'
    // is A an octave up at 69, held over the bar line by '-' to last 0.5. The second bar is split
    // between its chords, so 7 falls on G7: 55 + 10 = 65.
    EXPECT_THAT(ParsePattern("3 . Bb4 1' | - o 7 .", chords, 48),
                ElementsAre(FieldsAre(0, 0.25, 60, 1), FieldsAre(0.5, 0.25, 70, 1), FieldsAre(0.75, 0.5, 69, 1),
                            FieldsAre(1.25, 0.25, 48, 0.5), FieldsAre(1.5, 0.25, 65, 1)));
    // A whole chord is folded into the octave from 48, giving A 57, C 48 and E 52.
    EXPECT_THAT(ParsePattern("* -", ParseChords("Am"), 48),
                ElementsAre(FieldsAre(0, 1, 57, 1), FieldsAre(0, 1, 48, 1), FieldsAre(0, 1, 52, 1)));
}

TEST(SongTest, ASectionTakesOverItsModelAndTheLoopIsExactlyItsBars) {
    const Song song = SongOf("'a': {'chords': 'C', 'bass': '1 5'}, 'b': {'like': 'a', 'chords': 'D | D', 'lead': '*'}");
    // Section 'a' has one bar with two notes. 'b' inherits that bass and repeats it over its two
    // bars, adding four.
    EXPECT_EQ(song.parts.at("bass").notes.size(), 6u);
    // The last note starts halfway through the third bar and is the fifth of D: 62 + 7 = 69.
    EXPECT_THAT(song.parts.at("bass").notes.back(), FieldsAre(2.5, 0.5, 69, 1));
    // Three bars of four beats at tempo 120 last 6 seconds, with no tail added after them.
    EXPECT_EQ(RenderSong(song).channels[1].size(), 6u * kSampleRate);
}

TEST(SongTest, MistakesAreNamed) {
    // The first three songs lack the section 'b' that the order names, so the mistake inside 'a'
    // must be reported first. In the last, two sections modelled on each other must end in an
    // error, not in endless recursion.
    const std::pair<const char*, const char*> songs[] = {
        {"'a': {'chords': 'Cmin'}", "'Cmin' is no chord"},
        {"'a': {'chords': 'C', 'bass': 'H4'}", "'H4' is no step"},
        {"'a': {'chords': 'C | C | C', 'bass': '1 | 5'}", "2 bars do not fit"},
        {"'a': {'like': 'b'}, 'b': {'like': 'a'}", "no section 'a'"},
    };
    for (const auto& [sections, message] : songs) {
        EXPECT_THAT([&] { SongOf(sections); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }

    const std::pair<const char*, const char*> layers[] = {
        {"'wave': 'sqare', 'length': 1", "Did you mean 'square'?"},
        {"'pitch': 440", "needs a 'length'"},
        {"'pitch': [440, 0], 'length': 1", "above 0"},
        {"'length': -1", "must lie between"},
    };
    for (const auto& [layer, message] : layers) {
        const Value recipe = Source(fmt::format("{{'layers': [{{{}}}]}}", layer));
        EXPECT_THAT([&] { ReadSoundRecipe(recipe); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

using ShippedSoundTest = EngineTest;

TEST_F(ShippedSoundTest, EveryClipIsAudibleAndUnclipped) {
    for (const char* folder : {"Sounds", "Music"}) {
        const auto clips = Resources::LoadAll<AudioClip>(folder);
        // Without this, an empty folder would pass because the inner loop would never run.
        EXPECT_FALSE(clips.empty()) << folder;
        for (const Asset<AudioClip>& clip : clips) {
            SoundDecoder decoder({clip.resource(), &clip->bytes()});
            const auto [low, high] = std::ranges::minmax(decoder.Read(std::size_t(clip->length() * kSampleRate)));
            // Dividing by 32768 brings 16-bit samples to the range 0 to 1. The unary plus promotes
            // its operand, so that both arguments of std::max have the same type.
            const double peak = std::max(-low, +high) / 32768.0;
            EXPECT_GT(peak, 0.04) << clip->name();
            EXPECT_LT(peak, 0.99) << clip->name();
        }
    }
}

}  // namespace
}  // namespace kova::content
