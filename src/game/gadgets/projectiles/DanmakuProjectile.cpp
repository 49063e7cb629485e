/*
 * Flies a shot whose speed can change on the way. The first tick of a flight sets it up, and each
 * tick then ages the shot, ramps its speed and moves it, in place of the base class's tick.
 * Deactivation undoes the set-up, so a reused shot starts over.
 */
#include "game/gadgets/projectiles/DanmakuProjectile.h"

namespace kova {

KOVA_TYPE(DanmakuProjectile, Projectile) {
    KOVA_FIELDS(variableVelocity, defaultVelocity, deltaVelocity, targetVelocity, targetVelocityReached, startEvent,
                startEventDelay, targetVelocityReachedEvent, targetVelocityReachedEventDelay,
                targetVelocityReachedEventInvokeCount);
    KOVA_METHODS(InvokeStartEvent, InvokeTargetVelocityReachedEvent);
}

void DanmakuProjectile::Tick() {
    // Not on activation: the shooter has yet to point it then.
    if (!isSetUp_) SetUpFlight();
    // `Age` is asked first, so a shot with `autoMove` off still grows old and dies.
    if (!Age() || !autoMove) return;

    if (variableVelocity && !targetVelocityReached) RampSpeed();
    object().Move(velocity() * deltaTime());
}

void DanmakuProjectile::SetUpFlight() {
    isSetUp_ = true;
    invokeCountAtStart_ = targetVelocityReachedEventInvokeCount;
    floatVelocity_ = defaultVelocity;
    isSpeedingUp_ = defaultVelocity < targetVelocity;
    SetVelocity(forward() * defaultVelocity);
    if (!startEvent.isEmpty()) CallLater(startEventDelay, [this] { InvokeStartEvent(); });
}

void DanmakuProjectile::RampSpeed() {
    floatVelocity_ += deltaVelocity * deltaTime();
    // Slowing from 10 to 4 at -12 a second, a frame of 0.1 s gives 8.8; the first value below 4 is
    // set back to 4 and ends the ramp.
    if (isSpeedingUp_ ? floatVelocity_ > targetVelocity : floatVelocity_ < targetVelocity) {
        targetVelocityReached = true;
        floatVelocity_ = targetVelocity;
        if (!targetVelocityReachedEvent.isEmpty() && targetVelocityReachedEventInvokeCount > 0) {
            // Counted when the call is scheduled, not when it runs.
            --targetVelocityReachedEventInvokeCount;
            CallLater(targetVelocityReachedEventDelay, [this] { InvokeTargetVelocityReachedEvent(); });
        }
    }
    SetVelocity(forward() * floatVelocity_);
}

void DanmakuProjectile::OnDeactivated() {
    Projectile::OnDeactivated();
    // A shot that never ticked has saved no invoke count, so restoring one here would overwrite
    // the designed value.
    if (!std::exchange(isSetUp_, false)) return;
    CancelCalls();
    targetVelocityReached = false;
    targetVelocityReachedEventInvokeCount = invokeCountAtStart_;
}

}  // namespace kova
