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

    void Note(Proxy& proxy, bool isSwept);
    /// `isSwept` is as it was when the proxy was noted, which spares a visit to its collider.
    void Update(Proxy& proxy, bool isSwept, const ColliderIndex& index);
    /// Gives how many of those it overlapped it met again: those still overlapping, and those whose own update came
    /// first.
    std::size_t FindOverlaps(Proxy& proxy, bool isSwept, const ColliderIndex& index);

    std::vector<ProxyHandle> movedSweeping_;  ///< What sweeps, apart, since it is looked at first.
    std::vector<ProxyHandle> moved_;
    std::vector<ProxyHandle> sweeping_;
    std::vector<ProxyHandle> updating_;
    std::vector<Found> found_;
    std::vector<Pair> entered_;
    std::vector<Pair> staying_;  ///< Only the pairs that someone may want to hear of every step.
    std::vector<Pair> left_;
    std::uint64_t step_ = 0;
    std::uint64_t mark_ = 0;
};

}  // namespace kova::physics
