// What the game server offers besides bundles: each list of a "*.site.yaml" becomes a JSON file in its folder, and each
// of its pictures a photograph of a piece of screen.
#include "content/Importer.h"
#include "engine/Engine.h"
#include "engine/io/Json.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIRect.h"

namespace kova {
namespace {

/// One pixel to a unit of layout.
constexpr glm::ivec2 kScreenSize{1280, 720};

/// The template is a canvas, and its first child the picture, in the middle.
Bitmap Photograph(Source& source, const Value& path) {
    source.Use(path);
    const Ref<SceneObject> original = LoadTemplate(path.AsString());
    if (!original || original->children().empty()) path.Fail("Expected a canvas with the picture as its child.");

    Screen::SetSize(kScreenSize.x, kScreenSize.y);
    const Ref<SceneObject> canvas = Instantiate(original);
    Engine::RunFrame(0);
    const glm::ivec2 size = canvas->children().front()->Get<UIRect>()->size();
    const glm::ivec2 corner = (kScreenSize - size) / 2;
    Bitmap picture = Graphics::CaptureScreen().Cropped(corner.x, corner.y, size.x, size.y);
    canvas->Destroy();
    Engine::RunFrame(0);
    return picture;
}

void ImportSite(Source& source, Output& output) {
    source.yaml().AllowOnly({"pictures", "news", "eventImages", "posters", "popUps", "rivals"});
    for (const auto& [name, list] : source.yaml().members()) {
        if (name != "pictures") output.AddFile(fmt::format("server/{}.json", name), Json::Write(list));
    }
    for (const auto& [file, path] : source.yaml()["pictures"].members())
        output.Try([&] { output.AddFile("server/pictures/" + file, Photograph(source, path).EncodePng()); });
}

}  // namespace

KOVA_IMPORTER({.suffix = ".site.yaml", .import = ImportSite, .stage = ImportStage::Films, .isCached = true});

}  // namespace kova
