/*
 * Turns parsed values into sound recipes, instruments and songs, and stops at the first mistake
 * with an error tied to the value at fault. The public readers and ReadPatch refuse unknown keys
 * first, then overwrite a struct's defaults only where the source has the key. A song is assembled
 * by walking its order: each section is merged with the one it is like, its chords are parsed, and
 * then the patterns of its players are laid over them and shifted to their place in the song.
 */
#include "content/audio/AudioFormats.h"

#include "engine/core/Text.h"

namespace kova::content {

namespace {

// Also the default upper limit for numbers that are no time, such as gain, fmDepth and drive.
constexpr float kLongestSound = 30;

/// Leaves `number` alone when the source doesn't mention it.
void ReadNumber(const Value& source, std::string_view key, float& number, float min = 0, float max = kLongestSound) {
    const Value* value = source.Find(key);
    if (!value) return;
    number = value->AsFloat();
    // Negated so that NaN, which compares false with everything, is refused too.
    if (!(number >= min && number <= max)) value->Fail(fmt::format("'{}' must lie between {} and {}.", key, min, max));
}

void ReadPair(const Value& source, std::string_view key, float& first, float& second) {
    const Value* pair = source.Find(key);
    if (!pair) return;
    if (!pair->isList() || pair->items().size() != 2) pair->Fail(fmt::format("'{}' takes a list of two numbers.", key));
    first = pair->items()[0].AsFloat();
    second = pair->items()[1].AsFloat();
    if (first < 0 || second < 0) pair->Fail(fmt::format("'{}' takes no negative numbers.", key));
}

/// `names` are in the order of the enumeration.
template <class Enum>
void ReadChoice(const Value& source, std::string_view key, Enum& choice, const std::vector<std::string>& names) {
    const Value* value = source.Find(key);
    if (!value) return;
    const auto found = std::ranges::find(names, value->AsString());
    if (found == names.end())
        value->Fail(
            fmt::format("There is no {} '{}'.{}", key, value->AsString(), DidYouMean(value->AsString(), names)));
    // The position becomes the enumerator: 'saw' is third in the list of waves, so it turns into
    // value 2. A new enumerator needs its name at the same place in the list.
    choice = Enum(found - names.begin());
}

int ReadKey(const Value& source, std::string_view name) {
    const std::optional<int> key = ParseKey(name);
    if (!key) source.Fail(fmt::format("'{}' is no note like C4, F#3 or Bb5.", name));
    return *key;
}

/// One or a list, each in hertz or as a note.
std::vector<float> ReadFrequencies(const Value& source) {
    // RenderNote takes an empty pitch as "use the frequency of the note" and an empty cutoff as
    // "no filter".
    if (source.isNull()) return {};

    std::vector<float> frequencies;
    for (const Value& item : source.isList() ? source.items() : std::vector{source}) {
        frequencies.push_back(item.isNumber() ? item.AsFloat() : KeyFrequency(float(ReadKey(item, item.AsString()))));
        // Glide divides neighbouring frequencies and raises the ratio to a power, which zero or a
        // negative number would break.
        if (frequencies.back() <= 0) item.Fail("A frequency must be above 0.");
    }
    return frequencies;
}

Patch ReadPatch(const Value& source) {
    source.AllowOnly({"wave", "pitch", "transpose", "detune", "length", "glide", "gain", "attack", "decay", "sustain",
                      "release", "filter", "cutoff", "resonance", "fmRatio", "fmDepth", "vibrato", "tremolo", "drive"});
    Patch patch{.pitch = ReadFrequencies(source["pitch"]), .cutoff = ReadFrequencies(source["cutoff"])};
    ReadChoice(source, "wave", patch.wave, {"sine", "triangle", "saw", "square", "pulse", "noise"});
    ReadChoice(source, "filter", patch.filter, {"low", "band", "high"});
    ReadNumber(source, "transpose", patch.transpose, -48, 48);
    ReadNumber(source, "detune", patch.detune, 0, 100);
    ReadNumber(source, "length", patch.length);
    ReadNumber(source, "glide", patch.glide);
    ReadNumber(source, "gain", patch.gain);
    ReadNumber(source, "attack", patch.attack);
    ReadNumber(source, "decay", patch.decay);
    ReadNumber(source, "sustain", patch.sustain, 0, 1);
    // Envelope divides by the release and the filter by the resonance, so neither may reach 0.
    ReadNumber(source, "release", patch.release, 0.001f);
    ReadNumber(source, "resonance", patch.resonance, 0.1f);
    ReadNumber(source, "fmRatio", patch.fmRatio);
    ReadNumber(source, "fmDepth", patch.fmDepth);
    ReadNumber(source, "drive", patch.drive);
    ReadPair(source, "vibrato", patch.vibrato.rate, patch.vibrato.depth);
    ReadPair(source, "tremolo", patch.tremolo.rate, patch.tremolo.depth);
    return patch;
}

const std::vector<Value>& LayersOf(const Value& source) {
    const std::vector<Value>& layers = source.Require("layers").items();
    if (layers.empty()) source.Fail("It needs at least one layer.");
    return layers;
}

SoundRecipe::Layer ReadLayer(Value source) {
    SoundRecipe::Layer layer;
    ReadNumber(source, "at", layer.at);
    ReadNumber(source, "step", layer.step);
    if (const Value* repeat = source.Find("repeat")) layer.repeat = std::max(repeat->AsInt(), 1);
    if (const Value* notes = source.Find("notes")) {
        layer.notes.clear();
        for (const std::string& name : Split(notes->AsString(), ' '))
            layer.notes.push_back(KeyFrequency(float(ReadKey(*notes, name))));
    }
    // ReadPatch refuses keys it doesn't know, so the layer's own must be gone by then. That is why
    // they are read above, and why `source` is a copy.
    for (const char* key : {"at", "step", "repeat", "notes"}) source.Take(key);
    layer.patch = ReadPatch(source);
    return layer;
}

const Value& FindSection(const Value& sections, const Value& name) {
    if (const Value* found = sections.Find(name.AsString())) return *found;

    std::vector<std::string> names;
    for (const Value::Member& member : sections.members()) names.push_back(member.key);
    name.Fail(fmt::format("There is no section '{}'.{}", name.AsString(), DidYouMean(name.AsString(), names)));
}

/// With what it takes over from the section that it is `like`.
Value ReadSection(Value sections, const Value& name) {
    // Has to be a copy: the section is taken out of `sections` below while its entries are still
    // needed.
    Value own = FindSection(sections, name);
    // ReadSong takes every key but 'chords' for a player, so 'like' must not stay in the section.
    const Value model = own.Take("like");
    if (model.isNull()) return own;

    // Taking it out of the running ends a circle of likes with an error.
    sections.Take(name.AsString());
    Value section = ReadSection(std::move(sections), model);
    // Own entries go in last and win: a section that adds only new 'chords' keeps the players of
    // its model and has them play over those chords.
    for (const auto& [key, value] : own.members()) section.Set(key, value);
    return section;
}

// The parsers in Song.cpp know only text, so their `std::invalid_argument` becomes an error at
// `source` here. Their messages come without a full stop, which is added here as well.
template <class Parse>
auto ParseAt(const Value& source, Parse parse) {
    try {
        return parse(source.AsString());
    } catch (const std::invalid_argument& mistake) {
        source.Fail(fmt::format("{}.", mistake.what()));
    }
}

}  // namespace

SoundRecipe ReadSoundRecipe(const Value& source) {
    source.AllowOnly({"layers", "level", "loop", "reverb", "echo"});
    SoundRecipe recipe;
    ReadNumber(source, "level", recipe.level, -60, -10);
    ReadNumber(source, "loop", recipe.loop);
    ReadNumber(source, "reverb", recipe.reverb, 0, 1);
    ReadPair(source, "echo", recipe.echoInterval, recipe.echoFeedback);
    // Needs the loop read above: a layer of length 0 is stretched by RenderSound to fill the loop,
    // and has no end without one.
    for (const Value& layer : LayersOf(source)) {
        recipe.layers.push_back(ReadLayer(layer));
        if (recipe.layers.back().patch.length == 0 && recipe.loop == 0)
            layer.Fail("Outside a loop, a layer needs a 'length'.");
    }
    return recipe;
}

Instrument ReadInstrument(const Value& source) {
    source.AllowOnly({"layers", "level", "pan", "reverb", "echo", "lowest"});
    Instrument instrument;
    std::ranges::transform(LayersOf(source), std::back_inserter(instrument.layers), ReadPatch);
    ReadNumber(source, "level", instrument.level, -40, 6);
    // RenderSong takes the square roots of 1 - pan and 1 + pan, so neither may become negative.
    ReadNumber(source, "pan", instrument.pan, -1, 1);
    ReadNumber(source, "reverb", instrument.reverb, 0, 1);
    ReadNumber(source, "echo", instrument.echo, 0, 1);
    if (const Value* lowest = source.Find("lowest")) instrument.lowest = ReadKey(*lowest, lowest->AsString());
    return instrument;
}

Song ReadSong(const Value& source, const std::function<Instrument(const Value& name)>& findInstrument) {
    source.AllowOnly({"tempo", "swing", "level", "loop", "sections", "order"});
    Song song;
    ReadNumber(source, "tempo", song.tempo, 30, 300);
    ReadNumber(source, "swing", song.swing, 0, 0.5f);
    ReadNumber(source, "level", song.level, -60, -10);
    if (const Value* loop = source.Find("loop")) song.loop = loop->AsBool();

    for (const Value& name : source.Require("order").items()) {
        const Value section = ReadSection(source.Require("sections"), name);
        const Progression chords = ParseAt(section.Require("chords"), ParseChords);
        for (const auto& [player, pattern] : section.members()) {
            if (player == "chords") continue;

            Song::Part& part = song.parts[player];
            // Gives the player's name the origin of its pattern, so that a complaint about the
            // instrument can point there.
            Value mention = player;
            mention.origin = pattern.origin;
            part.instrument = findInstrument(mention);
            const auto parse = [&](std::string_view text) {
                return ParsePattern(text, chords, part.instrument.lowest);
            };
            for (Note note : ParseAt(pattern, parse)) {
                // A pattern counts from the start of its section: after 4 bars, a note at 0.5
                // moves to 4.5. The bars may therefore grow only once all players of the section
                // are done.
                note.start += song.bars;
                part.notes.push_back(note);
            }
        }
        song.bars += int(chords.size());
    }
    if (song.bars == 0) source.Fail("The 'order' names no section.");
    return song;
}

}  // namespace kova::content
