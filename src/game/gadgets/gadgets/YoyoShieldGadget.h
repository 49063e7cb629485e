#pragma once

#include "game/gadgets/gadgets/ToggleGadget.h"

namespace kova {

class Shield;

/// Spins the yoyo into a shield, towards the locked target, for as long as the button is held.
class YoyoShieldGadget : public ToggleGadget {
public:
    static void Describe(TypeBuilder<YoyoShieldGadget>& type);

    Ref<Shield> yoyoShield;
    Vec3 relativeShieldPositionOffset{0, 0, 0.85f};
    float aimSpeed = 20;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { Cancel(); }

    void OnFirstFrame() override;

protected:
    void OnToggled(bool isOn) override;

private:
    void UpdateShieldPosition(float t);
    void OnShieldHitEntity();
};

}  // namespace kova
