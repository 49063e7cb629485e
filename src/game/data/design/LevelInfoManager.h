#pragma once

#include "engine/core/Reflection.h"

namespace kova {

struct WorldLevelInfo {
    static void Describe(TypeBuilder<WorldLevelInfo>& type);

    int lastLevel() const { return startLevel + levelCount - 1; }

    std::string worldName;  ///< In English, which is also its key in the localisation table.
    int world = 0;
    int startLevel = 0;
    int levelCount = 0;
};

/// A level's place within its world, from 1. Both are 0 for a level that is in no world.
struct WorldLevel {
    std::string ToString() const;
    bool operator==(const WorldLevel&) const = default;

    int world = 0;
    int subLevel = 0;
};

struct LevelResultBenchmark {
    static void Describe(TypeBuilder<LevelResultBenchmark>& type);

    int level = 0;
    float clearTime = 0;  ///< Seconds within which a clear earns the whole time bonus.
};

struct LevelInfo {
    static void Describe(TypeBuilder<LevelInfo>& type);

    int level = 0;
    std::string briefing;
    std::string objective;
};

/// The story's structure. A "level" is an overall number, counted from 1 through all worlds.
class LevelInfoManager {
public:
    static constexpr int LevelSceneIndexOffset = 23;
    static constexpr std::string_view LevelInfoDirectoryInResources = "LevelInfo";
    static constexpr std::string_view PrefixLevelInfo = "LevelInfo_";
    static constexpr std::string_view WorldLevelDataInResources = "Data/WorldLevelData";
    static constexpr std::string_view LevelResultBenchmarkListInResources = "Data/LevelResultBenchmarkList";

    static const std::vector<WorldLevelInfo>& worldLevelInfoList();
    static const std::vector<LevelResultBenchmark>& levelResultBenchmarkList();

    static int GetLevelSceneIndex(int level) { return level + LevelSceneIndexOffset; }
    static std::string GetLevelSceneName(int level);  ///< Empty outside the scene table.
    static int GetLevelTotal();                       ///< Counts the ranked missions' scenes too.
    static bool IsLevelEnabledInBuild(int level);     ///< False for a level that comes in a bundle.

    static int GetCurrentLevel();  ///< Below 1 in a menu.
    static WorldLevel GetCurrentWorldLevel() { return GetWorldLevel(GetCurrentLevel()); }
    static WorldLevel GetWorldLevel(int level);
    static int GetOverallLevel(WorldLevel worldLevel);  ///< -1 for an unknown world.

    static const WorldLevelInfo* GetWorldLevelInfo(int world);
    static const LevelResultBenchmark* GetLevelResultBenchmark(int level);
    static std::shared_ptr<LevelInfo> LoadLevelInfo(int level);  ///< In the current language; null when missing.
};

}  // namespace kova
