/*
 * Grows a marker from nothing to its set scale, returns the whole object to the pool when that
 * tween completes, and meanwhile keeps the marker fitted to the ground below.
 */
#include "game/gadgets/gadgets/aiming/AimTargetIndicatorController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"

namespace kova {

KOVA_TYPE(AimTargetIndicatorController, Component) {
    KOVA_FIELDS(indicator, layerMask, raycastDistance, hoverHeight, indicatorScale, scaleTweenCurve,
                scaleTweenDuration);
}

void AimTargetIndicatorController::OnActivated() {
    // A tween left over from an earlier use would compete with the new one for the scale.
    Tween::KillAll(indicator);
    Tween::Scale(indicator, Vec3(indicatorScale), scaleTweenDuration)
        .From(kZero)
        .Eased(scaleTweenCurve)
        .OnComplete(this, [this] { Pool::Recycle(object()); });
}

void AimTargetIndicatorController::Tick() {
    const auto ground = Physics::CastRay(position(), kDown, raycastDistance, layerMask, Triggers::Ignore);
    // Without a hit the marker keeps its last height.
    if (ground) indicator->SetPosition(WithY(indicator->position(), ground->point.y + hoverHeight));
}

}  // namespace kova
