/*
 * Each draw casts a ray down from the object, takes the first hit that is no character, and stamps
 * one quad there, tilted to the ground's normal. If nothing is hit, nothing is drawn. The drop to
 * that point sets both the size and the opacity.
 */
#include "engine/render/effects/BlobShadow.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/Motif.h"

namespace kova {
namespace {

/// The search starts this far up, since feet may be a little inside the ground.
constexpr float kHeadroom = 0.3f;
constexpr float kLift = 0.025f;

}  // namespace

KOVA_TYPE(BlobShadow, Renderer) { KOVA_FIELDS(radius, color, reach, groundLayers); }

float BlobShadow::worldRadius() const { return radius * std::abs(object().worldScale().x); }

Bounds BlobShadow::bounds() const {
    return {position() + kDown * reach / 2.f, {2 * worldRadius(), reach + 2 * kHeadroom, 2 * worldRadius()}};
}

std::optional<Ray> BlobShadow::FindGround() const {
    if (reach <= 0) return Ray{position(), kUp};
    const Vec3 start = position() + kUp * kHeadroom;
    for (const RayHit& hit : Physics::CastRayThrough(start, kDown, reach + kHeadroom, groundLayers, Triggers::Ignore)) {
        // Without this the ray, which starts above the feet, could stop at the object's own
        // collider or at another character.
        const bool isCharacter = object().IsUnder(hit.collider->object()) || hit.collider->Get<CapsuleMover>();
        if (!isCharacter) return Ray{hit.point, hit.normal};
    }
    return std::nullopt;
}

void BlobShadow::Draw(DrawList& list) const {
    const std::optional<Ray> ground = FindGround();
    if (!ground) return;

    // With `reach` 8 and ground 4 below, `height` is 0.5, which leaves three quarters of the
    // radius and half the alpha. At full reach the alpha is 0.
    const float height = InverseLerp(0, reach, position().y - ground->origin.y);
    const float size = worldRadius() * (1 - height / 2);
    const Quat slope = RotationBetween(kUp, ground->direction);
    list.BeginGroup(ground->origin, sortingOrder - 1);
    MotifBrush(shownMaterial(), Motif::Shadow)
        .Stamp(list, ground->At(kLift), slope * kRight * size, slope * kForward * size,
               color.WithAlpha(color.a * (1 - height)), 0);
}

}  // namespace kova
