// The real game in each story level and each festival and movie mission: what a frame, a load and a picture cost.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Allocations.h"
#include "app/App.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/net/Bundle.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/run/GameManager.h"
#include "game/entities/control/GameInput.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/SceneNames.h"
#include "game/framework/views/UIViewController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/HudFraming.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;

double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * double(getpagesize()) / (1 << 20);
}

/// What the heap has given out and not had back. The resident memory counts as well what it keeps for later, which
/// grows as its blocks come to lie differently, without anything being held; but only the resident memory counts the
/// pages of their own that large reads are given.
double HeldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The story levels there are so far: the first run of them, and those built ahead of it, by overall number.
void StoryLevels(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(1, 30);
    for (const int level : {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50})
        benchmark->Arg(level);
    // World 2's go on from 51.
    for (const int level :
         {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75})
        benchmark->Arg(level);
    // World 3's from 76.
    for (const int level : {76, 77, 78, 79, 80, 81, 84, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100})
        benchmark->Arg(level);
    for (const int level : {82, 83, 85}) benchmark->Arg(level);
}

/// The festival and movie missions' scenes, each opened as it stands, without its event's menu.
constexpr std::array<std::string_view, 14> kSpecialScenes = {
    ProjectConstants::Scenes::MISSION_MARISEL,     ProjectConstants::Scenes::MISSION_MOVIE_1,
    ProjectConstants::Scenes::MISSION_MOVIE_2,     ProjectConstants::Scenes::MISSION_MOVIE_3,
    ProjectConstants::Scenes::MISSION_MOVIE_4,     ProjectConstants::Scenes::MISSION_MOVIE_5,
    ProjectConstants::Scenes::MISSION_RAYA2017,    ProjectConstants::Scenes::MISSION_RAYA2018,
    ProjectConstants::Scenes::MISSION_RAYA2019,    ProjectConstants::Scenes::MISSION_CNY2020,
    ProjectConstants::Scenes::MISSION_ZELK2018,    ProjectConstants::Scenes::MISSION_MERDEKA2018,
    ProjectConstants::Scenes::MISSION_MERDEKA2019, ProjectConstants::Scenes::MISSION_MERDEKA,
};

void SpecialScenes(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, int(kSpecialScenes.size()) - 1);
}

/// Boots the game as a player would, with every bundle at hand, and goes into a level.
class LevelRun {
public:
    explicit LevelRun(int level) : LevelRun(LevelInfoManager::GetLevelSceneName(level)) {}

    explicit LevelRun(std::string scene) : scene_(std::move(scene)) {
        Log::Redirect([](LogLevel, std::string_view) {});
        Screen::SetSize(960, 540);
        Network::SetLockStep(true);
        RunUntil([] { return Scenes::current() == "LanguageSelection"; });
        Bundle::MountAll(Resources::shippedFolder() / "server/bundles");
        Load();
    }

    ~LevelRun() { std::filesystem::remove_all(Files::dataFolder()); }

    void Step() { app_.RunFrame(kFrame); }

    /// Up to the end of its first frame, in which the navigation mesh is built.
    void Load() {
        Scenes::Load(scene_);
        Step();
        Step();
    }

    void SkipIntro() {
        RunUntil([] { return GameManager::instance()->gameState() == GameState::Started; });
        // A level opens once its scripts have ended, or, when it is played inside one (a lift that climbs while its
        // script waits for each stop's waves), once that script has long since handed the controls back.
        int frames = 0;
        RunUntil([&frames] {
            const Ref<GameUIManager> hud = GameUIManager::instance();
            hud->dialogPanelController.As<ViewController>()->Close();
            hud->tutorialPanelController.As<ViewController>()->Close();
            const bool isIdle = !GameEventManager::instance()->isProcessingEvent();
            const bool isPlayedInScript = ++frames > kScriptPatience && GameInput::instance()->enableInput;
            return (isIdle || isPlayedInScript) && !GameManager::instance()->isPaused();
        });
    }

private:
    static constexpr int kScriptPatience = 600;

