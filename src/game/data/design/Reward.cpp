/*
 * Registers the reward kinds and a reward's three fields for reflection.
 */
#include "game/data/design/Reward.h"

namespace kova {

KOVA_ENUM(RewardType, Currency, ConsumableItem, Equipment);

KOVA_TYPE(Reward) { KOVA_FIELDS(type, id, amount); }

}  // namespace kova
