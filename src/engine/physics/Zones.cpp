#include "engine/physics/Zones.h"

namespace kova::physics {
namespace {

constexpr double kMinSweep = 1e-4;

bool IsSwept(const Proxy& proxy) { return proxy.collider.swept && proxy.posed.shape.kind != Shape::Kind::Mesh; }

/// Where the centre of one solid shape lies inside the other they overlap, and the exact test can be spared: that is
/// most of the pairs that go on overlapping, such as everyone well inside a guard's wide field of view.
bool SurelyOverlap(const PosedShape& a, const PosedShape& b) {
    if (a.shape.kind == Shape::Kind::Mesh || b.shape.kind == Shape::Kind::Mesh) return false;
    return Contains(a, b.pose.getOrigin()) || Contains(b, a.pose.getOrigin());
}

bool AreOverlapping(const Proxy& a, const Proxy& b) {
    if (a.overlaps.size() > b.overlaps.size()) return AreOverlapping(b, a);
    return std::ranges::find(a.overlaps, &b) != a.overlaps.end();
}

bool MayHearOfStays(const Proxy& proxy) {
    return proxy.collider.object().mayHearZoneStay() || (proxy.bodyObject && proxy.bodyObject->mayHearZoneStay());
}

void AddOverlap(Proxy& proxy, Proxy& other) {
    constexpr std::size_t kUsualMost = 8;  // Room for these at once, so that a hail of shots allocates nothing.
    proxy.overlaps.reserve(kUsualMost);
    proxy.overlaps.push_back(&other);
}

}  // namespace

void Zones::NoteMoved(Proxy& proxy) {
    // Sorted while the proxy and its collider are at hand, since by the update a volley of shots has left the cache.
    Note(proxy, IsSwept(proxy));
}

void Zones::Note(Proxy& proxy, bool isSwept) {
    if (!std::exchange(proxy.awaitsZones, true)) (isSwept ? movedSweeping_ : moved_).push_back(proxy);
}

void Zones::Forget(Proxy& proxy) {
    for (Proxy* other : proxy.overlaps) std::erase(other->overlaps, &proxy);
    proxy.overlaps.clear();
}

void Zones::Update(const ColliderIndex& index) {
    ++step_;
    // Whoever finds a pair hears of it first, and what sweeps goes first.
    sweeping_.clear();
    sweeping_.swap(movedSweeping_);
    updating_.clear();
    updating_.swap(moved_);
    for (const bool sweeps : {true, false}) {
        for (const ProxyHandle& proxy : sweeps ? sweeping_ : updating_) {
            if (!proxy.exists()) continue;
            proxy->awaitsZones = false;
            if (proxy->isOn) Update(*proxy, sweeps, index);
        }
    }
}

void Zones::Update(Proxy& proxy, bool isSwept, const ColliderIndex& index) {
    // A mark of `mark_` means "overlapped before"; one more means "and still does".
    mark_ += 2;
    for (Proxy* other : proxy.overlaps) other->mark = mark_;
    proxy.visitedInStep = step_;
    // Where the search met again everything it overlapped, nothing has left, and the list need not be read again.
    if (FindOverlaps(proxy, isSwept, index) < proxy.overlaps.size()) {
        std::erase_if(proxy.overlaps, [&](Proxy* other) {
            if (other->mark != mark_ || other->visitedInStep == step_) return false;
            std::erase(other->overlaps, &proxy);
            left_.push_back({proxy, *other});
            return true;
        });
    }
    std::ranges::sort(found_, {}, [](const Found& found) { return std::pair(found.distance, found.proxy->serial); });
    for (const Found& found : found_) {
        AddOverlap(proxy, *found.proxy);
        AddOverlap(*found.proxy, proxy);
        entered_.push_back({proxy, *found.proxy});
    }
}

std::size_t Zones::FindOverlaps(Proxy& proxy, bool isSwept, const ColliderIndex& index) {
    const btVector3 from = std::exchange(proxy.sweepStart, proxy.posed.pose.getOrigin());
    const btVector3 travel = proxy.sweepStart - from;
    const bool sweeps = isSwept && travel.length() > kMinSweep;
    const Sweep sweep = sweeps ? Sweep{travel.normalized(), travel.length()} : Sweep{};
    const PosedShape start{proxy.posed.shape, btTransform(proxy.posed.pose.getBasis(), from)};

    found_.clear();
    std::size_t kept = 0;
    index.SearchBox(
        proxy.isTrigger, true, sweeps ? sweep.BoundsOf(start) : proxy.bounds,
        [&](Proxy& other) {
            const auto keep = [&] {
                ++other.mark;
                ++kept;
            };
            if (other.visitedInStep == step_) {
                if (other.mark == mark_) keep();  // Its own update has settled the pair already.
                return;
            }
            if (!proxy.Meets(other)) return;
            if (other.mark == mark_) {
                if (SurelyOverlap(proxy.posed, other.posed) || Overlaps(proxy.posed, other.posed)) keep();
            } else if (Overlaps(sweeps ? start : proxy.posed, other.posed)) {
                found_.push_back({&other, 0});
            } else if (const auto touch = sweeps ? Cast(start, sweep, other.posed) : std::nullopt) {
                found_.push_back({&other, touch->distance});
            }
        },
        Layers::CollidingWith(proxy.layer));
    // What it only passed through is left in the next step, even if it stops here.
    if (sweeps && !found_.empty()) Note(proxy, true);
    return kept;
}

void Zones::Report() {
    const auto report = [](const std::vector<Pair>& pairs, auto tell) {
        for (const auto& [first, second] : pairs) {
            if (!first || !second) continue;
            first->Report([&](SceneObject& object) { tell(object, second->collider); });
            // A shot that ends on its target is still felt by that target.
            if (second) second->Report([&](SceneObject& object) { tell(object, first->collider); });
        }
    };
    std::erase_if(staying_, [](const Pair& pair) {
        const auto& [first, second] = pair;
        return !first || !second || !(MayHearOfStays(*first) || MayHearOfStays(*second)) ||
               !AreOverlapping(*first, *second);
    });

    report(left_,
           [](SceneObject& object, Collider& other) { object.Notify("OnZoneExit", &Component::OnZoneExit, other); });
    report(entered_,
           [](SceneObject& object, Collider& other) { object.Notify("OnZoneEnter", &Component::OnZoneEnter, other); });
    report(staying_, [](SceneObject& object, Collider& other) { object.NotifyZoneStay(other); });

    staying_.insert(staying_.end(), entered_.begin(), entered_.end());
    entered_.clear();
    left_.clear();
}

}  // namespace kova::physics
