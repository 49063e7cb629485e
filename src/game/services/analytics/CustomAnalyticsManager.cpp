#include "game/services/analytics/CustomAnalyticsManager.h"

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
    Send(fmt::format("{}{}", PrefixLevelStartedEvent, level), level);
}

void CustomAnalyticsManager::SendLevelCompletedEvent(int level, float playTime, int revivalCount) {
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

}  // namespace kova
