/*
 * Times the drawing of one still scene at three quality levels. The scene is built and the engine
 * run for a single frame beforehand; the loop then captures the screen without advancing the game,
 * so the iterations draw the same view. The triangle and draw-call counts are read after the loop,
 * outside the timing.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Shapes.h"

namespace kova {
namespace {

/// A view at the full budget: a floor that fills the screen, a crowd of many-parted models, and sparks.
void BuildBusyView() {
    const auto camera = SceneObject::Create("Camera");
    camera->SetPose({0, 14, -11}, Euler(52, 0, 0));
    camera->Add<Camera>();

    MeshBuilder tiles;
    // Integer arithmetic gives column and row: tile 17 lands at x = -13, z = -6. The 192 tiles end
    // up in one mesh.
    for (int i = 0; i < 16 * 12; ++i)
        tiles.Add(shapes::Box({2, 1, 2}, 0.1f), Vec3(i % 16 * 2 - 15, -0.5f, i / 16 * 2 - 8), {});
    SceneObject::Create("Floor")->Add<MeshRenderer>()->mesh = MakeAsset<Mesh>(tiles.geometry());

    const auto limb = MakeAsset<Mesh>(shapes::Sphere(0.25f));
    for (int i = 0; i < 15; ++i) {
        const auto model = SceneObject::Create("Model")->Add<MeshRenderer>();
        model->object().SetPosition(Vec3(i % 5 * 3 - 6, 0, i / 5 * 3 - 3));
        for (int part = 0; part < 12; ++part) {
            model->parts.push_back({SceneObject::Create("Part", model->object()), limb});
            model->parts.back().object->SetLocalPosition(Vec3(part % 3, part / 3, 0) * 0.4f);
        }
        model->object().Add<ParticleSystem>([](ParticleSystem& sparks) {
            sparks.burst = 20;
            sparks.radius = 1.5f;
        });
    }
}

/// A whole frame at 960×540, read back so that the driver has to finish it.
void DrawBusyView(benchmark::State& state) {
    Engine engine({});
    Screen::SetSize(960, 540);
    Graphics::SetQuality(GraphicsQuality(state.range(0)));
    BuildBusyView();
    engine.RunFrame(0.01);
    // This capture is thrown away, to keep one-off costs of the first drawing out of the results.
    Graphics::CaptureScreen();

    for (auto _ : state) benchmark::DoNotOptimize(Graphics::CaptureScreen());
    state.counters["triangles"] = Graphics::MeasureFrame().triangles;
    state.counters["drawCalls"] = Graphics::MeasureFrame().drawCalls;
}
// Real time takes in waits for the GPU, which CPU time misses; process CPU time adds the work of
// other threads.
BENCHMARK(DrawBusyView)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace kova
