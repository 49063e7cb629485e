/*
 * Times a scrolling list in three ways: frames in which nothing changes, frames after a request
 * for layout, and the measuring of a drawn frame. Each benchmark first builds its own engine and
 * list and runs one frame, so that the work of a new screen is not timed.
 */
#include "Allocations.h"
#include "PerItem.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;

/// A screen with a list of rows, each of seven objects.
class ListScreen {
public:
    explicit ListScreen(int rows) {
        const Ref<SceneObject> screen = Instantiate(LoadTemplate("Widgets/Screen"));
        list = Instantiate(LoadTemplate<ScrollView>("Widgets/ScrollList"), {screen});
        for (int i = 0; i < rows; ++i) {
            const Ref<SceneObject> row = Instantiate(LoadTemplate("Widgets/ListRow"), {list->content->object()});
            row->GetInChildren<Label>()->SetText(fmt::format("Mission {}", i));
        }
        engine.RunFrame(kFrame);
    }

    // Declared before the list: the engine has to exist when the constructor's body loads
    // templates, and is destroyed after the list.
    Engine engine{{.pack = Engine::ShippedPack()}};
    Ref<ScrollView> list;
};

/// Must not grow with the number of rows.
void CanvasAtRest(benchmark::State& state) {
    ListScreen screen(int(state.range()));
    // Made after the screen and destroyed before it, so neither building nor tearing down the rows
    // is counted.
    const AllocationCounter allocations(state);
    for (auto _ : state) screen.engine.RunFrame(kFrame);
}
BENCHMARK(CanvasAtRest)->Arg(10)->Arg(1000);

void CanvasRelayout(benchmark::State& state) {
    ListScreen screen(int(state.range()));
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        screen.list->content->RequestLayout();
        screen.engine.RunFrame(kFrame);
    }
    state.counters["per_row"] = PerItem(int(state.range()));
}
BENCHMARK(CanvasRelayout)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond);

void CanvasPaint(benchmark::State& state) {
    const ListScreen screen(int(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(Graphics::MeasureFrame());
}
BENCHMARK(CanvasPaint)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
