#include "app/App.h"

#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/SceneNames.h"

namespace kova {
namespace {

EngineSettings WithShippedPack(EngineSettings settings) {
    if (settings.pack.empty()) settings.pack = Engine::ShippedPack();
    return settings;
}

}  // namespace

App::App(AppSettings settings) : engine_(WithShippedPack(std::move(settings.engine))) {
    for (const std::filesystem::path& pack : settings.extraPacks) Resources::Mount(Pack::Open(pack));

    const std::string scene = settings.firstScene.empty() ? ProjectConstants::Scenes::PRELOADING : settings.firstScene;
    if (!Scenes::Exists(scene)) throw DataError(fmt::format("There is no scene '{}' to start with.", scene));
    Scenes::Load(scene);
}

}  // namespace kova
