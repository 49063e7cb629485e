/*
 * Measures what the scene system costs per frame and per object: ticking, idling, instantiating,
 * pooling, raising events and resuming routines. The benchmarks named Floor do the least work that
 * could stand for the same job, to set the others against. Setting up and warming up come before
 * the allocation counter starts, so that it sees the steady state alone.
 */
#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/Pool.h"

namespace kova {
namespace {

constexpr int kCrowd = 10'000;
constexpr double kFrame = 1.0 / 60;

// The tick, the event handler and each turn of the routine do a single addition, so nearly all the
// time measured is the engine's cost of reaching them.
class Counter : public Component {
public:
    void Count(int amount) { count_ += amount; }

    Routine CountEveryFrame() {
        for (;; co_await NextFrame()) ++count_;
    }

private:
    void Tick() override { ++count_; }

    int count_ = 0;
};

/// A component of several cache lines, which comes from the general heap beside its object, as most of the game's do.
class LargeCounter : public Counter {
public:
    // 24 numbers of 8 bytes are 192 bytes, or three cache lines of 64.
    std::array<std::uint64_t, 24> padding{};
};

// Has no tick of its own, so a crowd of them shows what idle components cost. Its fields, a
// reference among them, give instantiating something to copy.
class Prop : public Component {
public:
    static void Describe(TypeBuilder<Prop>& type);

    float speed = 1;
    Vec3 offset;
    Ref<SceneObject> target;
};

KOVA_TYPE(Prop, Component) { KOVA_FIELDS(speed, offset, target); }

struct BareTicker {
    virtual ~BareTicker() = default;
    virtual void Tick() = 0;
};

struct BareCounter : BareTicker {
    void Tick() override { ++count; }
    int count = 0;
};

// Ten objects with a `Prop` each: the root and nine parts, whose `target` refers back to the root.
// The root is switched off before anything is added to it.
Ref<SceneObject> TemplateOfTen() {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    root->SetActive(false);
    root->Add<Prop>();
    for (int i = 1; i < 10; ++i) SceneObject::Create("Part", root)->Add<Prop>()->target = root;
    MakeTemplate(root);
    return root;
}

// Ten untimed frames come first, so that the pending `OnFirstFrame`s and other one-time work are
// not counted.
void RunFrames(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < 10; ++i) engine.RunFrame(kFrame);
    const AllocationCounter allocations(state);
    for (auto _ : state) engine.RunFrame(kFrame);
}

template <class T>
void RunCrowd(benchmark::State& state, int count) {
    Engine engine({});
    for (int i = 0; i < count; ++i) SceneObject::Create("Member")->Add<T>();
    RunFrames(state, engine);
}

void Tick10000(benchmark::State& state) { RunCrowd<Counter>(state, kCrowd); }
void Tick10000Large(benchmark::State& state) { RunCrowd<LargeCounter>(state, kCrowd); }
void Idle10000(benchmark::State& state) { RunCrowd<Prop>(state, kCrowd); }
// A crowd of none gives the fixed cost of a frame, to subtract from `Idle10000`.
void Idle10000Floor(benchmark::State& state) { RunCrowd<Prop>(state, 0); }

void Tick10000Floor(benchmark::State& state) {
    std::vector<std::unique_ptr<BareTicker>> tickers;
    for (int i = 0; i < kCrowd; ++i) tickers.push_back(std::make_unique<BareCounter>());
    for (auto _ : state) {
        // Lets the pointer escape, so that the compiler must assume the counts are looked at and
        // cannot drop the calls.
        benchmark::DoNotOptimize(tickers.data());
        for (const auto& ticker : tickers) ticker->Tick();
    }
}

/// Only the instantiating is timed: every so often a frame clears the instances away.
void Spawn10(benchmark::State& state) {
    constexpr int kBatch = 50;
    Engine engine({});
    const Ref<SceneObject> original = TemplateOfTen();
    // Each pass counts as 50 iterations, so the reported time is for one copy made and marked for
    // destruction, not for the batch.
    while (state.KeepRunningBatch(kBatch)) {
        for (int i = 0; i < kBatch; ++i) Instantiate(original)->Destroy();
        state.PauseTiming();
        engine.RunFrame(kFrame);
        state.ResumeTiming();
    }
}

/// Allocating and freeing as much memory, and nothing else.
void Spawn10Floor(benchmark::State& state) {
    for (auto _ : state) {
        std::array<std::unique_ptr<char[]>, 20> blocks;
        // Twenty blocks match the template's ten objects and ten components: even indexes have the
        // size of an object, odd ones that of a `Prop`.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            blocks[i] = std::make_unique<char[]>(i % 2 ? sizeof(Prop) : sizeof(SceneObject));
        benchmark::DoNotOptimize(blocks);
    }
}

void PooledSpawnAndRecycle(benchmark::State& state) {
    Engine engine({});
    const Ref<SceneObject> original = TemplateOfTen();
    Pool::Create(original, 1);
    // One round of spawning and recycling, with a frame between, gets first-use work out of the
    // way. The loop hands each instance back before it asks for the next, so a pool of one is
    // enough.
    const Ref<SceneObject> warm = Pool::Spawn(original);
    engine.RunFrame(kFrame);
    Pool::Recycle(warm);

    const AllocationCounter allocations(state);
    for (auto _ : state) Pool::Recycle(Pool::Spawn(original, kUp));
}

void RaiseEvent(benchmark::State& state) {
    Engine engine({});
    Event<int> event;
    // Four listeners, so one iteration makes four calls of `Count`.
    for (int i = 0; i < 4; ++i) event.Subscribe(SceneObject::Create("Listener")->Add<Counter>(), &Counter::Count);

    const AllocationCounter allocations(state);
    for (auto _ : state) event(1);
}

void Resume1000(benchmark::State& state) {
    Engine engine({});
    const Ref<Counter> counter = SceneObject::Create("Host")->Add<Counter>();
    // All the routines run on one component, so the cost is that of the routines and not of a
    // thousand objects.
    for (int i = 0; i < 1000; ++i) counter->Start(counter->CountEveryFrame());
    RunFrames(state, engine);
}

BENCHMARK(Tick10000);
BENCHMARK(Tick10000Floor);
BENCHMARK(Tick10000Large);
BENCHMARK(Idle10000);
BENCHMARK(Idle10000Floor);
BENCHMARK(Spawn10);
BENCHMARK(Spawn10Floor);
BENCHMARK(PooledSpawnAndRecycle);
BENCHMARK(RaiseEvent);
BENCHMARK(Resume1000);

}  // namespace
}  // namespace kova
