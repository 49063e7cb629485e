#pragma once

#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

/// A shot for bullet curtains: its speed ramps to a target, and content can react to its start and to that moment.
class DanmakuProjectile : public Projectile {
public:
    static void Describe(TypeBuilder<DanmakuProjectile>& type);

    bool variableVelocity = false;
    float defaultVelocity = 0;
    float deltaVelocity = 0;  ///< Signed, a second.
    float targetVelocity = 0;
    bool targetVelocityReached = false;
    ReactionList<> startEvent;
    float startEventDelay = 0;
    ReactionList<> targetVelocityReachedEvent;
    float targetVelocityReachedEventDelay = 0;
    int targetVelocityReachedEventInvokeCount = 1;  ///< How many more times in this flight.

    void InvokeStartEvent() { startEvent(); }
    void InvokeTargetVelocityReachedEvent() { targetVelocityReachedEvent(); }

    void OnDeactivated() override;
    void Tick() override;

private:
    void SetUpFlight();
    void RampSpeed();

    bool isSetUp_ = false;
    bool isSpeedingUp_ = false;
    float floatVelocity_ = 0;
    int invokeCountAtStart_ = 0;
};

}  // namespace kova
