#pragma once

#include "providers/analytics/AnalyticsService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// Writes each event as a line of JSON in the data folder. Nothing leaves the machine, and no id or secret is written.
class LocalAnalytics : public AnalyticsService, public StandIn {
public:
    LocalAnalytics() : StandIn("Analytics") {}

    std::filesystem::path file() const { return FileFor("log"); }

    void SendEvent(std::string_view name, const Value& parameters) override;
    void SendTransaction(std::string_view productId, double price, std::string_view isoCurrencyCode) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool isEnabled) override;
    void StartAudienceMeasurement(std::string_view publisherId, std::string_view publisherSecret) override;
    void StartConversionTracking(const ConversionTracking& tracking) override;
};

}  // namespace kova
