#include <SDL_image.h>

#include "content/audio/AudioImporters.h"
#include "content/film/Storyboard.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/Film.h"

namespace kova::content {
namespace {

constexpr std::string_view kStill = ".still.svg";

Bitmap Rasterise(const Value& name, std::string_view svg) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), true, "SVG"), SDL_FreeSurface);
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) name.Fail("This still is no SVG picture.");

    Bitmap bitmap = Bitmap::Filled(surface->w, surface->h);
    for (int row = 0; row < surface->h; ++row) {
        const char* pixels = static_cast<const char*>(surface->pixels) + row * surface->pitch;
        std::memcpy(&bitmap.at(0, surface->h - 1 - row), pixels, surface->w * sizeof(Color32));
    }
    return bitmap;
}

/// One of the game's pictures, or else a drawing that lies beside the film.
Bitmap LoadStill(Source& source, const Value& name) {
    if (const Asset<Texture> picture = Resources::Load<Texture>(name.AsString())) {
        source.Use(name);
        return picture->bitmap();
    }
    Value file = (std::filesystem::path(source.file()).parent_path() / name.AsString()).string().append(kStill);
    file.origin = name.origin;
    return Rasterise(name, source.ReadFile(file));
}

void ImportFilm(Source& source, Output& output) {
    const Value& written = source.yaml();
    written.AllowOnly({"width", "height", "fadeOut", "shots", "music"});
    const Storyboard storyboard(written, [&](const Value& name) { return LoadStill(source, name); });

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
