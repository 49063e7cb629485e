/*
 * Turns level progress, revivals and purchases into events for AnalyticsService. Ordinary levels
 * go through the two Send overloads, which fix the parameter names, while special missions build
 * their own names and parameters. Nothing is kept between calls, so the caller passes the level,
 * play time and revival count each time.
 */
#include "game/services/analytics/CustomAnalyticsManager.h"

#include "game/data/run/GameManager.h"
#include "providers/analytics/AnalyticsService.h"
#include "providers/purchases/PurchaseService.h"

namespace kova {
namespace {

void Send(std::string_view name, int level) {
    AnalyticsService::current().SendEvent(name, Value::Map({{"level", level}}));
}

void Send(std::string_view name, int level, float playTime, int revivalCount) {
    AnalyticsService::current().SendEvent(
        name, Value::Map({{"level", level}, {"playTime", double(playTime)}, {"revivalCount", revivalCount}}));
}

}  // namespace

void CustomAnalyticsManager::SendLevelStartedEvent(int level) {
    // The level is in the name as well as in the parameters: level 7 goes out as "Level Started 7"
    // with level = 7.
    Send(fmt::format("{}{}", PrefixLevelStartedEvent, level), level);
}

void CustomAnalyticsManager::SendLevelCompletedEvent(int level, float playTime, int revivalCount) {
    // Goes out twice, as "Level Completed" for all levels together and as "Level Completed 7" for
    // level 7 alone, so adding up both names counts each completion double.
    Send(LevelCompletedEvent, level, playTime, revivalCount);
    Send(fmt::format("{}{}", PrefixLevelCompletedEvent, level), level, playTime, revivalCount);
}

void CustomAnalyticsManager::SendLevelFailedEvent(int level, float playTime, int revivalCount) {
    Send(LevelFailedEvent, level, playTime, revivalCount);
}

void CustomAnalyticsManager::SendLevelQuitEvent(int level, float playTime, int revivalCount) {
    Send(LevelQuitEvent, level, playTime, revivalCount);
}

void CustomAnalyticsManager::SendLevelReviveEvent(int level) { Send(LevelReviveEvent, level); }

void CustomAnalyticsManager::RecordTransaction(const StoreProduct& purchase) {
    AnalyticsService::current().SendTransaction(purchase.id, purchase.localizedPrice, purchase.isoCurrencyCode);
}

void CustomAnalyticsManager::SendSpecialMissionEvent(std::string_view mission, std::string_view snakeCaseName,
                                                     GameState state, float playTime, int revivalCount) {
    AnalyticsService& analytics = AnalyticsService::current();
    // One outcome gives up to two events. They differ in the spelling of the parameters too:
    // playTime in the first is play_time in the second.
    const auto send = [&](std::string_view outcome, std::string_view snakeOutcome, bool withTimes) {
        analytics.SendEvent(
            fmt::format("Level {} - {}", outcome, mission),
            withTimes ? Value::Map({{"playTime", double(playTime)}, {"revivalCount", revivalCount}}) : Value::Map());
        if (snakeCaseName.empty()) return;
        analytics.SendEvent(
            fmt::format("level_{}_{}", snakeOutcome, snakeCaseName),
            withTimes ? Value::Map({{"play_time", double(playTime)}, {"revival_count", revivalCount}}) : Value::Map());
    };
    switch (state) {
        case GameState::Started:
            // A revived run comes back to Started with a count of 1 or more, and must not count as
            // a new start.
            if (revivalCount <= 0) send("Started", "started", false);
            break;
        case GameState::Completed: send("Completed", "completed", true); break;
        case GameState::GameOver: send("Failed", "failed", true); break;
        case GameState::Ready: break;
    }
}

}  // namespace kova
