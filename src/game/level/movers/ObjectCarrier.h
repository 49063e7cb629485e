#pragma once

#include "engine/scene/Component.h"

namespace kova {

class CollisionMessageRelay;
class ObjectCarrierPassenger;

/// A surface that takes along the entities standing in its triggers, by moving them as it moves.
class ObjectCarrier : public Component {
public:
    static void Describe(TypeBuilder<ObjectCarrier>& type);

    LayerMask passengerLayers = LayerMask::All();
    std::vector<Ref<CollisionMessageRelay>> platformTriggers;

    std::vector<Ref<ObjectCarrierPassenger>> passengers;

    /// Whether a collider is the solid body of an entity on one of `layers`, other than the carrier itself.
    static bool IsLoad(const Collider& other, LayerMask layers, const SceneObject& carrier);

    /// None when the object was let go in this same frame.
    Ref<ObjectCarrierPassenger> AddPassenger(SceneObject& passengerTransform);
    virtual void RemovePassenger(Ref<ObjectCarrierPassenger> passenger);
    virtual void MovePassengers(Vec3 positionDelta);

protected:
    void OnDeactivated() override;
    void OnFirstFrame() override;

    virtual void Admit(Collider& other);
    virtual void Release(Collider& other);
    virtual Ref<ObjectCarrierPassenger> CreatePassenger(SceneObject& passengerTransform);

    void TurnPassengers(Vec3 axis, float degrees);  ///< About its own position.
    /// Moves them as far as it has come itself since the last measurement.
    void UpdatePositionDelta();
    void MarkPosition() { previousPosition_ = position(); }

private:
    void OnPlatformTriggerEnter(CollisionMessageRelay& sender, Collider& other);
    void OnPlatformTriggerExit(CollisionMessageRelay& /*sender*/, Collider& other) { Release(other); }
    Ref<ObjectCarrierPassenger> FindTicket(const SceneObject& holder) const;
    void DropDeadPassengers();

    Vec3 previousPosition_;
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

/// Marks a crate that rides only one belt at a time.
class CrateOnBeltCheck : public Component {
public:
    bool crateOnMovingBelt = false;
    Ref<SceneObject> belt;

    bool IsMoving() const { return crateOnMovingBelt; }

protected:
    void OnActivated() override { crateOnMovingBelt = false; }
};

/// A carrier that takes a marked crate only once the carrier before it has let go.
class ObjectCarrierCrate : public ObjectCarrier {
public:
    void RemovePassenger(Ref<ObjectCarrierPassenger> passenger) override;

protected:
    void OnDeactivated() override;
    void Admit(Collider& other) override;
    void Release(Collider& other) override;
    Ref<ObjectCarrierPassenger> CreatePassenger(SceneObject& passengerTransform) override;

private:
    Routine AddToBelt(Ref<CrateOnBeltCheck> crate);

    std::map<Ref<CrateOnBeltCheck>, int> waitingCrates_;  ///< With the number of its triggers that each is in.
};

class ObjectCarrierCratePassenger : public ObjectCarrierPassenger {};

}  // namespace kova
