#pragma once

#include <string_view>

namespace kova {

struct StoreProduct;
enum class GameState;

/// Reports how levels go, and what is bought. Play times are in seconds.
class CustomAnalyticsManager {
public:
    static constexpr std::string_view LevelCompletedEvent = "Level Completed";
    static constexpr std::string_view LevelFailedEvent = "Level Failed";
    static constexpr std::string_view LevelQuitEvent = "Level Quit";
    static constexpr std::string_view LevelReviveEvent = "Level Revive";
    static constexpr std::string_view PrefixLevelStartedEvent = "Level Started ";
    static constexpr std::string_view PrefixLevelCompletedEvent = "Level Completed ";

    static void SendLevelStartedEvent(int level);
    static void SendLevelCompletedEvent(int level, float playTime, int revivalCount);
    static void SendLevelFailedEvent(int level, float playTime, int revivalCount);
    static void SendLevelQuitEvent(int level, float playTime, int revivalCount);
    static void SendLevelReviveEvent(int level);
    static void RecordTransaction(const StoreProduct& purchase);

    /// How a run of a special mission goes: "Level Started - <mission>" at its first start (not after a revival),
    /// then "Level Completed - <mission>" or "Level Failed - <mission>". With a `snakeCaseName` ("cny_special") each
    /// goes out again as "level_started_cny_special" and the like, the way the other service names them.
    static void SendSpecialMissionEvent(std::string_view mission, std::string_view snakeCaseName, GameState state,
                                        float playTime, int revivalCount);
};

}  // namespace kova
