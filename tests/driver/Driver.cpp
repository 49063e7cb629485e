/*
 * Boots the game and plays it frame by frame for a script. Everything that takes time ends in
 * `Step`, which runs one frame, counts it and fails if the game logged an error. Waits, taps and
 * drags are built on it, with the finger's state set between frames. Log messages come in through
 * `OnLog`, which only collects the errors; `FailOnLoggedErrors` throws them later from the
 * driver's own calls. `Restart` replaces the app but keeps the driver, its settings and its frame
 * count.
 */
#include "driver/Driver.h"

#include "driver/Script.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/framework/SceneNames.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"

namespace kova::drive {
namespace {

constexpr int kPointingFinger = 0;
constexpr int kFramesPerReply = 6;
constexpr int kFramesPerTap = 3;

/// The same number for the same name on every machine.
std::uint64_t HashOf(std::string_view text) {
    // FNV-1a, since `std::hash` may differ between libraries. The cast makes bytes above 127 count
    // alike whether `char` is signed or not.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

Driver::Driver(DriverSettings settings) : settings_(std::move(settings)) {
    Boot();
    Log::Redirect([this](LogLevel level, std::string_view text) { OnLog(level, text); });
}

Driver::~Driver() {
    // The app goes first, while its last messages can still reach `OnLog`. The handler holds
    // `this`, so it must be gone before the members are.
    app_.reset();
    Log::Redirect({});
}

void Driver::Restart(TimeSpan pause) {
    // The date is read while the old app still runs, and `Boot` hands it to the new one.
    settings_.app.engine.startDate = Time::localDate() + pause;
    Engine::NotifyQuit();
    app_.reset();
    Boot();
    Step(2);
}

void Driver::GoToScene(const std::string& scene) {
    const auto isSettled = [] { return !Scenes::current().empty() && !GameSceneManager::IsTransitioning(); };
    const auto hasStartedUp = [&] {
        if (Scenes::current() != ProjectConstants::Scenes::PRELOADING) return isSettled();
        // Asked again before each frame of the start-up, so the download is declined for as long
        // as the preloading scene is up.
        AssetBundleDownloadPanelController::instance()->DeclineDownload();
        return false;
    };
    Until(hasStartedUp, "the start-up");
    if (!Scenes::Exists(scene)) DownloadBundleOf(scene);
    GameSceneManager::GoToScene(scene);
    // Asking for the scene that is already current could otherwise satisfy the wait below before
    // the change has begun.
    Step();
    Until([&] { return isSettled() && Scenes::current() == scene; }, "the scene " + scene);
}

void Driver::DownloadBundleOf(const std::string& scene) {
    const std::optional<GameBundleInfo> bundle = GameBundleManager::GetSceneBundleInfo(scene);
    if (!bundle) throw StepFailure(fmt::format("There is no scene '{}', here or on the server.", scene));
    GameBundleManager::instance()->StartDownloadBundle(*bundle);
    // The scene starts to exist once its bundle is in place, so that is what is waited for.
    Until([&] { return Scenes::Exists(scene); }, "the bundle " + bundle->name);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app_->RunFrame(1.0 / settings_.framesPerSecond);
        ++frame_;
        FailOnLoggedErrors();
    }
}

// Below 30 frames a second the whole game slows down, so a time-out counts seconds of play, not of the wall: a slow
// phone's hero gets as long to cross a room as a fast one's.
int Driver::FramesOfPlay(float seconds) const {
    // With a longest frame of a 30th of a second, 3 s are 180 frames at 60 a second and 90 at 20,
    // where each frame still plays only a 30th.
    const double playedPerFrame = std::min(1.0 / settings_.framesPerSecond, Clock::kLongestFrame);
    return RoundToInt(float(seconds / playedPerFrame));
}

bool Driver::WaitFor(const std::function<bool()>& isDone, float seconds) {
    // `isDone` is asked once more after the last frame: 2 s at 60 frames a second allow 120 steps
    // and 121 questions. With 0 seconds it is still asked once.
    for (const std::int64_t last = frame_ + FramesOfPlay(seconds); !isDone(); Step()) {
        if (frame_ >= last) return false;
    }
    return true;
}

void Driver::Until(const std::function<bool()>& isDone, std::string_view what) {
    if (!WaitFor(isDone, patience)) throw StepFailure(fmt::format("Waited {} s for {}.", patience, what));
}

void Driver::Tap(Vec2 point) {
    Input::PressFinger(kPointingFinger, point);
    // The finger stays down over several frames, so that the game sees it pressed before it is
    // lifted.
    Step(kFramesPerTap);
    Input::LiftFinger(kPointingFinger);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::PressFinger(kPointingFinger, from);
    Step();
    // At least one move, so that even a drag of no length in time reaches `to`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) {
        // At `i == frames` the share is exactly 1, so the finger is lifted at `to` itself.
        Input::MoveFinger(kPointingFinger, Lerp(from, to, SmoothStep(0, 1, float(i) / frames)));
        Step();
    }
    Input::LiftFinger(kPointingFinger);
    Step(2);
}

void Driver::FailOnLoggedErrors() {
    const std::scoped_lock lock(logMutex_);
    // The list is emptied even if this throws, so one error fails one step and not those after it.
    // The first error that contains none of the allowed texts is reported.
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowedErrors_, allows)) throw StepFailure("The game logged an error: " + error);
    }
}

void Driver::Boot() {
    // The app gets a copy of the settings, which a later `Restart` changes and uses again.
    app_.emplace(settings_.app);
    // Each scene draws its random numbers afresh from the seed and its name, so that how a script fares in one level
    // does not hang on how many numbers the levels before it happened to draw.
    Scenes::LoadedEvent().Subscribe([seed = settings_.app.engine.seed](const std::string& scene) {
        Random::stream() = RandomStream(seed ^ HashOf(scene));
    });
    Screen::SetSize(settings_.width, settings_.height);
    Network::SetLockStep(kFramesPerReply);
}

void Driver::OnLog(LogLevel level, std::string_view text) {
    // The game may log from other threads, so the list is locked. Throwing is left to
    // `FailOnLoggedErrors`, as an exception here would surface inside whatever code was logging.
    const std::scoped_lock lock(logMutex_);
    if (level == LogLevel::Error) errors_.emplace_back(text);
    if (level != LogLevel::Info || settings_.isVerbose) fmt::print(stderr, "log: {}\n", text);
}

}  // namespace kova::drive
