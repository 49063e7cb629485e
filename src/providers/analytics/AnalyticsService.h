/*
 * Declares what the game can report to analytics: events, transactions, and the start of
 * measurement and tracking. Callers reach it through the current() of its base, which calls
 * MakeStandIn if nothing has been installed.
 */
#pragma once

#include <functional>

#include "engine/core/Value.h"
#include "providers/Provider.h"

namespace kova {

enum class DependencyStatus { Available, UnavailableOther };

struct ConversionTracking {
    std::string androidId;
    // On unless the caller clears it.
    bool isEnabled = true;
    std::string iPhoneId;
    std::string installLabel;
    std::string installValue;
};

/// Everyone who counts what players do. Parameters are a map of plain values.
class AnalyticsService : public Provider<AnalyticsService> {
public:
    static std::shared_ptr<AnalyticsService> MakeStandIn();

    virtual void SendEvent(std::string_view name, const Value& parameters) = 0;
    virtual void SendTransaction(std::string_view productId, double price, std::string_view isoCurrencyCode) = 0;

    // The status arrives through the callback, after this call has returned.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    // The local service records that this was called, but neither argument.
    virtual void StartAudienceMeasurement(std::string_view publisherId, std::string_view publisherSecret) = 0;
    virtual void StartConversionTracking(const ConversionTracking& tracking) = 0;
};

}  // namespace kova
