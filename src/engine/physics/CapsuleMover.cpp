#include "engine/physics/CapsuleMover.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/PhysicsWorld.h"

namespace kova {

using namespace physics;

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxHits = 8;
constexpr double kMinMove = 1e-5;
/// How far behind a rim the top of a step is looked for.
constexpr double kTreadProbe = 0.02;

const btVector3 kSkyward(0, 1, 0);

btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }

AppState<std::vector<const Proxy*>> obstacleScratch;

constexpr std::size_t kLine = 64;

/// Where a live mover's records lie in memory, and what it met in its last move. The game moves its movers in the same
/// order frame after frame, and with thousands of them their records leave the cache from one frame to the next; so
/// these lie in one array in that order, and each move fetches ahead the records of the mover after it, whose entry
/// lies beside its own, while its own work hides the wait. Only ever fetched, never read through, so an address that
/// has gone stale costs a wasted fetch and nothing more.
struct alignas(kLine) MoverRecord {
    static constexpr std::size_t kMet = 2;

    CapsuleMover* mover;
    const SceneObject* object;
    const Proxy* proxy;
    // These two lie in arrays that move as they grow, and are noted anew at each move.
    const void* slot = nullptr;   ///< Of its object's handles.
    const void* entry = nullptr;  ///< Its entry in the grid of what moves.
    std::array<const Proxy*, kMet> met{};
};

AppState<std::vector<MoverRecord>> crowd;

/// Where in a proxy lie the parts that a move reads, as this mover's own proxy tells.
struct ProxyParts {
    explicit ProxyParts(const Proxy& self) : self(self) {}

    std::size_t OffsetOf(const void* field) const {
        return std::size_t(static_cast<const char*>(field) - reinterpret_cast<const char*>(&self));
    }
    static void Fetch(const Proxy* proxy, std::size_t at, std::size_t size) {
        if (proxy) Prefetch(reinterpret_cast<const char*>(proxy) + at, size);
    }

    const Proxy& self;
    const std::size_t flagsEnd = OffsetOf(&self.partOf + 1);
    const std::size_t shapeAt = OffsetOf(&self.posed.shape);
    const std::size_t originAt = OffsetOf(&self.posed.pose.getOrigin()), originEnd = OffsetOf(&self.gridEntry + 1);
};

/// The place in `crowd` of the mover that moved last.
AppState<std::size_t> lastMoved;

/// One move of a capsule among the obstacles within its reach: up, then across, then down. Made, it has gathered them;
/// `Go` moves it.
class Slide {
public:
    Slide(const CapsuleMover& mover, const Proxy& proxy, const btVector3& offset)
        // A mover is never turned, so its basis need not be read.
        : capsule_{proxy.posed.shape, btTransform(btMatrix3x3::getIdentity(), proxy.posed.pose.getOrigin())},
          stepHeight_(mover.stepHeight),
          minFloorNormal_(std::cos(Radians(mover.slopeLimit))),
          obstacles_(*obstacleScratch) {
        GatherObstacles(proxy, offset.length());
    }

    void Go(const btVector3& offset) {
        LeaveObstacles();
        if (offset.y() > 0) Rise(offset.y());
        MoveAcross(Level(offset));
        Fall(std::max(0.0, -offset.y()) + stepped_);
    }

    /// What it met, without a visit to each collider: most movers' objects have nobody to tell.
    struct Hit {
        const Proxy* obstacle;
        Vec3 point;
        Vec3 normal;
        Vec3 moveDirection;
    };

    const btVector3& center() const { return capsule_.pose.getOrigin(); }
    std::span<const Hit> hits() const { return {hits_.data(), hitCount_}; }
    bool isGrounded() const { return isGrounded_; }

private:
    struct Block {
        Touch touch;
        const Proxy* obstacle;
    };

