#pragma once

#include "game/level/interaction/InteractableObject.h"

namespace kova {

/// A stretch of wall that a character can leap up.
class WallLeapTrigger : public InteractableObject {
public:
    static void Describe(TypeBuilder<WallLeapTrigger>& type);

    float jumpHeight = 5;
    bool shouldFaceAgainstSurface = true;  ///< The leap also presses the character to the wall then.
    Ref<SceneObject> surface;              ///< Faces out of the wall.
    float snapForce = 10;

    Vec3 surfaceNormal() const { return surface->forward(); }
};

class WallLeapInteractionHandler : public InteractableObjectHandler {
public:
    static void Describe(TypeBuilder<WallLeapInteractionHandler>& type);

    Ref<SceneObject> leapEffectTemplate;
    Vec3 leapEffectOffset;
    float maxWallSurfaceDotProduct = -0.7f;  ///< How squarely the character must face the wall.

    bool CanInteract(InteractableObject& candidate) override;
    void OnInteractionButtonDown() override;
    void OnInteractionButtonPressed() override {}
    void OnInteractionButtonUp() override { EndInteraction(); }
};

}  // namespace kova
