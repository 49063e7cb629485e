#pragma once

#include "game/gadgets/weapons/RangedWeapon.h"

namespace kova {

class Projectile;

/// Throws a wave from one of several points, or from all of them.
class SlashWave : public RangedWeapon {
public:
    static void Describe(TypeBuilder<SlashWave>& type);

    Ref<Projectile> slashWaveTemplate;
    float waveSpeedMultiplier = 1;
    float waveLifeMultiplier = 1;
    std::vector<Ref<SceneObject>> firingPoints;
    Ref<SceneObject> fireEffectTemplate;
    bool randomizeFiringPosition = false;
    Vec3 randomFiringPositionOffset;
    int selectedFiringPoint = 0;
    bool fireAllDirection = false;
    bool fireOnActivation = false;

    using RangedWeapon::Fire;
    void FireAt(Vec3 position) override;
    void Fire(Vec3 direction) override;
    virtual void FireAll();  ///< Leaves the last point selected.

    void OnCreate() override;
    void OnActivated() override;
    void Tick() override;

private:
    const SceneObject& selectedPoint() const { return *firingPoints.at(selectedFiringPoint); }
    void FireByItself();
};

}  // namespace kova
