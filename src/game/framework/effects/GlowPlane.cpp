/*
 * Sets scale and tint each frame from the flattened distance to the camera's target, or to the
 * camera itself without one.
 */
#include "game/framework/effects/GlowPlane.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/entities/camera/MainCameraController.h"

namespace kova {

KOVA_TYPE(GlowPlane, Component) {
    KOVA_FIELDS(minGlow, maxGlow, glowColor, distanceScaleMultiplier, distanceGlowMultiplier);
}

void GlowPlane::OnFirstFrame() {
    const Ref<Renderer> renderer = Get<Renderer>();
    originalScale_ = object().localScale();
    material_ = renderer->material();
    // Sets the starting state; later the visibility callbacks switch it.
    SetEnabled(renderer->isVisible());
}

void GlowPlane::Tick() {
    const Ref<MainCameraController> camera = MainCameraController::instance();
    const Ref<SceneObject> viewer = camera->target ? camera->target : camera->mainCameraTransform();
    const float distance = Length(Flat(viewer->position() - position()));

    object().SetLocalScale(Lerp(kOne * minGlow, originalScale_, distance * distanceScaleMultiplier));
    // With the defaults, the glow is 0.2 up to a distance of 2, 0.3 at 3, and 0.5 from 5 on.
    material_->SetColor("_TintColor", glowColor * Clamp(distance * distanceGlowMultiplier, minGlow, maxGlow));
}

}  // namespace kova
