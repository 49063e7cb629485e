/*
 * Stores itself in `lastCheckpoint` of each player entity whose collider enters, so the one
 * entered last counts.
 */
#include "game/level/triggers/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(Checkpoint, Component) { KOVA_FIELDS(spawnPoint); }

void Checkpoint::OnZoneEnter(Collider& other) {
    if (const Ref<PlayerEntity> player = other.Get<PlayerEntity>()) player->lastCheckpoint = this;
}

}  // namespace kova
