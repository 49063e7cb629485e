/*
 * Draws one quad, either flat in its object's plane or turned to the camera, and sizes its bounds
 * by the same pulsing radius.
 */
#include "engine/render/effects/Halo.h"

#include "engine/render/DrawList.h"

namespace kova {

KOVA_TYPE(Halo, Renderer) { KOVA_FIELDS(radius, color, offset, motif, liesFlat, pulse, additive); }

float Halo::worldRadius() const {
    // The sine has a period of 2π/5, about 1.26 seconds. A `pulse` of 0.2 moves the radius between
    // 0.8 and 1.2 times its set value.
    const float swell = 1 + pulse * float(std::sin(Time::now() * 5));
    return radius * swell * std::abs(object().worldScale().x);
}

Bounds Halo::bounds() const { return {object().PointToWorld(offset), Vec3(2 * worldRadius())}; }

void Halo::Draw(DrawList& list) const {
    const MotifBrush brush(shownMaterial(), motif);
    const Viewpoint& eye = list.viewpoint();
    const Vec3 centre = object().PointToWorld(offset);
    const float reach = worldRadius();
    if (liesFlat) return brush.Stamp(list, centre, object().right() * reach, forward() * reach, color, additive);

    // Nearer than its source, or that would cut a hole in it.
    const Vec3 lifted = MoveTowards(centre, eye.position, reach * 0.6f);
    brush.Stamp(list, lifted, eye.right * reach, eye.up * reach, color, additive);
}

}  // namespace kova
