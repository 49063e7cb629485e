/*
 * Times character movement, physics steps and navigation building among generated boxes. All but
 * the navigation benchmark lay out a yard, which holds boxes and starting points as plain data, so
 * that the engine's movers and a bare Bullet world can be given the same layout and compared. The
 * movers are called directly, without running frames; the benchmarks with bodies and triggers go
 * through a helper that first runs 100 untimed steps.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "PerItem.h"
#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace kova {
namespace {

constexpr float kSpacing = 2;
constexpr float kStride = 0.1f;
// A lap is 240 strides of 0.1, so 24 units round, or a circle about 7.6 across: wide enough to
// lead into several boxes.
constexpr int kFramesPerLap = 240;

/// A floor with two boxes for each walker, in rows. The walkers go in circles, and so keep running into boxes. Rings of
/// further boxes around the rows leave a walker at the edge as many to run into as one in the middle, where it would
/// otherwise wander off onto open floor: with rings a move is about as much work whatever the count of walkers.
struct Yard {
    // Enough columns to make the grid about square: 200 walkers need 400 boxes, so 20 columns.
    explicit Yard(int walkers, int rings = 0) : side(CeilToInt(std::sqrt(2.f * walkers))) {
        const float floor = side * kSpacing + 20 + 2 * rings * kSpacing;
        boxes.push_back({{side * kSpacing / 2, -0.5f, side * kSpacing / 2}, {floor, 1, floor}});
        for (int i = 0; i < 2 * walkers; ++i) boxes.push_back({Cell(i) + kUp / 2.f, kOne});
        // The middle of the gap between boxes, as unit boxes 2 apart leave 1 unit free. At 0.51 a
        // body 1 unit tall starts 0.01 above the floor, whose top is at 0.
        for (int i = 0; i < walkers; ++i) starts.push_back(Cell(2 * i) + Vec3(1, 0.51f, 1));
        const int rows = (2 * walkers + side - 1) / side;
        for (int z = -rings; z < rows + rings; ++z) {
            for (int x = -rings; x < side + rings; ++x) {
                // Cells past the last box of the rows count as outside, so a short last row is
                // filled up even without rings. 2000 walkers give 64 columns and 63 rows, and the
                // last 32 cells get their boxes here.
                const bool inRows = x >= 0 && x < side && z >= 0 && z * side + x < 2 * walkers;
                if (!inRows) boxes.push_back({Vec3(x, 0, z) * kSpacing + kUp / 2.f, kOne});
            }
        }
    }

    Vec3 Cell(int index) const { return Vec3(index % side, 0, index / side) * kSpacing; }

    static Vec3 Stride(std::size_t walker, int frame) {
        // Neighbouring walkers head one radian apart, so they do not move in step. The frame count
        // may run past a lap, since sine and cosine repeat.
        const float heading = float(walker) + 2 * kPi * float(frame) / kFramesPerLap;
        return {std::sin(heading) * kStride, -0.01f, std::cos(heading) * kStride};
    }

    void Build() const {
        for (const Bounds& box : boxes) Spawn<BoxCollider>(box.center)->SetSize(box.size);
    }

    template <class T>
    static Ref<T> Spawn(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetPosition(position);
        return object->Add<T>();
    }

    int side;
    std::vector<Bounds> boxes;
    std::vector<Vec3> starts;
};

/// For the movers' curve and its floor.
constexpr int kRings = 5;

void MoveMany(benchmark::State& state, int count) {
    const Engine engine({});
    const Yard yard(count, kRings);
    yard.Build();
    std::vector<Ref<CapsuleMover>> movers;
    for (const Vec3& start : yard.starts) movers.push_back(Yard::Spawn<CapsuleMover>(start));

    int frame = 0;
    // Only the movers' own calls are timed, and each move goes on from where the last one ended.
    for (auto _ : state) {
        for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->Move(Yard::Stride(i, frame));
        ++frame;
    }
    state.counters["per_mover"] = PerItem(count);
}

void Move200(benchmark::State& state) { MoveMany(state, 200); }
void MoveScaling(benchmark::State& state) { MoveMany(state, int(state.range())); }

/// One bare capsule sweep for each walker of the same yard.
void MoveFloor(benchmark::State& state, int count) {
    const auto poseAt = [](Vec3 v) { return btTransform(btQuaternion::getIdentity(), {v.x, v.y, v.z}); };
    const Yard yard(count, kRings);
    // Deques, because objects and world keep pointers to the elements, which must not move as more
    // are added. The world is declared later and so destroyed first, while its objects still
    // exist.
    std::deque<btBoxShape> shapes;
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    for (const Bounds& box : yard.boxes) {
        btCollisionObject& object = objects.emplace_back();
        // Bullet takes half extents; the detour through a transform only converts the vector type.
        object.setCollisionShape(&shapes.emplace_back(poseAt(box.extents()).getOrigin()));
        object.setWorldTransform(poseAt(box.center));
        world.addCollisionObject(&object);
    }
    broadphase.optimize();

    const btCapsuleShape capsule(0.25, 0.5);
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < yard.starts.size(); ++i) {
            // Each sweep begins at the walker's starting point again: only the direction turns
            // with the frame, and a hit moves nothing.
            const btTransform from = poseAt(yard.starts[i]);
            const btTransform to = poseAt(yard.starts[i] + Yard::Stride(i, frame));
            btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
            world.convexSweepTest(&capsule, from, to, hit);
            benchmark::DoNotOptimize(hit.m_closestHitFraction);
        }
        ++frame;
    }
    state.counters["per_mover"] = PerItem(count);
}

void Move200Floor(benchmark::State& state) { MoveFloor(state, 200); }
void MoveScalingFloor(benchmark::State& state) { MoveFloor(state, int(state.range())); }

/// Times frames of one physics step each, once things have settled. `drive` runs before every frame.
template <class Drive>
void RunSteps(benchmark::State& state, Engine& engine, Drive drive) {
    // Runs on from the settling steps into the timed ones: the first timed call of `drive` gets
    // 100, and paths continue without a break.
    int frame = 0;
    const auto step = [&] {
        drive(frame++);
        engine.RunFrame(Time::kPhysicsStep);
    };
    while (frame < 100) step();
    for (auto _ : state) step();
}

void SleepingBodies(benchmark::State& state) {
    Engine engine({});
    const Yard yard(int(state.range()));
    yard.Build();
    for (const Vec3& start : yard.starts) Yard::Spawn<SphereCollider>(start)->object().Add<RigidBody>();
    RunSteps(state, engine, [](int) {});
}

void StaticTriggers(benchmark::State& state) {
    Engine engine({});
    const Yard yard(int(state.range()));
    yard.Build();
    for (const Vec3& start : yard.starts) {
        const auto zone = Yard::Spawn<SphereCollider>(start);
        zone->SetIsTrigger(true);
        // Wide enough to overlap the nearest boxes, whose edges are about 0.71 away in plan.
        zone->SetRadius(1);
    }
    RunSteps(state, engine, [](int) {});
}

/// Bodies that are moved by hand among boxes, as chasing enemies are.
void WalkingBodies(benchmark::State& state) {
    Engine engine({});
    const Yard yard(int(state.range()));
    yard.Build();
    std::vector<Ref<RigidBody>> bodies;
    for (const Vec3& start : yard.starts) {
        const auto capsule = Yard::Spawn<CapsuleCollider>(start);
        capsule->SetRadius(0.3f);
        bodies.push_back(capsule->object().Add<RigidBody>());
        // Keeps the capsules upright when they run into boxes.
        bodies.back()->freezeRotation = {true, true, true};
    }
    RunSteps(state, engine, [&](int frame) {
        for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->object().Move(Flat(Yard::Stride(i, frame)));
    });
}

/// Shots at 40 units a second, back and forth among 60 boxes.
void SweptTriggers(benchmark::State& state) {
    Engine engine({});
    const Yard yard(30);
    yard.Build();
    constexpr int kShotLayer = 1;
    // 200 shots share 30 starting points, so without this they would meet one another as well as
    // the boxes.
    Layers::SetColliding(kShotLayer, kShotLayer, false);
    std::vector<Ref<SphereCollider>> shots;
    for (int i = 0; i < state.range(); ++i) {
        const auto& shot = shots.emplace_back(Yard::Spawn<SphereCollider>(yard.starts[i % yard.starts.size()]));
        shot->object().SetLayer(kShotLayer);
        shot->SetIsTrigger(true);
        shot->SetRadius(0.15f);
        shot->swept = true;
    }
    RunSteps(state, engine, [&](int frame) {
        // Ten steps out and ten back at 0.1 × 8 = 0.8 a step: a shot gets at most 8 units from its
        // start, however long the run.
        const float speed = frame / 10 % 2 == 0 ? 8 : -8;
        for (std::size_t i = 0; i < shots.size(); ++i) shots[i]->object().Move(Flat(Yard::Stride(i, 0)) * speed);
    });
}

/// A level of 40 by 40 units with a hundred obstacles.
void BuildNavigation(benchmark::State& state) {
    const Engine engine({});
    // Spans -2 to 38 on both axes, which leaves 2 units around the obstacles' centres at 0 to 36.
    Yard::Spawn<BoxCollider>({18, -0.5f, 18})->SetSize({40, 1, 40});
    for (int i = 0; i < 100; ++i) Yard::Spawn<BoxCollider>(Vec3(i % 10 * 4, 0.5f, i / 10 * 4));
    const auto navigation = Yard::Spawn<Navigation>(kZero);
    for (auto _ : state) navigation->Rebuild();
}

BENCHMARK(Move200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Move200Floor)->Unit(benchmark::kMicrosecond);
// The counts match those of MoveScaling, so that the two curves can be compared point by point.
BENCHMARK(MoveScalingFloor)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveScaling)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SleepingBodies)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StaticTriggers)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkingBodies)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(SweptTriggers)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildNavigation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
