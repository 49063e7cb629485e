/*
 * Registers the object on its first frame and keeps the icon, which is null if registration gave
 * none.
 */
#include "game/ui/minimap/MinimapObject.h"

#include "game/ui/minimap/MinimapManager.h"

namespace kova {

KOVA_TYPE(MinimapObject, Component) {
    KOVA_FIELDS(iconTemplate, iconPositionOffset, shouldClampWithinMapBounds, syncRotation);
}

void MinimapObject::OnFirstFrame() { icon_ = MinimapManager::RegisterMapObject(*this); }

}  // namespace kova
