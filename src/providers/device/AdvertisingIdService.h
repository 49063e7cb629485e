/*
 * Declares the request for a device's advertising identifier, answered through a callback.
 */
#pragma once

#include <functional>
#include <string>

#include "providers/Provider.h"

namespace kova {

struct AdvertisingId {
    std::string identifier;
    bool isTrackingEnabled = false;
    // The local service leaves this empty unless it is failing, and fills in the identifier either
    // way.
    std::string error;
};

/// The device's name among advertisers.
class AdvertisingIdService : public Provider<AdvertisingIdService> {
public:
    static std::shared_ptr<AdvertisingIdService> MakeStandIn();

    virtual void Request(std::function<void(const AdvertisingId&)> done) = 0;
};

}  // namespace kova
