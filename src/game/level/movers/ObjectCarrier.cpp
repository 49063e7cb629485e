/*
 * Carries loads by putting a ticket component on each one and moving the ticket holders by the
 * carrier's own displacement. Platform triggers admit and release colliders; a ticket counts its
 * entries and is removed when they are used up. The crate variant puts a waiting stage in front,
 * so a crate moving on another belt gets its ticket here only after it has stopped moving there.
 */
#include "game/level/movers/ObjectCarrier.h"

#include "engine/physics/Collider.h"
#include "game/entities/Entity.h"
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

KOVA_TYPE(ObjectCarrier, Component) { KOVA_FIELDS(passengerLayers, platformTriggers); }

void ObjectCarrier::OnFirstFrame() {
    MarkPosition();
    for (const Ref<CollisionMessageRelay>& trigger : platformTriggers) {
        trigger->TriggerEnterEvent.Subscribe(this, &ObjectCarrier::OnPlatformTriggerEnter);
        trigger->TriggerExitEvent.Subscribe(this, &ObjectCarrier::OnPlatformTriggerExit);
    }
}

void ObjectCarrier::OnDeactivated() {
    // The list is emptied before the loop, because `RemovePassenger` erases from it and would
    // otherwise upset the iteration.
    for (const auto& passenger : std::exchange(passengers, {})) RemovePassenger(passenger);
}

void ObjectCarrier::OnPlatformTriggerEnter(CollisionMessageRelay& /*sender*/, Collider& other) {
    if (IsLoad(other, passengerLayers, object())) Admit(other);
}

bool ObjectCarrier::IsLoad(const Collider& other, LayerMask layers, const SceneObject& carrier) {
    const SceneObject& load = other.object();
    return !other.isTrigger() && &load != &carrier && layers.Contains(load.layer()) && load.Get<Entity>();
}

void ObjectCarrier::Admit(Collider& other) {
    // Counts entries, not objects: a load with two colliders in a trigger reaches 2 and stays
    // aboard until both have left.
    if (const auto passenger = AddPassenger(other.object())) ++passenger->carrierTriggerEnterCount;
}

void ObjectCarrier::Release(Collider& other) {
    if (!passengerLayers.Contains(other.object().layer())) return;

    const auto passenger = FindTicket(other.object());
    if (passenger && --passenger->carrierTriggerEnterCount <= 0) RemovePassenger(passenger);
}

Ref<ObjectCarrierPassenger> ObjectCarrier::FindTicket(const SceneObject& holder) const {
    // A load can hold tickets from several carriers at once, so the match is on the carrier.
    for (const auto& ticket : holder.GetAll<ObjectCarrierPassenger>()) {
        if (ticket->carrier == this) return ticket;
    }
    return nullptr;
}

Ref<ObjectCarrierPassenger> ObjectCarrier::AddPassenger(SceneObject& passengerTransform) {
    Ref<ObjectCarrierPassenger> passenger = FindTicket(passengerTransform);
    // `RemovePassenger` disables the ticket it destroys, so a disabled one still found on the load
    // is not taken up again.
    if (passenger && !passenger->isEnabled()) return nullptr;

    if (!passenger) passenger = CreatePassenger(passengerTransform);
    passenger->Initialize(this);
    // A second entry finds the same ticket; listed twice, the load would be moved twice for each
    // step.
    if (std::ranges::count(passengers, passenger) == 0) passengers.push_back(passenger);
    return passenger;
}

Ref<ObjectCarrierPassenger> ObjectCarrier::CreatePassenger(SceneObject& passengerTransform) {
    return passengerTransform.Add<ObjectCarrierPassenger>();
}

void ObjectCarrier::RemovePassenger(Ref<ObjectCarrierPassenger> passenger) {
    if (!passenger) return;

    std::erase(passengers, passenger);
    passenger->DestroyComponent();
    passenger->SetEnabled(false);
}

// A load destroyed while aboard leaves an empty reference behind, which must go before the loops
// below use it.
void ObjectCarrier::DropDeadPassengers() { std::erase_if(passengers, std::logical_not()); }

