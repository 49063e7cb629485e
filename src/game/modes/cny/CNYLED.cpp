/*
 * Switches a lantern's materials, glows and effects together. A player's touch can only turn it
 * on, while SetIsOn works both ways.
 */
#include "game/modes/cny/CNYLED.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(CNYLED, Component) {
    KOVA_FIELDS(deco, decoMaterial_On, decoMaterial_Off, stands, standsMaterial_On, standsMaterial_Off, glows,
                lightOnEffects, lightsUpEvent);
    KOVA_PROPERTY(isOn_, SetIsOn);
}

void CNYLED::OnZoneEnter(Collider& other) {
    if (!isOn_ && other.Get<PlayerEntity>()) SetIsOn(true);
}

// The state is stored first and the event raised last, so a reaction finds both isOn and the
// visuals already changed. Setting the same state again repeats it all, event included.
void CNYLED::SetIsOn(bool isOn) {
    isOn_ = isOn;
    deco->SetMaterial(isOn ? decoMaterial_On : decoMaterial_Off);
    for (const Ref<Renderer>& stand : stands) {
        if (stand->object().isActive()) stand->SetMaterial(isOn ? standsMaterial_On : standsMaterial_Off);
    }
    for (const Ref<SceneObject>& glow : glows) glow->SetActive(isOn);
    if (isOn && lightOnEffects) lightOnEffects->SetActive(true);
    lightsUpEvent();
}

}  // namespace kova
