/*
 * Runs the game as a desktop program: it turns the command line into settings, boots the app,
 * opens the window and runs frames until someone asks to quit. Options are parsed before the app
 * is made, because they choose its data folder, seed and first scene. The window, the quality and
 * the speakers follow once the engine exists. A standard exception that gets as far as `main` is
 * printed and gives a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/App.h"
#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/io/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

namespace kova {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// A longer hitch passes as this much, so that nobody falls through a floor while the window is dragged.
constexpr Duration kLongestFrame{0.25};

constexpr char kKeyHelp[] = R"(The mouse is a finger. Keys hold the on-screen pad:
  WASD or arrows  move, and tilt      Space or J  action
  K  L  ;         gadgets             Esc         pause and back
  F11             full screen)";

// Replaces the time that the engine would count from its frames with the machine's. The real clock
// is steady, so setting the system's date cannot make it jump, and it starts from zero here.
void UseRealClocks(EngineSettings& settings) {
    settings.realClock = [start = SteadyClock::now()] { return Duration(SteadyClock::now() - start).count(); };
    settings.utcClock = [] {
        return DateTime::FromUnixSeconds(Duration(std::chrono::system_clock::now().time_since_epoch()).count());
    };
    const std::time_t now = std::time(nullptr);
    // `tm_gmtoff` is in seconds east of UTC, summer time included, so two hours ahead is 7200. It
    // is read once and holds for the whole run.
    settings.utcOffset = TimeSpan::FromSeconds(double(std::localtime(&now)->tm_gmtoff));
}

/// Steps the quality down on a machine that keeps missing 30 frames a second.
class PaceKeeper {
public:
    // A slow frame adds one and any other takes one away, never below zero. Alternating slow and
    // quick frames swing between 0 and 1 and change nothing, while 30 slow ones in a row cost a
    // step of quality. Stepping down by one relies on the enum's values running upwards from `Low`
    // without gaps.
    void CountFrame(Duration work) {
        slowFrames_ = std::max(0, slowFrames_ + (work > kSlowFrame ? 1 : -1));
        if (slowFrames_ < kPatience || Graphics::quality() == GraphicsQuality::Low) return;
        Graphics::SetQuality(GraphicsQuality(int(Graphics::quality()) - 1));
        slowFrames_ = 0;
    }

private:
    // 31.25 ms, a little less than the 33.3 ms that a frame has at 30 a second.
    static constexpr Duration kSlowFrame{1.0 / 32};
    static constexpr int kPatience = 30;

    int slowFrames_ = 0;
};

void RunUntilQuit(App& app, Window& window, bool adaptsQuality) {
    PaceKeeper pace;
    SteadyClock::time_point lastFrame = SteadyClock::now();
    // Pumping in the loop's last clause means that it also happens after the `continue` of a
    // paused round.
    for (; !Engine::isQuitRequested(); window.PumpEvents()) {
        if (window.isPaused()) {
            window.WaitForEvent();
            // Keeps the pause from counting as one long frame when play resumes.
            lastFrame = SteadyClock::now();
            continue;
        }
        // A hair early, so that on a 60 Hz display it is the display that sets the pace.
        std::this_thread::sleep_until(lastFrame + Duration(0.985 / Screen::frameRate()));
        const SteadyClock::time_point now = SteadyClock::now();
        window.PumpEvents();
        // The exchange stores this frame's start and returns the last one's, so a frame is given
        // the time between two starts. A hitch of 0.4 seconds passes as 0.25, and the rest is
        // dropped.
        app.RunFrame(std::min<Duration>(now - std::exchange(lastFrame, now), kLongestFrame).count());
        // Counted from after the sleep. With the sleep included, a screen set to 30 frames a
        // second would look slow at 32.8 ms even with nothing to do.
        if (adaptsQuality) pace.CountFrame(SteadyClock::now() - now);
    }
    // Sent while the app still stands, so that components hear of it before the scene is torn
    // down.
    Engine::NotifyQuit();
}

int Play(int argc, char** argv) {
    AppSettings settings;
    WindowSettings windowSettings{.title = "Kova"};
    std::string dataFolder = Files::DefaultDataFolder("kova");
    std::vector<int> size;
    std::string quality = "auto";
    bool isMute = false;
    // Drawn before the flags are parsed, so that `--seed` can replace it.
    settings.engine.seed = std::random_device()();

    CLI::App flags("Kova: lead a squad of young secret agents.", "kova");
    flags.add_option("--data-dir", dataFolder, "Where saves and settings are kept")->capture_default_str();
    flags.add_option("--size", size, "The window's size, as 1280x720")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(240, 8192));
    flags.add_flag("--fullscreen", windowSettings.isFullScreen, "Fill the screen");
    flags
        .add_option("--quality", quality,
                    "Medium drops smoothed edges, Low the sun's shadows too; auto follows the frame rate")
        ->transform(CLI::IsMember({"auto", "Low", "Medium", "High"}, CLI::ignore_case));
    flags.add_flag("--mute", isMute, "Don't open the sound device");
    flags.add_option("--server", settings.server, "The game server's URL; without one, the game runs its own");
    flags.add_option("--settings", settings.settingsFile, "A file of hosts and keys, in place of settings.json");
    flags.add_option("--scene", settings.firstScene, "Start in this scene");
    flags.add_option("--seed", settings.engine.seed, "Seed the game's random numbers");
    flags.footer(kKeyHelp);
    // Returns from here with the parser's exit code on `--help` or a bad option, before the app or
    // a window is made.
    CLI11_PARSE(flags, argc, argv);

    if (!size.empty()) std::tie(windowSettings.width, windowSettings.height) = std::pair(size[0], size[1]);
    settings.engine.dataFolder = dataFolder;
    UseRealClocks(settings.engine);

    App app(std::move(settings));
    Window& window = Window::Open(windowSettings);
    // The transform above has already turned "low" into "Low". "auto" names no quality and gives
    // nothing, which leaves the choice to `PaceKeeper`.
    const std::optional<GraphicsQuality> chosenQuality = ParseEnum<GraphicsQuality>(quality);
    if (chosenQuality) Graphics::SetQuality(*chosenQuality);
    if (!isMute) Audio::OpenSpeakers();
    RunUntilQuit(app, window, !chosenQuality);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kova

int main(int argc, char** argv) {
    try {
        return kova::Play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Kova cannot run. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
