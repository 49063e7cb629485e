/*
 * Turns a `.film.yaml` into one encoded film asset: ImportFilm builds a Storyboard, which asks
 * LoadStill for the pictures it names, then adds the recorded music, if there is any, and encodes
 * the footage. The drawings beside a film have an importer that does nothing, because LoadStill
 * reads them through the film's own source.
 */
#include "content/audio/AudioImporters.h"
#include "content/film/Storyboard.h"
#include "content/pictures/Svg.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/Film.h"

namespace kova::content {
namespace {

constexpr std::string_view kStill = ".still.svg";

/// One of the game's pictures, or else a drawing that lies beside the film.
Bitmap LoadStill(Source& source, const Value& name) {
    // A picture of the game wins over a drawing of the same name.
    if (const Asset<Texture> picture = Resources::Load<Texture>(name.AsString())) {
        source.Use(name);
        return picture->bitmap();
    }
    // For `films/intro.film.yaml` and the name `moon` this gives `films/moon.still.svg`.
    Value file = (std::filesystem::path(source.file()).parent_path() / name.AsString()).string().append(kStill);
    file.origin = name.origin;
    const std::string& document = source.ReadFile(file);
    try {
        return RasteriseSvg(document, 1);
    } catch (const DataError& error) {
        name.Fail(fmt::format("{}: {}", file.AsString(), error.what()));
    }
}

void ImportFilm(Source& source, Output& output) {
    const Value& written = source.yaml();
    written.AllowOnly({"width", "height", "fadeOut", "shots", "music"});
    const Storyboard storyboard(written, [&](const Value& name) { return LoadStill(source, name); });

    // The footage paints from `storyboard`, which therefore has to stay alive until EncodeFilm
    // returns.
    Footage footage = storyboard.footage();
    if (const Value* music = written.Find("music")) footage.sound = RecordMusic(source, *music);
    Film film;
    film.bytes = EncodeFilm(footage);
    output.AddAsset(source.resourcePath(), film);
}

}  // namespace

KOVA_IMPORTER({.suffix = ".film.yaml",
               .import = ImportFilm,
               .stage = ImportStage::Films,
               .isCached = true,
               .alsoCode = {"tools/content/audio", "src/engine/codec"}});
// Only films read these, so they stay out of the pack.
KOVA_IMPORTER({.suffix = kStill, .import = [](Source&, Output&) {}});

}  // namespace kova::content
