/*
 * Works out upgrade prices from a curve; the member overload lets the caller replace the base cost
 * alone.
 */
#include "game/data/design/UpgradeInfo.h"

#include "engine/core/Math.h"

namespace kova {

KOVA_TYPE(UpgradeInfo) { KOVA_FIELDS(baseLevel, limit, baseCost, levelCoefficient, levelExponent, nearestRoundNumber); }

int UpgradeInfo::GetCostForLevel(int level, float otherBaseCost) const {
    return GetCostForLevel(level, otherBaseCost, levelCoefficient, levelExponent, nearestRoundNumber);
}

int UpgradeInfo::GetCostForLevel(int level, float baseCost, float levelCoefficient, float levelExponent,
                                 int nearestRoundNumber) {
    if (nearestRoundNumber == 0) return 0;

    // Base 100, coefficient 10, exponent 2 and step 50 give 260 at level 4; the integer division
    // makes that 5 steps, so 250.
    const int cost = RoundToInt(std::pow(float(level), levelExponent) * levelCoefficient + baseCost);
    return std::max(cost / nearestRoundNumber * nearestRoundNumber, 0);
}

}  // namespace kova
