#pragma once

#include "engine/scene/Component.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

/// A battery that lightning charges, and that runs down by itself.
class ElectricPowerSource : public Component, public IExplosible {
public:
    static void Describe(TypeBuilder<ElectricPowerSource>& type);

    float power = 0;                    ///< 0..1
    float powerConsumptionRate = 0.1f;  ///< A second.
    bool dischargeOnExploded = true;

    void Charge(float amount) { SetPower(power + amount); }
    void SetPower(float amount) { power = Clamp01(amount); }
    void Explode() override;

protected:
    void LateTick() override;
};

}  // namespace kova
