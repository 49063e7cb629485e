#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/DateTime.h"

namespace kova {

/// Everything from outside that a run depends on. With the same settings and inputs, a run repeats exactly.
struct EngineSettings {
    std::filesystem::path dataFolder;
    std::filesystem::path pack;  ///< The shipped content; may be left empty.
    std::uint64_t seed = 1;

    std::function<double()> realClock;   ///< Seconds since boot. Without one, real time moves with the frames.
    std::function<DateTime()> utcClock;  ///< Without one, the date starts at `startDate` and moves with the frames.
    TimeSpan utcOffset;
    DateTime startDate = DateTime::From(2026, 3, 2, 12);
};

/// The running engine. There is one at a time; destroying it tears the scene down and clears every `AppState`.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Where the build puts the shipped pack, found from the running program's own place.
    static std::filesystem::path ShippedPack();

    /// Runs one frame that stands for `seconds` of real time.
    static void RunFrame(double seconds);

    /// Asks whoever runs the frames to stop.
    static void RequestQuit();
    static bool isQuitRequested();

    /// Tell every active component.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();
};

}  // namespace kova