void ObjectCarrier::MovePassengers(Vec3 positionDelta) {
    if (positionDelta == kZero) return;

    DropDeadPassengers();
    for (const auto& passenger : passengers) passenger->Move(positionDelta);
}

void ObjectCarrier::TurnPassengers(Vec3 axis, float degrees) {
    DropDeadPassengers();
    for (const auto& passenger : passengers) passenger->object().TurnAround(position(), axis, degrees);
}

void ObjectCarrier::UpdatePositionDelta() {
    // A carrier gone from x = 2 to x = 2.5 moves its passengers by 0.5. Marking afterwards makes a
    // repeated call in the same frame a no-op.
    MovePassengers(position() - previousPosition_);
    MarkPosition();
}

KOVA_PLAIN_TYPE(ObjectCarrierPassenger, Component);

void ObjectCarrierPassenger::RemoveFromCarrier() {
    if (carrier && isEnabled()) carrier->RemovePassenger(this);
}

KOVA_PLAIN_TYPE(CrateOnBeltCheck, Component);
KOVA_PLAIN_TYPE(ObjectCarrierCratePassenger, ObjectCarrierPassenger);
KOVA_PLAIN_TYPE(ObjectCarrierCrate, ObjectCarrier);

void ObjectCarrierCrate::OnDeactivated() {
    // With the counts gone, a routine still waiting finds its crate no longer here and hands out
    // no ticket.
    waitingCrates_.clear();
    ObjectCarrier::OnDeactivated();
}

void ObjectCarrierCrate::Admit(Collider& other) {
    const Ref<CrateOnBeltCheck> crate = other.Get<CrateOnBeltCheck>();
    // Loads that are not crates, and further colliders of a crate already moving on this belt,
    // board at once.
    if (!crate || (crate->IsMoving() && crate->belt == object())) return ObjectCarrier::Admit(other);
    // The first entry starts the routine; later ones just raise the count it will hand over.
    if (++waitingCrates_[crate] == 1) Start(AddToBelt(crate));
}

Routine ObjectCarrierCrate::AddToBelt(Ref<CrateOnBeltCheck> crate) {
    // The lookup may insert a zero entry for a crate that has been dropped; the erase at the end
    // of the routine clears it again.
    const auto isHere = [&] { return crate && crate->isLive() && waitingCrates_[crate] > 0; };
    co_await While([&] { return isHere() && crate->IsMoving(); });

    // Checked again after the wait, which also ends when the crate is destroyed or leaves.
    const auto passenger = isHere() ? AddPassenger(crate->object()) : nullptr;
    if (passenger) {
        // Hands over the entries gathered while waiting, so later exits balance: a crate that
        // waited with two colliders inside needs two exits to leave.
        passenger->carrierTriggerEnterCount += waitingCrates_[crate];
        crate->crateOnMovingBelt = true;
        crate->belt = object();
    }
    waitingCrates_.erase(crate);
}

void ObjectCarrierCrate::Release(Collider& other) {
    const auto waiting = waitingCrates_.find(other.Get<CrateOnBeltCheck>());
    if (waiting == waitingCrates_.end()) return ObjectCarrier::Release(other);
    // No ticket exists yet, so the exit only lowers the waiting count; at 0 the routine gives up.
    --waiting->second;
}

Ref<ObjectCarrierPassenger> ObjectCarrierCrate::CreatePassenger(SceneObject& passengerTransform) {
    return passengerTransform.Add<ObjectCarrierCratePassenger>();
}

void ObjectCarrierCrate::RemovePassenger(Ref<ObjectCarrierPassenger> passenger) {
    const Ref<CrateOnBeltCheck> crate = passenger ? passenger->Get<CrateOnBeltCheck>() : nullptr;
    // Another belt may have claimed the crate since, and its moving flag must then stay set.
    if (crate && crate->belt == object()) crate->crateOnMovingBelt = false;
    ObjectCarrier::RemovePassenger(passenger);
}

}  // namespace kova
