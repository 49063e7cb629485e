/*
 * Copies a target's rotation and the chosen axes of its position to its own object, with offsets,
 * in the tick that `updateType` picks.
 */
#include "game/framework/transforms/FollowTransform.h"

namespace kova {

KOVA_ENUM(FollowTransform::UpdateType, Normal, Late);

KOVA_TYPE(FollowTransform, Component) {
    KOVA_FIELDS(target, followPositionX, followPositionY, followPositionZ, offsetPositionRelativeToTarget,
                positionOffset, followRotation, rotationOffset, updateType);
    KOVA_METHODS(UpdateTransform);
}

void FollowTransform::Tick() {
    if (updateType == UpdateType::Normal) UpdateTransform();
}

void FollowTransform::LateTick() {
    if (updateType == UpdateType::Late) UpdateTransform();
}

void FollowTransform::UpdateTransform() {
    if (!target) return;
    if (followRotation) object().SetRotation(target->rotation() * Euler(rotationOffset));

    // Starts from its own position, so an axis that isn't followed keeps its coordinate.
    Vec3 place = position();
    if (followPositionX) place.x = target->position().x;
    if (followPositionY) place.y = target->position().y;
    if (followPositionZ) place.z = target->position().z;
    // With the target turned 90 degrees about Y, an offset of (0, 0, 2) lands 2 along X if
    // relative, else 2 along Z.
    object().SetPosition(place +
                         (offsetPositionRelativeToTarget ? target->rotation() * positionOffset : positionOffset));
}

}  // namespace kova
