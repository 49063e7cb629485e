/*
 * Gives each test a copy of the built server's folder served by a real GameServer, and beside it
 * an HTTP server on its own thread that answers from a table. The constructor only prepares files
 * and servers; a test then boots the game through Restart, directly or by way of StartUp or
 * StartManagers. The reply table and the request log are shared between the test and the HTTP
 * threads, so both are touched under mutex_.
 */
#include "game/services/OnlineTest.h"

#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/Xml.h"
#include "engine/net/Bundle.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/bundles/GameBundleManager.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

std::string BundleOf(std::string_view name, std::string_view scene) {
    return Bundle::Encode(name, Pack::Encode({{scene, Pack::kScene, Compress(Value::List().Encode())}}));
}

// Lets a resource be stated as a C++ value: the record is written as XML and registered as a text
// asset under the path.
template <class Record>
void AddXml(std::string_view path, const Record& record) {
    const auto asset = MakeAsset<TextAsset>();
    asset->text = Xml::Write(TypedOf(record));
    Resources::Add(path, asset);
}

}  // namespace

OnlineTest::OnlineTest() : serverFolder(settings.dataFolder / "server") {
    fs::copy(GameServer::BuiltFolder(), serverFolder, fs::copy_options::recursive);
    fs::create_directories(serverFolder / "bundles");
    fs::create_directories(settings.dataFolder / "shipped/bundle");
    // The file names are the ids that Publish gives the bundles: 1 for near, 2 for far.
    Files::Write(settings.dataFolder / "shipped/bundle/1", BundleOf("near", kNearScene));
    Files::Write(serverFolder / "bundles/2", BundleOf("far", kFarScene));
    // The dataset is written before the server starts, so it is there from the first request.
    Publish(1);
    host = server.emplace(ServerSettings{serverFolder, settings.dataFolder / "Scores.db"}).url();

    const auto handler = std::bind_front(&OnlineTest::Impersonate, this);
    impostor_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the free port that was picked is already known
    // here.
    impostorUrl = fmt::format("http://127.0.0.1:{}", impostor_.bind_to_any_port("127.0.0.1"));
    // The constructor waits until the server runs, because stopping a server that has not begun to
    // listen has no effect and the join would then hang.
    listener_ = std::jthread([this] { impostor_.listen_after_bind(); });
    while (!impostor_.is_running()) std::this_thread::yield();
}

// The flag is set and notified first, since a stalled reply would otherwise keep the server from
// finishing. The explicit join matters too: the mutex, table and flag are declared after the
// thread and would be destroyed before its own implicit join.
OnlineTest::~OnlineTest() {
    isOver_ = true;
    isOver_.notify_all();
    impostor_.stop();
    listener_.join();
}

void OnlineTest::Restart() {
    Reboot();
    Network::SetLockStep(4);
    OnlineSettings::current->gameServer = host;
    Resources::SetShippedFolder(settings.dataFolder / "shipped");
    AddXml("LocalBundleInfoList", std::vector<AssetBundleVersionInfo>{{"near", 1}});
    // The ios entry 9 has no published bundle behind it, so reading the wrong platform's entry for
    // far would show up as a failure.
    AddXml("CustomAssetBundleManifest",
           CustomAssetBundleManifest{{{{{"android", 1}}, "near"}, {{{"ios", 9}, {"android", 2}}, "far"}},
                                     {{"near", 1}, {"far", oldestUsableFarVersion}},
                                     {{"near", {kNearScene}}, {"far", {kFarScene}}}});
    for (const char* scene : {"Splash", "LevelSelection"}) Scenes::Define(scene, [] {});
}

void OnlineTest::StartUp() {
    Restart();
    LoadScene("Preloading");
    RunFor(2s);
}

void OnlineTest::StartManagers() {
    Restart();
    for (const char* managers : {"Managers/Framework", "Managers/Data", "Managers/Services"}) Place(managers);
    Settle();
}

void OnlineTest::Publish(int farVersion, std::string_view appVersion) {
    const GameBundleDataset dataset{std::string(appVersion),
                                    {{.id = 1, .name = "near", .version = 1, .size = 1'048'576},
                                     {.id = 2, .name = "far", .version = farVersion, .title = "Far", .size = 524'288}}};
    Files::Write(serverFolder / "dataset.json", Json::Write(ToValue(dataset)));
}

// Needs a booted game, as it changes the current settings. It also overwrites host, so the
// impostor stays in use after later restarts.
void OnlineTest::Fake(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
    OnlineSettings::current->gameServer = host = impostorUrl;
}

std::vector<std::string> OnlineTest::impostorRequests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void OnlineTest::Impersonate(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex_);
    // The log keeps the full target with its query, while the lookup below uses the bare path.
    requests_.push_back(request.target);
    const Reply reply = replies_.contains(request.path) ? replies_[request.path] : Reply{.status = 404};
    response.status = reply.status;
    if (reply.delivery == Reply::Delivery::Whole) return response.set_content(reply.body, "text/plain");

    // The provider runs after this method has returned and released the lock, hence the captured
    // copy of the reply. The full length is announced but half is sent: a body of 4 bytes breaks
    // off after 2.
    response.set_content_provider(reply.body.size(), "text/plain", [=, this](size_t offset, size_t, auto& sink) {
        if (offset == 0) return sink.write(reply.body.data(), reply.body.size() / 2);
        if (reply.delivery == Reply::Delivery::Stalled) isOver_.wait(false);
        return false;
    });
}

void OnlineTest::Tap(std::string_view buttonName) {
    const std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>();
    // Searches from the end, so of several buttons with one name the last found is clicked.
    const auto button = std::find_if(buttons.rbegin(), buttons.rend(),
                                     [&](const Ref<Button>& other) { return other->object().name() == buttonName; });
    ASSERT_NE(button, buttons.rend()) << "No button " << buttonName;
    UISystem::Select((*button)->object());
    (*button)->Click();
}

bool OnlineTest::IsShown(std::string_view text) {
    return std::ranges::any_of(Scenes::FindAll<Label>(),
                               [&](const Ref<Label>& label) { return label->text().find(text) != std::string::npos; });
}

std::string OnlineTest::Picture(int side) { return Bitmap::Filled(side, side, {255, 0, 0, 255}).EncodePng(); }

bool OnlineTest::Reaches(std::string_view scene) {
    return RunUntil([&] { return Scenes::current() == scene && !GameSceneManager::IsTransitioning(); });
}

}  // namespace kova
