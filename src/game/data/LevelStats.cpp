/*
 * Registers the empty base LevelStats with the engine's reflection.
 */
#include "game/data/LevelStats.h"

#include "engine/core/Reflection.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelStats);

}  // namespace kova
