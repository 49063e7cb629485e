/*
 * Wave records are registered for the type system, and a wave is given its spawn places and
 * facings for one platform. Values marked as fixed stay as they are and the rest are filled in,
 * position before rotation, because the facing is worked out from the position.
 */
#include "game/enemies/spawning/ArenaWaveRecords.h"

#include "engine/core/Random.h"
#include "game/modes/arena/ArenaEnemyManager.h"
#include "game/modes/arena/ArenaPlatforms.h"

namespace kova {

namespace {

constexpr float kFullTurn = 6.2831855f;

}  // namespace

KOVA_ENUM(EnemyWaveAppearanceType, Delay, Sequential);
KOVA_ENUM(EnemySpawnMethod, Default, Dropdown);

KOVA_TYPE(EnemySpawnInfo) {
    KOVA_FIELDS(enemyId, delay, method, hasFixedPosition, fixedPosition, hasFixedRotation, fixedAngles);
}
KOVA_TYPE(EnemyWaveInfo) { KOVA_FIELDS(delay, spawnInfoList); }
KOVA_TYPE(EnemyWaveSet) { KOVA_FIELDS(appearanceType, waveInfoList); }

void EnemyWaveInfo::SetSpawnInfoPositionRotation(const ArenaPlatform& platform) {
    const Ref<ArenaEnemyManager> enemyManager = ArenaEnemyManager::instance();
    for (EnemySpawnInfo& spawnInfo : spawnInfoList) {
        if (!spawnInfo.hasFixedPosition) {
            // Radius and angle are drawn separately, so places crowd towards the inner radius. A
            // radius of 4 at angle 0 gives x = 4 and z = 0.
            const float radius = Random::Range(platform.enemySpawnRadiusMin, platform.enemySpanwRadiusMax);
            const float angle = Random::Range(0.0f, kFullTurn);
            Vec3 position{radius * std::cos(angle), platform.surfacePositionY(), radius * std::sin(angle)};
            // Without a manager the enemy simply gets no offset of its own.
            if (enemyManager) position += enemyManager->GetEnemySpawnPositionOffset(spawnInfo.enemyId);
            spawnInfo.SetSpawnPosition(position);
        }
        if (!spawnInfo.hasFixedRotation) {
            // From where the enemy will really stand, fixed or drawn, so that a fixed one faces the platform too.
            Vec3 toPlatform = platform.object().position() - spawnInfo.spawnPosition();
            // Flattened so that the enemy turns but does not tilt when the platform's origin lies
            // higher or lower.
            toPlatform.y = 0;
            spawnInfo.SetSpawnAngles(EulerAngles(LookRotation(toPlatform)));
        }
    }
}

}  // namespace kova
