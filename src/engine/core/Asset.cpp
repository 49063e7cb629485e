/*
 * Marks a resource destroyed before running `OnDestroyed`, so repeated or nested calls do nothing.
 */
#include "engine/core/Asset.h"

#include "engine/core/Reflection.h"

namespace kova {

KOVA_TYPE(Resource) {}

void Resource::Destroy() {
    if (!std::exchange(isDestroyed_, true)) OnDestroyed();
}

}  // namespace kova
