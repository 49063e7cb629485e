/*
 * Renders YAML sounds and songs into audio clips and registers the importers for them. Each entry
 * of a sound file becomes a clip under its own key, in a separate Try, while a music file becomes
 * a single clip. Instruments yield no asset: their importer reads them just to find mistakes, and
 * RecordMusic reads them again by name when a song needs them.
 */
#include "content/audio/AudioImporters.h"

#include "content/audio/AudioFormats.h"
#include "engine/audio/AudioClip.h"

namespace kova::content {
namespace {

// Shared by the importer and the lookup in RecordMusic, which must mean the same files.
constexpr std::string_view kInstruments = ".instruments.yaml";

void AddClip(Output& output, const std::string& path, const Recording& recording) {
    output.AddAsset(path, *AudioClip::FromFile(path, EncodeSound(recording)));
}

void ImportSounds(Source& source, Output& output) {
    for (const auto& [path, recipe] : source.yaml().members()) {
        output.Try([&] { AddClip(output, path, RenderSound(ReadSoundRecipe(recipe))); });
    }
}

void ImportMusic(Source& source, Output& output) {
    AddClip(output, source.resourcePath(), RecordMusic(source, source.yaml()));
}

void CheckInstruments(Source& source, Output& output) {
    for (const auto& [name, instrument] : source.yaml().members()) output.Try([&] { ReadInstrument(instrument); });
}

}  // namespace

Recording RecordMusic(Source& source, const Value& song) {
    return RenderSong(
        ReadSong(song, [&](const Value& name) { return ReadInstrument(source.Definition(kInstruments, name)); }));
}

KOVA_IMPORTER({.suffix = ".sounds.yaml", .import = ImportSounds, .isCached = true, .alsoCode = {"src/engine/codec"}});
KOVA_IMPORTER({.suffix = ".music.yaml", .import = ImportMusic, .isCached = true, .alsoCode = {"src/engine/codec"}});
KOVA_IMPORTER({.suffix = kInstruments, .import = CheckInstruments});

}  // namespace kova::content
