/*
 * Places pooled mines at a spawn point in exchange for energy, and runs the fuse of each. A fuse
 * that runs out kills the mine, and OnKilled spawns the explosion, so a mine destroyed early
 * explodes the same way. Deactivation clears the fuse and resets the stats for the next use.
 */
#include "game/gadgets/gadgets/LandmineGadget.h"

#include "engine/scene/Pool.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

KOVA_TYPE(Landmine, Entity) {
    KOVA_FIELDS(ownerEntity, explosionObjectTemplate, explosionDelay);
    KOVA_METHODS(StartExplosionCountdown);
}

void Landmine::StartExplosionCountdown() {
    // Zero or less means unlit. A fuse with 1.2 seconds left stays at 1.2 and does not go back to
    // the full delay.
    if (explosionCountdown_ <= 0) explosionCountdown_ = explosionDelay;
}

void Landmine::Tick() {
    if (explosionCountdown_ <= 0) return;
    explosionCountdown_ -= Time::delta();
    if (explosionCountdown_ <= 0) Kill();
}

void Landmine::OnKilled(Ref<Entity> attacker) {
    Entity::OnKilled(attacker);
    Pool::Spawn(explosionObjectTemplate, position())->ownerEntity = ownerEntity;
}

void Landmine::OnDeactivated() {
    Entity::OnDeactivated();
    explosionCountdown_ = 0;
    ResetStats();
}

KOVA_TYPE(LandmineGadgetLevelStats) { KOVA_FIELDS(landmineTemplate, energyCost); }

KOVA_TYPE(LandmineGadget, PlayerGadget) { KOVA_FIELDS(landmineSpawnPoint, statsList); }

void LandmineGadget::OnActionButtonDown() {
    const Vec3 spot = landmineSpawnPoint->position();
    // Energy is checked first, so a shortage is shown even to an owner in mid-air.
    if (CheckEnergy(LevelStatsUtility::GetCurrentStats(statsList, level).energyCost) && CanPlaceAt(spot))
        SpawnLandmine(spot);
}

bool LandmineGadget::CanPlaceAt(Vec3 /*position*/) const { return playerCharacterController->isGrounded(); }

void LandmineGadget::SpawnLandmine(Vec3 position) {
    const LandmineGadgetLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, level);
    Pool::Spawn(stats.landmineTemplate, position, kIdentity)->ownerEntity = ownerEntity;
    SpendEnergy(stats.energyCost);
}

}  // namespace kova
