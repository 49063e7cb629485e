#pragma once

#include "engine/core/Reflection.h"
#include "game/data/Ids.h"

namespace kova {

class ArenaPlatform;

/// How the waves of a set follow each other.
enum class EnemyWaveAppearanceType {
    Delay,       ///< All start together, each after its own delay.
    Sequential,  ///< Each starts once the one before has finished.
};

enum class EnemySpawnMethod {
    Default,   ///< Appears where it stands.
    Dropdown,  ///< Falls in from above.
};

/// One enemy of an arena wave, and where it comes in.
struct EnemySpawnInfo {
    static void Describe(TypeBuilder<EnemySpawnInfo>& type);

    EnemyId enemyId = EnemyId::Undefined;
    float delay = 0;  ///< Game seconds after its wave starts.
    EnemySpawnMethod method = EnemySpawnMethod::Default;
    bool hasFixedPosition = false;
    Vec3 fixedPosition;
    bool hasFixedRotation = false;
    Vec3 fixedAngles;  ///< Degrees.

    Vec3 spawnPosition() const { return hasFixedPosition ? fixedPosition : spawnPosition_; }
    void SetSpawnPosition(Vec3 position) { spawnPosition_ = position; }
    Vec3 spawnAngles() const { return hasFixedRotation ? fixedAngles : spawnAngles_; }
    void SetSpawnAngles(Vec3 angles) { spawnAngles_ = angles; }

private:
    Vec3 spawnPosition_;
    Vec3 spawnAngles_;
};

struct EnemyWaveInfo {
    static void Describe(TypeBuilder<EnemyWaveInfo>& type);

    float delay = 0;  ///< Game seconds; only a `Delay` set waits for it.
    std::vector<EnemySpawnInfo> spawnInfoList;

    /// Draws a fresh place on the platform's ring for each enemy without a fixed one, and turns each without fixed
    /// angles to face the platform.
    void SetSpawnInfoPositionRotation(const ArenaPlatform& platform);
};

/// One of the candidates of an arena round.
struct EnemyWaveSet {
    static void Describe(TypeBuilder<EnemyWaveSet>& type);

    EnemyWaveAppearanceType appearanceType = EnemyWaveAppearanceType::Delay;
    std::vector<EnemyWaveInfo> waveInfoList;
};

}  // namespace kova
