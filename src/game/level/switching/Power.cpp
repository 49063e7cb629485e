/*
 * Turns a source's charge into an on/off state and passes that on. ElectricPowerSwitch polls its
 * source in Tick; a change runs through Switch::SetIsOn to OnValueChanged, which sets the listed
 * objects, and PowerGenerator then shows it on its cable and core.
 */
#include "game/level/switching/Power.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kova {

KOVA_TYPE(ElectricPowerSwitch, Switch) { KOVA_FIELDS(powerSource, switchableObjects, updateSwitchableObjectsOnStart); }

void ElectricPowerSwitch::OnFirstFrame() {
    if (updateSwitchableObjectsOnStart) UpdateSwitchableObjects();
}

void ElectricPowerSwitch::Tick() {
    Switch::Tick();
    // Two thresholds keep it from flickering: at a charge of 0.5 it stays on if it was on, and off
    // if it was off. Nothing is announced twice, as SetIsOn returns when the state is unchanged.
    SetIsOn(isOn() ? powerSource->power > 0 : powerSource->power >= 1);
}

void ElectricPowerSwitch::OnValueChanged() {
    Switch::OnValueChanged();
    UpdateSwitchableObjects();
}

void ElectricPowerSwitch::UpdateSwitchableObjects() {
    for (const Ref<SceneObject>& listed : switchableObjects) {
        if (const auto switchable = listed ? listed->Get<ISwitchable>() : nullptr) switchable->SetIsOn(isOn());
    }
}

KOVA_TYPE(PowerCable, Component) {
    KOVA_FIELDS(line, material_powerOn, material_powerOff, textureOffsetScroller);
    KOVA_METHODS(SetIsOn);
}

void PowerCable::SetIsOn(bool isOn) {
    isOn_ = isOn;
    line->SetMaterial(isOn ? material_powerOn : material_powerOff);
    textureOffsetScroller->SetEnabled(isOn);
}

KOVA_TYPE(PowerGenerator, ElectricPowerSwitch) { KOVA_FIELDS(cable, powerCore); }

void PowerGenerator::OnFirstFrame() {
    ElectricPowerSwitch::OnFirstFrame();
    // OnValueChanged runs only on a change, so the cable and core get their starting look here.
    ShowState();
}

void PowerGenerator::OnValueChanged() {
    ElectricPowerSwitch::OnValueChanged();
    ShowState();
}

void PowerGenerator::ShowState() {
    cable->SetIsOn(isOn());
    powerCore->SetActive(isOn());
}

KOVA_PLAIN_TYPE(ElectricObject, Component);

void ElectricObject::OnZoneEnter(Collider& other) {
    if (const auto electrifiable = other.Get<IElectrifiable>()) electrifiable->Electrify();
}

}  // namespace kova
