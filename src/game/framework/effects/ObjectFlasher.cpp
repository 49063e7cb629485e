/*
 * Registers the flash settings and calls; subclasses do the flashing itself.
 */
#include "game/framework/effects/ObjectFlasher.h"

namespace kova {

KOVA_TYPE(ObjectFlasher, Component) {
    KOVA_FIELDS(duration, loops);
    KOVA_METHODS(Flash, CancelAndReset);
}

}  // namespace kova