    void GatherObstacles(const Proxy& self, double distance) {
        const double reach = distance + CapsuleMover::kSkin;
        btDbvtVolume bounds = self.bounds;
        bounds.Expand({reach, reach + stepHeight_, reach});
        obstacles_.clear();
        // What it carries does not stand in its way; an object without children carries nothing.
        const bool carries = !self.owner.children().empty();
        PhysicsWorld::Get().index.SearchBox(
            true, false, bounds,
            [&](const Proxy& other) {
                if (other.blocksBodies && self.Meets(other) && !(carries && other.owner.IsUnder(self.owner))) {
                    obstacles_.push_back(&other);
                }
            },
            Layers::CollidingWith(self.layer));
        // Where two are met at the same distance, the first is taken: let that be the same whatever the index's layout.
        std::ranges::sort(obstacles_, {}, &Proxy::serial);
    }

    /// Scenery that has moved into the capsule pushes it out. Bodies and other movers see to that themselves.
    void LeaveObstacles() {
        for (const Proxy* obstacle : obstacles_) {
            if (obstacle->partOf || obstacle->isUpright) continue;
            if (const auto touch = FindTouch(capsule_, obstacle->posed, CapsuleMover::kSkin / 2)) {
                capsule_.pose.getOrigin() += touch->normal * (CapsuleMover::kSkin - touch->distance);
            }
        }
    }

    /// Goes as far as it can, and leaves in `move` what it could not do.
    std::optional<Block> Advance(btVector3& move) {
        if (move.length() < kMinMove) return std::nullopt;
        Sweep sweep{move.normalized(), move.length(), CapsuleMover::kSkin};
        const btDbvtVolume bounds = sweep.BoundsOf(capsule_);
        std::optional<Block> block;
        for (const Proxy* obstacle : obstacles_) {
            if (!Intersect(bounds, obstacle->bounds)) continue;
            if (const auto touch = Cast(capsule_, sweep, obstacle->posed)) {
                block = {*touch, obstacle};
                sweep.length = touch->distance;
            }
        }
        capsule_.pose.getOrigin() += sweep.direction * sweep.length;
        move -= sweep.direction * sweep.length;
        if (block) Record(*block, sweep.direction);
        return block;
    }

    void Record(const Block& block, const btVector3& direction) {
        const std::span<const Hit> met = hits();
        if (hitCount_ == kMaxHits || std::ranges::find(met, block.obstacle, &Hit::obstacle) != met.end()) return;
        hits_[hitCount_++] = {block.obstacle, FromBullet(block.touch.point), FromBullet(block.touch.normal),
                              FromBullet(direction)};
    }

    double HeightAboveFeet(const btVector3& point) const {
        return point.y() - (center().y() - capsule_.shape.halfSize.y() - capsule_.shape.radius - CapsuleMover::kSkin);
    }

    bool IsFloor(const btVector3& normal) const { return normal.y() >= minFloorNormal_; }

    /// The round foot meets the rim of a low step at the same angle as a steep slope; a look from above tells which.
    bool IsRimOfStep(const Block& block) const {
        const Touch& touch = block.touch;
        if (touch.normal.y() <= 0 || HeightAboveFeet(touch.point) + stepped_ > stepHeight_ + kMinMove) return false;
        const btVector3 above = touch.point + (kSkyward - Level(touch.normal).safeNormalize() / 2) * kTreadProbe;
        const auto tread = CastRay(above, -kSkyward, 2 * kTreadProbe, block.obstacle->posed);
        return tread && IsFloor(tread->normal);
    }

    double Rise(double height) {
        btVector3 move = kSkyward * height;
        Advance(move);
        return height - move.y();
    }

    void MoveAcross(const btVector3& wanted) {
        btVector3 move = wanted;
        for (int i = 0; i < kMaxSlides; ++i) {
            const std::optional<Block> block = Advance(move);
            if (!block) return;

            const btVector3& normal = block->touch.normal;
            if (IsFloor(normal)) {
                move.setY(-Level(move).dot(normal) / normal.y());
            } else if (IsRimOfStep(*block)) {
                stepped_ += Rise(HeightAboveFeet(block->touch.point));
            } else {
                const btVector3 wall = Level(normal).safeNormalize();
                move = Level(move) - wall * move.dot(wall);
                // In a corner the second wall would send it back the way it came.
                if (move.dot(wanted) <= 0) return;
            }
        }
    }

