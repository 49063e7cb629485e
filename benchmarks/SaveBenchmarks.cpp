/*
 * Times turning a well-filled save into bytes and back into an object. Both benchmarks start an
 * engine with the shipped pack before they build the save, and the building stays outside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/DataSerializer.h"
#include "support/game/FullSave.h"

namespace kova {
namespace {

// Made the manager's current save before `OnLoaded` and the playing run, so whatever they reach
// through the manager is this same object.
std::shared_ptr<GameData> FullSave() {
    const auto save = GameDataManager::LoadDefaultGameDataInResources();
    GameDataManager::SetGameData(save);
    save->OnLoaded();
    PlayEverything(*save);
    return save;
}

/// The game saves during play, so this must stay under a millisecond.
void SaveFull(benchmark::State& state) {
    const Engine engine({.pack = Engine::ShippedPack()});
    const auto save = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(DataSerializer::SerializeBinaryData(*save));
    // Serialized once more after the timing, just to report the size.
    state.counters["bytes"] = double(DataSerializer::SerializeBinaryData(*save)->size());
}
BENCHMARK(SaveFull)->Unit(benchmark::kMicrosecond);

void LoadFull(benchmark::State& state) {
    const Engine engine({.pack = Engine::ShippedPack()});
    // Made once up front, so that only the reading is timed.
    const Bytes bytes = *DataSerializer::SerializeBinaryData(*FullSave());
    for (auto _ : state) benchmark::DoNotOptimize(DataSerializer::DeserializeBinaryData<GameData>(bytes));
}
BENCHMARK(LoadFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
