/*
 * Shows a string of lights as lit or dark by swapping two materials and toggling its glow objects,
 * and lights it when a player's entity enters its zone.
 */
#include "game/modes/raya/RayaLED.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(RayaLED, Component) {
    KOVA_FIELDS(lights, lightsMaterial_On, lightsMaterial_off, deco, decoMaterial_On, decoMaterial_off, glows,
                lightOnEffects);
    KOVA_PROPERTY(isOn_, SetIsOn);
}

void RayaLED::OnZoneEnter(Collider& other) {
    // Testing `isOn_` first means later visits set nothing again.
    if (!isOn_ && other.Get<PlayerEntity>()) SetIsOn(true);
}

void RayaLED::SetIsOn(bool isOn) {
    isOn_ = isOn;
    lights->SetMaterial(isOn ? lightsMaterial_On : lightsMaterial_off);
    deco->SetMaterial(isOn ? decoMaterial_On : decoMaterial_off);
    for (const Ref<SceneObject>& glow : glows) glow->SetActive(isOn);
    if (isOn && lightOnEffects) lightOnEffects->SetActive(true);
}

}  // namespace kova
