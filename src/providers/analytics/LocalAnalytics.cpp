#include "providers/analytics/LocalAnalytics.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace kova {
namespace {

/// A longer file makes way for a new one, and is kept until that is full too. Each event writes the file whole, so
/// this also bounds what one event costs.
constexpr std::size_t kLongestFile = 256'000;

}  // namespace

KOVA_ENUM(DependencyStatus, Available, UnavailableOther);

std::shared_ptr<AnalyticsService> AnalyticsService::MakeStandIn() { return std::make_shared<LocalAnalytics>(); }

void LocalAnalytics::SendEvent(std::string_view name, const Value& parameters) {
    if (isFailing()) return;

    // Written whole, as every other file is, so that a kill or a full disk leaves the old log and not half a line.
    std::string log = Files::Read(file()).value_or("");
    std::error_code error;
    if (log.size() > kLongestFile && (rename(file(), FileFor("old.log"), error), !error)) log.clear();

    const Value line = Value::Map({{"time", Time::utcDate().ToIso()}, {"event", name}, {"parameters", parameters}});
    log += Json::Write(line) + '\n';
    try {
        Files::Write(file(), log);
    } catch (const std::system_error& failure) {
        Log::Warning("Lost the analytics event '{}'. {}", name, failure.what());
    }
}

void LocalAnalytics::SendTransaction(std::string_view productId, double price, std::string_view isoCurrencyCode) {
    SendEvent("Transaction", Value::Map({{"productId", productId}, {"price", price}, {"currency", isoCurrencyCode}}));
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Answer([=, this] { done(isFailing() ? DependencyStatus::UnavailableOther : DependencyStatus::Available); });
}

void LocalAnalytics::SetCollectionEnabled(bool isEnabled) {
    SendEvent("Collection", Value::Map({{"enabled", isEnabled}}));
}

void LocalAnalytics::StartAudienceMeasurement(std::string_view, std::string_view) {
    SendEvent("Audience Measurement Started", {});
}

void LocalAnalytics::StartConversionTracking(const ConversionTracking& tracking) {
    SendEvent("Conversion Tracking Started", Value::Map({{"installValue", tracking.installValue}}));
}

}  // namespace kova
