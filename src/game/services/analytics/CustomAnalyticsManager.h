#pragma once

#include <string_view>

namespace kova {

struct StoreProduct;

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
};

}  // namespace kova