    void Fall(double depth) {
        stepped_ = 0;
        btVector3 move = -kSkyward * depth;
        for (int i = 0; i < kMaxSlides && move.y() < 0; ++i) {
            const std::optional<Block> block = Advance(move);
            if (!block) return;

            const btVector3& normal = block->touch.normal;
            isGrounded_ = IsFloor(normal) || IsRimOfStep(*block);
            if (isGrounded_) return;
            move -= normal * move.dot(normal);
        }
    }

    PosedShape capsule_;
    double stepHeight_;
    double minFloorNormal_;
    std::vector<const Proxy*>& obstacles_;
    double stepped_ = 0;  ///< How far it has been lifted to clear steps, and must come down again.
    std::array<Hit, kMaxHits> hits_;
    std::size_t hitCount_ = 0;
    bool isGrounded_ = false;
};

}  // namespace

KOVA_TYPE(CapsuleMover, Collider) {
    KOVA_FIELDS(stepHeight, slopeLimit);
    KOVA_PROPERTY(radius_, SetRadius);
    KOVA_PROPERTY(height_, SetHeight);
    KOVA_PROPERTY(detectsCollisions_, SetDetectsCollisions);
}

void CapsuleMover::Move(Vec3 offset) {
    if (!isLive()) return;
    PhysicsWorld::FreshIndex();
    Proxy& self = proxy();
    if (!self.isOn) return object().Move(offset);

    const bool inCrowd = crowd->size() >= std::size_t(kCrowdToFetchAhead);
    if (inCrowd) {
        FollowInOrder();
        FetchNext(self);
    }
    const btVector3 wanted = ToBullet(offset);
    Slide slide(*this, self, wanted);
    // The next mover's obstacles are fetched once its own records are on their way, rather than all in one go.
    if (inCrowd) FetchNextObstacles(self);
    slide.Go(wanted);
    isGrounded_ = slide.isGrounded();
    const btVector3 travel = slide.center() - self.posed.pose.getOrigin();
    if (travel.length() >= kMinMove) {
        ColliderIndex& index = PhysicsWorld::Get().index;
        switch (object().MoveAlone(FromBullet(travel), *this)) {
            case SceneObject::LoneMove::Refused: object().Move(FromBullet(travel)); break;
            // As the watch of its pose would have it, without a walk over the object's components.
            case SceneObject::LoneMove::Moved: index.MarkStale(self); break;
            case SceneObject::LoneMove::Unchanged: break;
        }
        index.FollowMove(self);
    }
    if (inCrowd) NoteMet(self, *obstacleScratch);
    if (slide.hits().empty() || !object().mayHearMoverHits()) return;
    // All told before any is heard, as a listener may switch off or reshape what was met.
    std::array<MoverHit, kMaxHits> hits;
    std::ranges::transform(slide.hits(), hits.begin(), [](const Slide::Hit& hit) {
        return MoverHit{hit.obstacle->collider, hit.point, hit.normal, hit.moveDirection};
    });
    for (const MoverHit& hit : std::span(hits).first(slide.hits().size()))
        object().Notify("OnMoverHit", &Component::OnMoverHit, hit);
}

// Counted first, so that the count stays true should the collider's own call fail.
void CapsuleMover::OnActivated() {
    std::vector<MoverRecord>& records = *crowd;
    record_ = std::int32_t(records.size());
    records.push_back({.mover = this, .object = &object(), .proxy = &proxy()});
    Collider::OnActivated();
}

