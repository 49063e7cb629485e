/*
 * Holds the on/off state and drains energy while on. Changes pass through ToggleActive, which
 * stores the state before it calls OnToggled.
 */
#include "game/gadgets/gadgets/ToggleGadget.h"

#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(EnergyDrainLevelStats) { KOVA_FIELDS(energyConsumptionRate); }

KOVA_TYPE(ToggleGadget, PlayerGadget) { KOVA_FIELDS(minActivationEnergy, statsList); }

void ToggleGadget::ToggleActive(bool isActivated) {
    isActivated_ = isActivated;
    OnToggled(isActivated);
}

void ToggleGadget::OnActionButtonDown() {
    // Switching off needs no energy; the minimum applies only to switching on.
    if (isActivated_ || CheckEnergy(minActivationEnergy)) ToggleActive(!isActivated_);
}

void ToggleGadget::Cancel() {
    if (isActivated_) ToggleActive(false);
}

void ToggleGadget::Tick() {
    if (!isActivated_) return;
    // A rate of 4 over a 0.5 second drainTime() costs 2 energy.
    SpendEnergy(LevelStatsUtility::GetCurrentStats(statsList, level).energyConsumptionRate * drainTime());
    if (ownerEntity->energy() <= 0) Cancel();
}

}  // namespace kova
