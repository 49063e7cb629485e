/*
 * Registers both HookType values by name with the type system.
 */
#include "game/gadgets/gadgets/IHookable.h"

namespace kova {

KOVA_ENUM(HookType, PullOwnerToTarget, PullTargetToOwner);

}  // namespace kova
