/*
 * Registers the marker component with the engine, listing no fields.
 */
#include "game/ui/hud/InteractionIconController.h"

namespace kova {

KOVA_PLAIN_TYPE(InteractionIconController, Component);

}  // namespace kova
