/*
 * Times whole engine frames in which a crowd of animated objects blends two clips. One graph is
 * built by hand and shared by the animators, and each walker gets fourteen child objects named
 * after the parts that the tracks turn. Building the crowd stays outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace kova {
namespace {

constexpr int kParts = 14;

/// One state that blends two loops, each of which turns every part.
Asset<AnimatorGraph> MakeWalk() {
    const auto graph = MakeAsset<AnimatorGraph>();
    for (const float swing : {20.f, 45.f}) {
        const auto clip = graph->clips.emplace_back(MakeAsset<AnimationClip>());
        clip->loops = true;
        for (int i = 0; i < kParts; ++i) {
            ClipTrack& track = clip->tracks.emplace_back();
            track.part = std::to_string(i);
            track.channel = ClipChannel::Rotation;
            // The first and last keys match, so that the clip closes on itself without a jump.
            track.SetKeys({{0, Vec4(swing)}, {0.5f, Vec4(-swing)}, {1, Vec4(swing)}}, true);
        }
    }
    // Half way between the motions' 0 and 1, so that neither clip drops out.
    graph->parameters = {{"pace", AnimatorGraph::ParameterKind::Float, 0.5f}};
    graph->layers = {{.states = {{.name = "Walk", .motions = {{0, 0}, {1, 1}}}}}};
    return graph;
}

void BlendingAnimators(benchmark::State& state) {
    Engine engine({});
    const Asset<AnimatorGraph> graph = MakeWalk();
    for (int walker = 0; walker < state.range(); ++walker) {
        const Ref<SceneObject> object = SceneObject::Create("Walker");
        for (int i = 0; i < kParts; ++i) SceneObject::Create(std::to_string(i), object);
        object->Add<Animator>()->SetGraph(graph);
    }
    for (auto _ : state) engine.RunFrame(1.0 / 60);
}

BENCHMARK(BlendingAnimators)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