    void RunUntil(const std::function<bool()>& isDone) {
        constexpr int kPatience = 3600;
        for (int frame = 0; Step(), !isDone(); ++frame) {
            if (frame == kPatience) throw std::runtime_error("The game got stuck in " + Scenes::current());
        }
    }

    const std::string scene_;
    App app_{
        {.engine = {.dataFolder = std::filesystem::temp_directory_path() / fmt::format("kova-bench-{}", getpid())}}};
};

/// A fixed 20 seconds, so that no countdown runs out.
void LevelFrame(benchmark::State& state) {
    LevelRun run(int(state.range(0)));
    run.SkipIntro();
    const AllocationCounter allocations(state);
    for (auto _ : state) run.Step();
}
BENCHMARK(LevelFrame)->Apply(StoryLevels)->Iterations(1200)->Unit(benchmark::kMicrosecond);

/// What it costs to measure the HUD's right-hand column, as the level's framing does every frame.
void HudColumn(benchmark::State& state) {
    LevelRun run(int(state.range(0)));
    run.SkipIntro();
    const Ref<HudFraming> framing = Scenes::Find<HudFraming>();
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(HudFraming::ColumnWidthOf(*framing->controls));
}
BENCHMARK(HudColumn)->Arg(8)->Arg(51)->Arg(83)->Unit(benchmark::kMicrosecond);

/// The same for the festival and movie missions.
void SpecialMissionFrame(benchmark::State& state) {
    const std::string scene(kSpecialScenes.at(std::size_t(state.range(0))));
    state.SetLabel(scene);
    LevelRun run(scene);
    run.SkipIntro();
    const AllocationCounter allocations(state);
    for (auto _ : state) run.Step();
}
BENCHMARK(SpecialMissionFrame)->Apply(SpecialScenes)->Iterations(1200)->Unit(benchmark::kMicrosecond);

/// Run this one alone for its memory figures: drawing would add the GL driver's.
void LevelLoad(benchmark::State& state) {
    constexpr int kWarmUp = 10;
    // What the heap holds swings by some hundreds of KB from one load to the next, so each end of the run takes the
    // most that it held after any of this many loads.
    constexpr int kHeldLoads = 10;
    static_assert(kHeldLoads <= kWarmUp);
    LevelRun run(int(state.range(0)));
    double heldBefore = 0, heldAfter = 0;
    for (int i = 0; i < kWarmUp; ++i) {
        run.Load();
        if (i >= kWarmUp - kHeldLoads) heldBefore = std::max(heldBefore, HeldMegabytes());
    }

    const double before = ResidentMegabytes();
    std::int64_t loads = 0;
    for (auto _ : state) {
        run.Load();
        if (++loads > state.max_iterations - kHeldLoads) heldAfter = std::max(heldAfter, HeldMegabytes());
    }
    state.counters["MB"] = ResidentMegabytes();
    state.counters["grownMB"] = ResidentMegabytes() - before;
    state.counters["heldGrownMB"] = heldAfter - heldBefore;
}
BENCHMARK(LevelLoad)->Apply(StoryLevels)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The opening view at 960×540, read back so that the driver has to finish it.
void MeasurePicture(benchmark::State& state, LevelRun& run) {
    run.SkipIntro();
    Graphics::CaptureScreen();
    for (auto _ : state) {
        run.Step();
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
    }
    state.counters["triangles"] = Graphics::MeasureFrame().triangles;
    state.counters["drawCalls"] = Graphics::MeasureFrame().drawCalls;
}

void LevelPicture(benchmark::State& state) {
    LevelRun run(int(state.range(0)));
    MeasurePicture(state, run);
}
BENCHMARK(LevelPicture)->Apply(StoryLevels)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

void SpecialMissionPicture(benchmark::State& state) {
    const std::string scene(kSpecialScenes.at(std::size_t(state.range(0))));
    state.SetLabel(scene);
    LevelRun run(scene);
    MeasurePicture(state, run);
}
BENCHMARK(SpecialMissionPicture)->Apply(SpecialScenes)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kova
