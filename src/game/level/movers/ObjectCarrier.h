#pragma once

#include "engine/scene/Component.h"

namespace kova {

class CollisionMessageRelay;
class ObjectCarrierPassenger;

/// A surface that takes along whatever stands in its triggers.
class ObjectCarrier : public Component {
public:
    static void Describe(TypeBuilder<ObjectCarrier>& type);

    LayerMask passengerLayers = LayerMask::All();
    std::vector<Ref<CollisionMessageRelay>> platformTriggers;
    std::vector<Ref<ObjectCarrierPassenger>> passengers;

    /// None when the object was let go in this same frame.
    Ref<ObjectCarrierPassenger> AddPassenger(SceneObject& passengerTransform);
    void RemovePassenger(Ref<ObjectCarrierPassenger> passenger);
    virtual void MovePassengers(Vec3 positionDelta);

protected:
    void OnDeactivated() override;
    void OnFirstFrame() override;
};

/// The ticket that a carrier puts on what it carries; something on two carriers holds two.
class ObjectCarrierPassenger : public Component {
public:
    Ref<ObjectCarrier> carrier;
    int carrierTriggerEnterCount = 0;  ///< How many of the carrier's triggers it is in.

    void Initialize(Ref<ObjectCarrier> newCarrier) { carrier = newCarrier; }
    virtual void Move(Vec3 positionDelta) { object().Move(positionDelta); }
    void RemoveFromCarrier();

protected:
    void OnDeactivated() override { RemoveFromCarrier(); }
};

}  // namespace kova
