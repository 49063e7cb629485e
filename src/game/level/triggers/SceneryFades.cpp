/*
 * Adjusts scenery to the camera and the hero as they move. The fog plane and the glow are updated
 * each frame in LateTick. The fade zone instead starts a routine when a player enters or leaves,
 * which moves its objects' alpha one step a frame until all have arrived.
 */
#include "game/level/triggers/SceneryFades.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/helpers/MathHelper.h"

namespace kova {

KOVA_TYPE(FakeFogPlane, Component) { KOVA_FIELDS(planeRenderer, planeColor, fadeDistanceMin, fadeDistanceMax); }

void FakeFogPlane::OnFirstFrame() {
    if (const Ref<Camera> camera = Camera::main()) targetCamera_ = camera->object();
    planeRenderer->material()->color = planeColor;
}

void FakeFogPlane::LateTick() {
    if (!targetCamera_) return;

    const float height = targetCamera_->position().y - position().y;
    // Only the alpha changes here: planeColor gives the hue, and its own alpha is replaced as long
    // as there is a camera.
    planeRenderer->material()->color.a = MathHelper::Map01(height, fadeDistanceMin, fadeDistanceMax);
}

KOVA_PLAIN_TYPE(HeroGlow, Component);

void HeroGlow::LateTick() {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (hero && hero->object().isActive()) object().SetPosition(hero->position());
}

KOVA_TYPE(ObjectFadeInOutScript, Component) { KOVA_FIELDS(objects, fadeRate, minAlpha); }

void ObjectFadeInOutScript::FadeFor(const Collider& other, float alpha) {
    if (!other.Get<PlayerEntity>()) return;

    // A hero who leaves halfway through a fade would otherwise have two routines pulling the same
    // alpha in opposite directions.
    fade_.Stop();
    fade_ = Start(Fade(alpha));
}

Routine ObjectFadeInOutScript::Fade(float alpha) {
    while (!StepTowards(alpha)) co_await NextFrame();
}

bool ObjectFadeInOutScript::StepTowards(float alpha) {
    bool haveAllArrived = true;
    for (const Ref<SceneObject>& faded : objects) {
        if (!faded) continue;
        float& current = faded->Get<Renderer>()->material()->color.a;
        // At the default rate of 2 per second, going from 1 to 0.2 takes 0.4 seconds.
        current = MoveTowards(current, alpha, fadeRate * Time::delta());
        haveAllArrived &= current == alpha;
    }
    return haveAllArrived;
}

}  // namespace kova
