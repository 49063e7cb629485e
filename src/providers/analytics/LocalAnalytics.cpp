#include "providers/analytics/LocalAnalytics.h"

#include <fstream>

#include "engine/io/Json.h"

namespace kova {
namespace {

/// A longer file makes way for a new one, and is kept until that is full too.
constexpr std::uintmax_t kLongestFile = 1'000'000;

}  // namespace

KOVA_ENUM(DependencyStatus, Available, UnavailableOther);

std::shared_ptr<AnalyticsService> AnalyticsService::MakeStandIn() { return std::make_shared<LocalAnalytics>(); }

void LocalAnalytics::SendEvent(std::string_view name, const Value& parameters) {
    if (isFailing()) return;

    std::error_code error;
    if (file_size(file(), error) > kLongestFile && !error) rename(file(), FileFor("old.log"), error);

    const Value line = Value::Map({{"time", Time::utcDate().ToIso()}, {"event", name}, {"parameters", parameters}});
    std::ofstream(file(), std::ios::app) << Json::Write(line) << '\n';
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