void CapsuleMover::OnDeactivated() {
    std::vector<MoverRecord>& records = *crowd;
    const auto at = std::size_t(std::exchange(record_, -1));
    // The last takes its place, and finds its own place again in the order of moves as it moves.
    if (at + 1 < records.size()) {
        records[at] = records.back();
        records[at].mover->record_ = std::int32_t(at);
    }
    records.pop_back();
    Collider::OnDeactivated();
}

void CapsuleMover::FollowInOrder() {
    std::vector<MoverRecord>& records = *crowd;
    const std::size_t after = *lastMoved + 1;
    // One that lies before the last to move begins a new round of moves, and stays where it is.
    if (std::size_t(record_) > after) {
        std::swap(records[std::size_t(record_)], records[after]);
        records[std::size_t(record_)].mover->record_ = record_;
        record_ = std::int32_t(after);
    }
    *lastMoved = std::size_t(record_);
}

void CapsuleMover::NoteMet(const Proxy& self, std::span<const Proxy* const> obstacles) const {
    MoverRecord& record = (*crowd)[std::size_t(record_)];
    record.slot = &detail::slotGenerations[objectId().slot];
    record.entry = PhysicsWorld::Get().index.GridEntryOf(self);
    // The last in the order of making: the floor that every search finds, and that stays in the cache, comes first.
    const std::span<const Proxy* const> last = obstacles.last(std::min(obstacles.size(), MoverRecord::kMet));
    std::ranges::fill(std::ranges::copy(last, record.met.begin()).out, record.met.end(), nullptr);
}

void CapsuleMover::FetchNext(const Proxy& self) const {
    const std::vector<MoverRecord>& records = *crowd;
    const auto after = [&](std::size_t at) { return at + 1 < records.size() ? at + 1 : 0; };
    const std::size_t at = after(std::size_t(record_));
    const MoverRecord& next = records[at];
    // The entry after that one, which the next move reads to fetch in turn.
    Prefetch(&records[after(at)], sizeof(MoverRecord));
    // Its step height and slope limit, its switches, and its place in this array.
    Prefetch(next.mover, sizeof(CapsuleMover));
    // Its pose, which the move reads and writes and its proxy is placed from, and its children.
    Prefetch(next.object, SceneObject::kLoneMoveBytes);
    // Its box, its layer and switches, its shape, which the slide starts from, and its origin, which the move writes
    // with its entry in the grid beside it. What lies between is for bodies and ignored pairs, which movers lack.
    const ProxyParts parts(self);
    parts.Fetch(next.proxy, 0, parts.flagsEnd);
    parts.Fetch(next.proxy, parts.shapeAt, sizeof(Shape));
    parts.Fetch(next.proxy, parts.originAt, parts.originEnd - parts.originAt);
    Prefetch(next.entry, kLine);
    // Whether it is alive, asked by every handle to it: the game's and the index's note that it has moved.
    Prefetch(next.slot, sizeof(std::uint32_t));
}

void CapsuleMover::FetchNextObstacles(const Proxy& self) const {
    const std::vector<MoverRecord>& records = *crowd;
    const MoverRecord& next = records[std::size_t(record_) + 1 < records.size() ? std::size_t(record_) + 1 : 0];
    // What it met last time, most likely what it meets again: the slide sweeps past their boxes, shapes and origins.
    // Most are unturned, and their bases are not read.
    const ProxyParts parts(self);
    for (const Proxy* obstacle : next.met) {
        parts.Fetch(obstacle, 0, parts.flagsEnd);
        parts.Fetch(obstacle, parts.shapeAt, sizeof(Shape));
        parts.Fetch(obstacle, parts.originAt, sizeof(btVector3));
    }
}

void CapsuleMover::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleMover::SetHeight(float height) {
    height_ = height;
    Reshape();
}

void CapsuleMover::SetDetectsCollisions(bool detects) {
    detectsCollisions_ = detects;
    Reshape();
}

void CapsuleMover::BuildGeometry(physics::Geometry& geometry, Vec3 scale) const {
    geometry.MakeCapsule(radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), height_ * std::abs(scale.y));
    geometry.isUpright = true;
}

}  // namespace kova
