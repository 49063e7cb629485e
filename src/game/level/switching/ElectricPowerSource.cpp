/*
 * Drains the charge by rate times frame time, so 0.1 empties a full source in ten seconds, and
 * stops at zero.
 */
#include "game/level/switching/ElectricPowerSource.h"

namespace kova {

KOVA_TYPE(ElectricPowerSource, Component) {
    KOVA_FIELDS(power, powerConsumptionRate, dischargeOnExploded);
    KOVA_METHODS(Charge, SetPower, Explode);
}

void ElectricPowerSource::Explode() {
    if (dischargeOnExploded) power = 0;
}

void ElectricPowerSource::LateTick() { power = std::max(0.f, power - powerConsumptionRate * Time::delta()); }

}  // namespace kova
