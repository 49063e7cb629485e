#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Animator;
class AudioClip;

/// The full-screen overlay of a gadget that drains energy. It warns when that is running out.
class EnergyVisionViewController : public Component {
public:
    static void Describe(TypeBuilder<EnergyVisionViewController>& type);

    Ref<Animator> animator;
    float lowEnergyThreshold = 2;
    Asset<AudioClip> activateSound;
    Asset<AudioClip> deactivateSound;

    void ToggleActive(bool active);
    bool lowEnergy() const { return lowEnergy_; }
    void SetLowEnergy(bool lowEnergy);

private:
    void Tick() override;

    bool lowEnergy_ = false;
};

class ScanraViewController : public EnergyVisionViewController {};
class InvisibleViewController : public EnergyVisionViewController {};
class SniperViewController : public EnergyVisionViewController {};

}  // namespace kova
