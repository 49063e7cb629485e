#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace kova::drive {

struct DriverSettings {
    AppSettings app;
    int width = 1280;
    int height = 720;
    int framesPerSecond = 60;  ///< Play moves by a 30th of a second at most, so 30 stands for any slower phone.
    bool isVerbose = false;
};

/// Runs the real game in fixed frames, as fast as it can, and touches its screen.
class Driver {
public:
    /// Throws when the game cannot start.
    explicit Driver(DriverSettings settings);
    ~Driver();

    float patience = 60;  ///< How many seconds a step may wait for something.
    /// Once the hero is down to this much health, a fight opens the bag and takes a health pack; at 0 it takes none.
    int packsAt = 0;

    /// Quits as a player would, and starts again on the same data folder, some time later.
    void Restart(TimeSpan pause);
    /// Changes the scene as the game itself would, once the start-up is over. Its bundle is fetched if need be.
    void GoToScene(const std::string& scene);

    // Time. Every frame fails the step if it logged an error.

    void Step(int frames = 1);
    void Wait(float seconds) { Step(FramesIn(seconds)); }
    void WaitInPlay(float seconds) { Step(FramesInPlay(seconds)); }
    int framesPerSecond() const { return settings_.framesPerSecond; }
    int FramesIn(float seconds) const { return RoundToInt(seconds * float(settings_.framesPerSecond)); }
    /// The frames of that many seconds of play, counted as `FramesIn` counts them at 30 frames a second and above,
    /// frame for frame; below, where a frame plays a 30th of a second, there are more of them.
    int FramesInPlay(float seconds) const {
        return RoundToInt(seconds * float(std::max(settings_.framesPerSecond, 30)));
    }
    /// How many frames play for that long: below 30 frames a second, a frame plays a 30th of a second.
    int FramesOfPlay(float seconds) const;
    /// Asks `isDone` before each frame, and says whether it held within that many seconds of play.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& isDone, float seconds);
    /// Fails when the patience runs out.
    void Until(const std::function<bool()>& isDone, std::string_view what);
    std::int64_t frame() const { return frame_; }  ///< Unlike the game's count, it goes on during films.

    // Touches

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);

    // The log

    void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
    void FailOnLoggedErrors();

private:
    void Boot();
    void DownloadBundleOf(const std::string& scene);
    void OnLog(LogLevel level, std::string_view text);

    DriverSettings settings_;
    std::optional<App> app_;
    std::int64_t frame_ = 0;

    std::mutex logMutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> allowedErrors_;
};

}  // namespace kova::drive
