/*
 * Starts the engine, runs its frames and takes it down. The state lives in shared singletons and
 * `AppState`s rather than in the object, which is why frames and notifications are static, yet
 * they need a live `Engine` that has set things up. A frame goes from replies and input through
 * physics, ticks, routines, tweens and animation to drawing, and leaves destruction and scene
 * changes to the end, when the other phases are done with the objects.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/navigation/Seeker.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"
#include "engine/video/Cinema.h"

namespace kova {
namespace {

// Cleared with the other states, so a request to quit does not carry over to the next engine.
AppState<bool> quitRequested;

/// Every phase begins with the `OnFirstFrame`s that are pending, and none can end the frame by throwing.
template <class Function>
void RunPhase(const char* name, Function phase) {
    World::Get().RunFirstFrames();
    Guarded(nullptr, name, phase);
}

template <class... Args>
void NotifyEveryone(const char* callName, void (Component::*call)(Args...), Args... args) {
    // A component called earlier may destroy one further down the list, so each is checked just
    // before its call. Guarding them one by one lets the rest hear even when one throws.
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component) Guarded(component.get(), callName, [&] { (*component.*call)(args...); });
    }
}

// Ticks run before the solver, so what they set takes effect in the same step. Tweens and routines
// come after and see its result.
void RunPhysicsStep() {
    RunPhase("physics tick", [] { World::Get().Run(World::PhysicsTick); });
    RunPhase("physics", Physics::Step);
    RunPhase("step tweens", [] { Tween::RunPhase(TweenPhase::Physics); });
    RunPhase("step routines", [] { Scheduler::Get().Run(Scheduler::Phase::PhysicsStep); });
}

}  // namespace

Engine::Engine(const EngineSettings& settings) {
    Clock& clock = Clock::Get();
    clock.realClock = settings.realClock;
    clock.utcClock = settings.utcClock;
    clock.utcOffset = settings.utcOffset;
    // The start date is local time, so the offset is taken away to get UTC: at two hours ahead,
    // 12:00 becomes 10:00.
    clock.utcAtStart = settings.startDate - settings.utcOffset;
    Random::stream() = RandomStream(settings.seed);

    try {
        if (!settings.dataFolder.empty()) Files::SetDataFolder(settings.dataFolder);
        if (!settings.pack.empty()) Resources::Mount(Pack::Open(settings.pack));
        Resources::SetShippedFolder(settings.pack.parent_path());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the states filled above must be
        // cleared here or the next engine would inherit them.
        detail::ClearAppStates();
        throw;
    }
}

Engine::~Engine() {
    // The scene goes first, while the states that its components may use on their way out still
    // exist.
    World::Get().DestroyScene(true);
    detail::ClearAppStates();
}

std::filesystem::path Engine::ShippedPack() {
    // Linux gives the running program's path here. From "/x/bin/kova", two steps up and down again
    // lead to "/x/data/kova.pack".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "kova.pack";
}

void Engine::RunFrame(double seconds) {
    // A film takes the place of the whole frame: no clock step, input or phase below runs until it
    // is over.
    if (Cinema::isPlaying()) return Guarded(nullptr, "film", [=] { Cinema::RunFrame(float(seconds)); });

    Clock& clock = Clock::Get();
    clock.BeginFrame(seconds);

    Input::BeginFrame();
    RunPhase("replies", Network::RunFrame);
    RunPhase("pointers", UISystem::DispatchTouches);
    RunPhase("layout", UISystem::UpdateLayout);
    RunPhase("paths", Seeker::AnswerRequests);

    // The clock decides how many fixed steps fit, so a frame may run several or none.
    while (clock.BeginPhysicsStep()) {
        RunPhysicsStep();
        clock.EndPhysicsStep();
    }

    RunPhase("tick", [] { World::Get().Run(World::Tick); });
    RunPhase("routines", [] { Scheduler::Get().Run(Scheduler::Phase::Frame); });
    RunPhase("tweens", [] { Tween::RunPhase(TweenPhase::Normal); });
    RunPhase("animation", AnimationPlayer::AdvanceAll);

    RunPhase("late tick", [] { World::Get().Run(World::LateTick); });
    RunPhase("late tweens", [] { Tween::RunPhase(TweenPhase::Late); });
    RunPhase("sound", [] { Audio::RunFrame(Time::realDelta()); });

    // Laid out a second time, because ticks, tweens and animation may have changed the interface
    // since the pass that followed the touches.
    RunPhase("layout", UISystem::UpdateLayout);
    RunPhase("particles and visibility", Graphics::Update);
    RunPhase("drawing", Graphics::PresentIfShown);

    RunPhase("end of frame", [] { Scheduler::Get().Run(Scheduler::Phase::EndOfFrame); });
    RunPhase("destruction", [] { World::Get().DestroyDoomed(); });
    RunPhase("scene change", Scenes::ApplyRequests);
    Preferences::Flush();
}

// Sets a flag and nothing more, so the current frame runs to its end.
void Engine::RequestQuit() { *quitRequested = true; }
bool Engine::isQuitRequested() { return *quitRequested; }

void Engine::NotifyFocus(bool hasFocus) { NotifyEveryone("OnAppFocus", &Component::OnAppFocus, hasFocus); }
void Engine::NotifyPause(bool isPaused) {
    if (isPaused) Audio::Hold();
    NotifyEveryone("OnAppPause", &Component::OnAppPause, isPaused);
    // No frame follows, and the app may never come back.
    Preferences::Flush();
}
void Engine::NotifyQuit() { NotifyEveryone("OnAppQuit", &Component::OnAppQuit); }

}  // namespace kova
