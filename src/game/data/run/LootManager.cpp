/*
 * Breaks an amount into currency pieces and throws each one outwards from the given spot; the
 * sorted list is filled on the first frame, and a call before then spawns nothing.
 */
#include "game/data/run/LootManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/level/pickups/Cron.h"

namespace kova {

KOVA_TYPE(LootManager, Component) {
    KOVA_FIELDS(cronTemplates, spawnForceMin, spawnForceMax, spawnAngleRange, spawnRadius);
}

void LootManager::OnFirstFrame() {
    orderedCronTemplates_ = cronTemplates;
    std::ranges::stable_sort(orderedCronTemplates_, {}, &Cron::value);
}

void LootManager::SpawnCron(Vec3 origin, int value) {
    for (auto piece = orderedCronTemplates_.rbegin(); piece != orderedCronTemplates_.rend(); ++piece) {
        const int worth = (*piece)->value;
        // With pieces of 25, 5 and 1, a value of 37 yields 25, 5, 5, 1 and 1. A piece worth 0 is
        // skipped, as it would never bring the value down.
        for (; worth > 0 && worth <= value; value -= worth) Throw(*piece, origin);
    }
}

void LootManager::Throw(const Ref<Cron>& piece, Vec3 origin) const {
    const float tiltX = Random::Range(-spawnAngleRange, spawnAngleRange);
    const float tiltZ = Random::Range(-spawnAngleRange, spawnAngleRange);
    const Vec3 offset = Euler(tiltX, 0, tiltZ) * kUp * spawnRadius;
    const float strength = Random::Range(spawnForceMin, spawnForceMax);
    Pool::Spawn(piece, origin + offset)->AddForce(Normalized(offset) * strength);
}

}  // namespace kova
