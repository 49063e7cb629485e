#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class Cron;

/// Scatters the currency that enemies and containers drop.
class LootManager : public Singleton<LootManager> {
public:
    static void Describe(TypeBuilder<LootManager>& type);

    std::vector<Ref<Cron>> cronTemplates;
    float spawnForceMin = 10;
    float spawnForceMax = 30;
    float spawnAngleRange = 30;  ///< Degrees from straight up, about each level axis.
    float spawnRadius = 0.5f;

    /// Pays `value` in the largest pieces that fit; a remainder smaller than any piece is lost.
    void SpawnCron(Vec3 origin, int value);

    void OnFirstFrame() override;

private:
    void Throw(const Ref<Cron>& piece, Vec3 origin) const;

    std::vector<Ref<Cron>> orderedCronTemplates_;  ///< By ascending value.
};

}  // namespace kova
