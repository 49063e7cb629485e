/*
 * Places its object `pull` units from the parent's position on the line to the main camera, again
 * at each late tick, and leaves it alone without either.
 */
#include "game/entities/camera/CameraSideAnchor.h"

#include "game/entities/camera/MainCameraController.h"

namespace kova {

KOVA_TYPE(CameraSideAnchor, Component) { KOVA_FIELDS(pull); }

void CameraSideAnchor::LateTick() {
    const Ref<SceneObject> camera = MainCameraController::mainCameraTransform();
    const Ref<SceneObject> parent = object().parent();
    if (!camera || !parent) return;

    const Vec3 centre = parent->position();
    object().SetPosition(centre + Normalized(camera->position() - centre) * pull);
}

}  // namespace kova
