#pragma once

#include "game/level/switching/ElectricPowerSource.h"
#include "game/level/switching/Switch.h"

namespace kova {

/// Comes on when its source is full, and stays on until that is empty.
class ElectricPowerSwitch : public Switch {
public:
    static void Describe(TypeBuilder<ElectricPowerSwitch>& type);

    Ref<ElectricPowerSource> powerSource;
    std::vector<Ref<SceneObject>> switchableObjects;
    bool updateSwitchableObjectsOnStart = false;

    void UpdateSwitchableObjects();

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnValueChanged() override;
};

/// Shows the player where the power goes.
class PowerCable : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<PowerCable>& type);

    Ref<Renderer> line;
    Asset<Material> material_powerOn;
    Asset<Material> material_powerOff;
    Ref<Component> textureOffsetScroller;

    bool isOn() const override { return isOn_; }
    void SetIsOn(bool isOn) override;

private:
    bool isOn_ = false;
};

class PowerGenerator : public ElectricPowerSwitch {
public:
    static void Describe(TypeBuilder<PowerGenerator>& type);

    Ref<PowerCable> cable;
    Ref<SceneObject> powerCore;  ///< Shown while it is on.

protected:
    void OnFirstFrame() override;
    void OnValueChanged() override;

private:
    void ShowState();
};

class IElectrifiable {
public:
    virtual void Electrify() = 0;

protected:
    ~IElectrifiable() = default;
};

/// A live zone: it electrifies whatever can be.
class ElectricObject : public Component {
protected:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
