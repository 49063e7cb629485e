#pragma once

#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class ProjectileWeapon;

/// A gun on the primary button, with a heat gauge. A full gauge locks it until it has cooled right down.
class EntityWeapon_ProjectileWeapon : public ControllableEntityWeapon {
public:
    static void Describe(TypeBuilder<EntityWeapon_ProjectileWeapon>& type);

    Ref<ProjectileWeapon> projectileWeapon;
    float heatUpRate = 0.2f;  ///< Rates are gauges a second.
    float heatDownRate_Normal = 0.2f;
    float heatDownRate_Overheat = 0.2f;
    bool isFiring = false;  ///< Subclasses set it; the gun doesn't cool meanwhile.

    float heatAmount() const { return heatAmount_; }
    void SetHeatAmount(float amount) { heatAmount_ = Clamp01(amount); }
    bool isOverheat() const { return isOverheat_; }
    void SetIsOverheat(bool isOverheat) { isOverheat_ = isOverheat; }
    float heatDownRate() const { return isOverheat_ ? heatDownRate_Overheat : heatDownRate_Normal; }

    void HeatUp();  ///< Adds one frame's worth of heat.

    void OnActionButtonDown() override {}
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void Cancel() override {}

    void OnDeactivated() override;
    void Tick() override;

private:
    float heatAmount_ = 0;
    bool isOverheat_ = false;
};

}  // namespace kova
