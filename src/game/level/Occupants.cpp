/*
 * Holds who is inside a zone as a flat list with one entry per entity, however many of its
 * colliders come in. Entries leave through a reported exit or through the sweep.
 */
#include "game/level/Occupants.h"

#include "engine/physics/Collider.h"
#include "game/entities/Entity.h"

namespace kova {

void Occupants::Add(Entity& entity, Collider& collider) {
    if (std::ranges::count(occupants_, Ref(entity), &Occupant::entity) == 0) occupants_.push_back({entity, collider});
}

void Occupants::Remove(const Entity& entity) {
    std::erase_if(occupants_, [&](const Occupant& occupant) { return occupant.entity == entity; });
}

void Occupants::DropVanished() {
    std::erase_if(occupants_, [](const Occupant& occupant) {
        // The null tests come first, because `isLive` is called through the reference.
        return !occupant.entity || !occupant.collider || !occupant.collider->isLive();
    });
}

}  // namespace kova
