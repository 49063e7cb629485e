/*
 * Boots the game in a fixed order: engine and shipped pack, extra packs, bundle cache, online
 * settings and server, notifications, and last the first scene. Later steps lean on earlier ones:
 * "settings.json" is sought in the data folder that the engine has set, and the scene is looked up
 * in the packs already mounted. Errors leave the constructor, except that a local server which
 * cannot start leaves the game offline.
 */
#include "app/App.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/net/Bundle.h"
#include "engine/scene/Scenes.h"
#include "game/framework/SceneNames.h"
#include "game/services/OnlineSettings.h"
#include "game/services/bundles/PreloadingPanelController.h"
#include "providers/device/LocalDevice.h"
#include "server/GameServer.h"

namespace kova {
namespace {

EngineSettings WithShippedPack(EngineSettings settings) {
    if (settings.pack.empty()) settings.pack = Engine::ShippedPack();
    return settings;
}

// Only the default file may be missing, which gives default settings. A chosen file that cannot be
// read counts as empty text, which is not JSON, and so ends in the error below.
OnlineSettings ReadOnlineSettings(const std::filesystem::path& chosenFile) {
    const std::filesystem::path file = chosenFile.empty() ? Files::dataFolder() / "settings.json" : chosenFile;
    const std::optional<std::string> text = Files::Read(file);
    if (!text && chosenFile.empty()) return {};

    // The parser's own message would quote the file, keys and all.
    const std::optional<Value> fields = Json::TryParse(text.value_or(""));
    if (!fields) throw DataError(fmt::format("Cannot read the settings in {} as JSON.", file.string()));
    return FromValue<OnlineSettings>(*fields);
}

}  // namespace

// Only the `engine` member is moved from, so the body can still read the other settings.
App::App(AppSettings settings) : engine_(WithShippedPack(std::move(settings.engine))) {
    for (const std::filesystem::path& pack : settings.extraPacks) Resources::Mount(Pack::Open(pack));
    Bundle::DropCacheOfOtherBuilds();
    GoOnline(settings);

    // The other stand-ins start on first use. This one may have reminders waiting from an earlier run.
    NotificationService::Install<LocalNotifications>();

    const std::string& chosen = settings.firstScene;
    if (!chosen.empty()) {
        // Starting in a level skips the question whether to download its bundle.
        if (!Scenes::Exists(chosen)) Bundle::MountAll(GameServer::BuiltFolder() / "bundles");
        // Looked up again, since mounting the bundles may have added the scene.
        if (!Scenes::Exists(chosen)) throw DataError(fmt::format("There is no scene '{}' to start with.", chosen));
    }
    if (settings.skipsStartUp) {
        Scenes::Load(chosen);
        return;
    }
    // Left unset when the chosen scene is the start-up itself, which would otherwise be told to
    // lead back to itself.
    if (chosen != ProjectConstants::Scenes::PRELOADING) PreloadingPanelController::sceneAfterStartUp = chosen;
    Scenes::Load(ProjectConstants::Scenes::PRELOADING);
}

// Defined here, where `GameServer` is a complete type, as the header only declares it and
// `unique_ptr` must be able to delete it.
App::~App() = default;

// Writes into the shared current settings, so that the rest of the game sees the outcome. An
// address of nothing but slashes ends up empty and counts as none.
void App::GoOnline(const AppSettings& settings) {
    OnlineSettings& online = *OnlineSettings::current = ReadOnlineSettings(settings.settingsFile);
    if (!settings.server.empty()) online.gameServer = settings.server;
    while (online.gameServer.ends_with('/')) online.gameServer.pop_back();
    if (!online.gameServer.empty()) return;

    try {
        server_ = std::make_unique<GameServer>(ServerSettings{.folder = GameServer::BuiltFolder(),
                                                              .database = Files::dataFolder() / "Scores.db",
                                                              .canForgetScores = true,
                                                              .newsKey = online.newsServerKey,
                                                              .eventImageKey = online.eventImageServerKey});
        // Set only once the server is up. If making it throws, the address stays empty.
        online.gameServer = server_->url();
    } catch (const std::exception& error) {
        Log::Warning("Playing offline. {}", error.what());
    }
}

}  // namespace kova
