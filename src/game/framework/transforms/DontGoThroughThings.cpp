/*
 * Casts a line along any move longer than the object's smallest half extent and pulls the object
 * back to the hit.
 */
#include "game/framework/transforms/DontGoThroughThings.h"

#include "engine/physics/Physics.h"

namespace kova {

KOVA_TYPE(DontGoThroughThings, Component) { KOVA_FIELDS(layerMask, skinWidth); }

void DontGoThroughThings::OnFirstFrame() {
    myCollider_ = Get<Collider>();
    previousPosition_ = position();

    const Vec3 extents = myCollider_->bounds().extents();
    minimumExtent_ = std::min({extents.x, extents.y, extents.z});
    // An extent of 0.5 and a skinWidth of 0.1 give 0.45, so the centre stops 0.45 short of the
    // hit.
    partialExtent_ = minimumExtent_ * (1 - skinWidth);
}

void DontGoThroughThings::Tick() {
    const Vec3 movement = position() - previousPosition_;
    if (Length(movement) > minimumExtent_) {
        if (const auto hit = Physics::CastLine(previousPosition_, position(), layerMask, Triggers::Ignore)) {
            if (hit->collider == myCollider_) return;
            object().SetPosition(hit->point - Normalized(movement) * partialExtent_);
        }
    }
    // Read again after a correction, so that the next cast starts in front of the collider.
    previousPosition_ = position();
}

}  // namespace kova
