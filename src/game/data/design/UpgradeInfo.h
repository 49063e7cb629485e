#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// The game's one price curve: baseCost + levelCoefficient × level ^ levelExponent, rounded down to a round number.
struct UpgradeInfo {
    static void Describe(TypeBuilder<UpgradeInfo>& type);

    int GetCostForLevel(int level) const { return GetCostForLevel(level, baseCost); }
    int GetCostForLevel(int level, float otherBaseCost) const;
    static int GetCostForLevel(int level, float baseCost, float levelCoefficient, float levelExponent,
                               int nearestRoundNumber);

    int baseLevel = 1;
    int limit = 0;  ///< The highest level.
    float baseCost = 0;
    float levelCoefficient = 0;
    float levelExponent = 0;
    int nearestRoundNumber = 50;  ///< Costs are multiples of this, so 0 makes everything free.
};

}  // namespace kova
