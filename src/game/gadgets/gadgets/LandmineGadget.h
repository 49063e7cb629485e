#pragma once

#include "game/data/LevelStats.h"
#include "game/entities/Entity.h"
#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

class ExplosionObject;

/// Explodes when its fuse runs out, or sooner if something destroys it.
class Landmine : public Entity {
public:
    static void Describe(TypeBuilder<Landmine>& type);

    Ref<Entity> ownerEntity;
    Ref<ExplosionObject> explosionObjectTemplate;
    float explosionDelay = 3;

    void StartExplosionCountdown();  ///< Lights the fuse unless it is burning.

    void OnActivated() override { explosionCountdown_ = explosionDelay; }
    void OnDeactivated() override;
    void Tick() override;
    void OnKilled(Ref<Entity> attacker) override;

private:
    float explosionCountdown_ = 0;
};

struct LandmineGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<LandmineGadgetLevelStats>& type);

    Ref<Landmine> landmineTemplate;
    float energyCost = 5;
};

/// Leaves a mine at the character's feet.
class LandmineGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<LandmineGadget>& type);

    Ref<SceneObject> landmineSpawnPoint;
    std::vector<LandmineGadgetLevelStats> statsList;

    void OnActionButtonDown() override;
    void Cancel() override {}

    void SpawnLandmine(Vec3 position);  ///< Pays for it too.
    bool CanPlaceAt(Vec3 position) const;
};

}  // namespace kova
