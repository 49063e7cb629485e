#pragma once

#include <memory>

#include "engine/core/AppState.h"

namespace kova {

/// The base of an interface to an outside service. No service answers inside the call that asks, and all answer on the
/// main thread. `Service::MakeStandIn` gives the local one that serves until another is installed.
template <class Service>
class Provider {
public:
    virtual ~Provider() = default;

    static Service& current() {
        if (!*installed_) *installed_ = Service::MakeStandIn();
        return **installed_;
    }

    /// Makes a `T` the service until the engine shuts down. Call it before the game first asks for one.
    template <class T>
    static T& Install() {
        *installed_ = std::make_shared<T>();
        return static_cast<T&>(**installed_);
    }

private:
    static inline AppState<std::shared_ptr<Service>> installed_;
};

}  // namespace kova
