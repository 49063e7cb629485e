#pragma once

#include "engine/core/Reflection.h"

namespace kova {

enum class RewardType { Currency, ConsumableItem, Equipment };

/// The one form in which the game hands anything out.
struct Reward {
    static void Describe(TypeBuilder<Reward>& type);

    RewardType type = RewardType::Currency;
    std::string id;  ///< The item's; currency needs none.
    int amount = 0;
};

}  // namespace kova
