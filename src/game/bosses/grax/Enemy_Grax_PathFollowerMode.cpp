/*
 * Registers the path-following Grax as a kind of EnemyCodeSoldier, exposing SetWalkSpeed.
 */
#include "game/bosses/grax/Enemy_Grax_PathFollowerMode.h"

namespace kova {

KOVA_TYPE(Enemy_Grax_PathFollowerMode, EnemyCodeSoldier) { KOVA_METHODS(SetWalkSpeed); }

}  // namespace kova
