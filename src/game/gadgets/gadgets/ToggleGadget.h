#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

struct EnergyDrainLevelStats : LevelStats {
    static void Describe(TypeBuilder<EnergyDrainLevelStats>& type);

    float energyConsumptionRate = 0;  ///< A second.
};

/// A gadget that a press switches on or off, and that drains energy while it is on.
class ToggleGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<ToggleGadget>& type);

    float minActivationEnergy = 2;
    std::vector<EnergyDrainLevelStats> statsList;

    bool isActivated() const { return isActivated_; }
    bool isRunning() const override { return isActivated_; }
    void ToggleActive(bool isActivated);

    void OnActionButtonDown() override;
    void Cancel() override;

    void Tick() override;

protected:
    virtual void OnToggled(bool isOn) = 0;
    virtual float drainTime() const { return Time::unscaledDelta(); }

private:
    bool isActivated_ = false;
};

}  // namespace kova
