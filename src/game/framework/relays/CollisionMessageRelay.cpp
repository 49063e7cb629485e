/*
 * Registers the relay type, whose forwarding is done in the header.
 */
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

KOVA_PLAIN_TYPE(CollisionMessageRelay, Component);

}  // namespace kova
