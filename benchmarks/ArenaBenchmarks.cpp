#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "game/data/run/RunState.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/core/Enemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/modes/arena/ArenaLevelManager.h"
#include "game/modes/arena/ArenaModeGameManager.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kAllSpawned = 14;  ///< Seconds into the last round, when its third wave has come in whole.
constexpr int kEndlessClock = 24 * 60 * 60;

/// The arena's largest wave: its last round, the one that repeats for ever, with every enemy of its three waves on the
/// floor and hunting a hero who stands still and cannot die.
void ArenaLargestWave(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-arena";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    // Kills and explosions count into the player's statistics.
    GameDataManager::SetGameData(GameDataManager::LoadDefaultGameDataInResources());
    Scenes::Load("Arena");
    Engine::RunFrame(kFrame);
    // A clock that cannot run out keeps every measured frame in the fight, and none under the lose view.
    Scenes::Find<ArenaModeGameManager>()->countdownDuration = kEndlessClock;
    const Ref<ArenaLevelManager> rounds = ArenaLevelManager::instance();
    rounds->initialRoundIndex = int(ArenaLevelDataManager::levelData()->roundInfoList.size()) - 1;
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    const double start = Time::now();
    while (Time::now() - start < kAllSpawned) Engine::RunFrame(kFrame);
    state.counters["enemies"] = double(Scenes::FindAll<Enemy>().size());

    const AllocationCounter allocations(state);
    for (auto _ : state) Engine::RunFrame(kFrame);
    if (!IsLevelBeingPlayed()) state.SkipWithError("The run ended while it was measured.");
}

BENCHMARK(ArenaLargestWave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
