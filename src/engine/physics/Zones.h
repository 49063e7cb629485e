#pragma once

#include "engine/physics/ColliderIndex.h"

namespace kova::physics {

/// Keeps track of who is inside which trigger. Only what has moved is looked at again.
class Zones {
public:
    void NoteMoved(Proxy& proxy);
    /// Ends its overlaps without a report.
    void Forget(Proxy& proxy);

    void Update(const ColliderIndex& index);
    void Report();

private:
    struct Pair {
        ProxyHandle first;  ///< Hears first.
        ProxyHandle second;
    };

    struct Found {
        Proxy* proxy;
        double distance;
    };

    void Update(Proxy& proxy, const ColliderIndex& index);
    void FindOverlaps(Proxy& proxy, const ColliderIndex& index);

    std::vector<ProxyHandle> moved_;
    std::vector<ProxyHandle> updating_;
    std::vector<Proxy*> unswept_;  ///< Of `updating_`, which wait for those that sweep.
    std::vector<Found> found_;
    std::vector<Pair> entered_;
    std::vector<Pair> staying_;  ///< Only the pairs that someone may want to hear of every step.
    std::vector<Pair> left_;
    std::uint64_t step_ = 0;
    std::uint64_t mark_ = 0;
};

}  // namespace kova::physics
