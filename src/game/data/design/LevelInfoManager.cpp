/*
 * Translates between three ways of naming a level: its overall number, its place within a world,
 * and its index in the scene table. The world ranges and clear-time benchmarks come from shared
 * XML tables, while a level's texts are read afresh on each request.
 */
#include "game/data/design/LevelInfoManager.h"

#include "game/data/design/DesignTable.h"
#include "game/data/design/SceneTable.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

AppState<std::vector<WorldLevelInfo>> worlds{
    [] { return LoadDesignTable<WorldLevelInfo>(LevelInfoManager::WorldLevelDataInResources, "world level data"); }};

AppState<std::vector<LevelResultBenchmark>> benchmarks{[] {
    return LoadDesignTable<LevelResultBenchmark>(LevelInfoManager::LevelResultBenchmarkListInResources,
                                                 "level result benchmark list");
}};

}  // namespace

KOVA_TYPE(WorldLevelInfo) { KOVA_FIELDS(worldName, world, startLevel, levelCount); }
KOVA_TYPE(LevelResultBenchmark) { KOVA_FIELDS(level, clearTime); }
KOVA_TYPE(LevelInfo) { KOVA_FIELDS(level, briefing, objective); }

std::string WorldLevel::ToString() const { return fmt::format("[WorldLevel: world={}, subLevel={}]", world, subLevel); }

const std::vector<WorldLevelInfo>& LevelInfoManager::worldLevelInfoList() { return *worlds; }
const std::vector<LevelResultBenchmark>& LevelInfoManager::levelResultBenchmarkList() { return *benchmarks; }

std::string LevelInfoManager::GetLevelSceneName(int level) {
    return SceneTable::LevelNameAt(GetLevelSceneIndex(level));
}
// Takes kLevelsEnd as one past the last level scene. Level 1 has index 1 + 23 = 24, so the total
// is kLevelsEnd - 24.
int LevelInfoManager::GetLevelTotal() { return SceneTable::kLevelsEnd - GetLevelSceneIndex(1); }
bool LevelInfoManager::IsLevelEnabledInBuild(int level) { return SceneTable::IsInsideApp(GetLevelSceneIndex(level)); }
// Undoes GetLevelSceneIndex: scene 30 is level 7, and scene 23 gives 0.
int LevelInfoManager::GetCurrentLevel() { return SceneTable::CurrentIndex() - LevelSceneIndexOffset; }

WorldLevel LevelInfoManager::GetWorldLevel(int level) {
    for (const WorldLevelInfo& info : *worlds) {
        // Both ends count. With startLevel 11 and levelCount 10 the world ends at 20, and level 13
        // becomes sub-level 13 - 11 + 1 = 3. If ranges overlap, the first record wins.
        if (level >= info.startLevel && level <= info.lastLevel()) return {info.world, level - info.startLevel + 1};
    }
    return {};
}

int LevelInfoManager::GetOverallLevel(WorldLevel worldLevel) {
    const WorldLevelInfo* info = GetWorldLevelInfo(worldLevel.world);
    // The reverse of GetWorldLevel: sub-level 3 of a world that starts at 11 gives 11 + 3 - 1 =
    // 13. The sub-level is not checked against levelCount.
    return info ? info->startLevel + worldLevel.subLevel - 1 : -1;
}

const WorldLevelInfo* LevelInfoManager::GetWorldLevelInfo(int world) {
    // Of two records for one world the first counts, unlike in the tables searched with FindById.
    return FindFirst(*worlds, &WorldLevelInfo::world, world);
}

const LevelResultBenchmark* LevelInfoManager::GetLevelResultBenchmark(int level) {
    return FindFirst(*benchmarks, &LevelResultBenchmark::level, level);
}

std::shared_ptr<LevelInfo> LevelInfoManager::LoadLevelInfo(int level) {
    const auto info = DataSerializer::DeserializeXmlInResources<LevelInfo>(fmt::format(
        "{}/{}/{}{}", LevelInfoDirectoryInResources, LocalizationManager::currentLanguage(), PrefixLevelInfo, level));
    // The number asked for, which also names the resource, overrides the level written in the XML.
    if (info) info->level = level;
    return info;
}

}  // namespace kova
