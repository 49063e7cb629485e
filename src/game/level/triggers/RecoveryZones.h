#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Image;
class ParticleSystem;
class PlayerEntity;

/// Heals and recharges the heroes who stand in it.
class RecoveryZone : public Component {
public:
    static void Describe(TypeBuilder<RecoveryZone>& type);

    float hpRecoverRate = 1;  ///< A second, as is the next.
    float energyRecoverRate = 1;
    Ref<ParticleSystem> recoveryEffect;
    /// Optional. Shown while it heals a hurt hero, filling as the next hit point builds up.
    Ref<Image> recoveryMeter;
    /// Optional. Shown while anyone stands in it, hurt or whole: seen from above, a hero a step short of the pad has
    /// his body drawn over it, and only this tells him that he is not on it yet.
    Ref<SceneObject> occupiedMarker;

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    void ShowRecovery(bool isHealing, float fraction);
    void ShowOccupied(bool occupied);

    /// Who is inside, with the fraction of a hit point that each has built up.
    std::map<Ref<PlayerEntity>, float> playerHPRecoveryAmountLookup_;
};

/// Speeds up a hero's own energy refill while inside.
class EnergyRecovery : public Component {
public:
    static void Describe(TypeBuilder<EnergyRecovery>& type);

    float multiplier = 4;

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    std::map<Ref<PlayerEntity>, float> oriRefillRates_;
};

}  // namespace kova
