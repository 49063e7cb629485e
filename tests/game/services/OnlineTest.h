#pragma once

#include <httplib.h>

#include "game/services/OnlineSettings.h"
#include "server/GameServer.h"
#include "support/EngineTest.h"

namespace kova {

/// The game with its real server on loopback, and beside it an impostor whose every reply the test chooses.
/// There are two bundles: "near" holds level 1 and is shipped, and "far" holds level 7.
class OnlineTest : public EngineTest {
public:
    static constexpr char kNearScene[] = "World_1_Level_1";
    static constexpr char kFarScene[] = "World_1_Level_7";
    static constexpr char kFarBundle[] = "/cache/bundle/2";
    static constexpr char kDataset[] = "/cache/android";

    struct Reply {
        enum class Delivery { Whole, CutShort, Stalled };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };

    OnlineTest();
    ~OnlineTest() override;

    /// Boots again, with no scene yet. The game talks to `host`.
    void Restart();
    /// Restarts into the first scene, and waits until that asks something or is left.
    void StartUp();
    /// Restarts with the managers that outlive scenes, and lets them settle.
    void StartManagers();

    void Publish(int farVersion, std::string_view appVersion = "1.0.0");
    /// From now on the game talks to the impostor, which answers any other path with 404.
    void Fake(const std::string& path, Reply reply);
    std::vector<std::string> impostorRequests();

    static void Tap(std::string_view buttonName);
    static bool IsShown(std::string_view text);
    static std::string Picture(int side = 16);
    [[nodiscard]] bool Reaches(std::string_view scene);
    void Settle() { RunFor(1s); }

    std::filesystem::path serverFolder;
    std::optional<GameServer> server;
    std::string host;
    std::string impostorUrl;
    int oldestUsableFarVersion = 1;

private:
    void Impersonate(const httplib::Request& request, httplib::Response& response);

    httplib::Server impostor_;
    std::jthread listener_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::atomic<bool> isOver_ = false;
};

}  // namespace kova
