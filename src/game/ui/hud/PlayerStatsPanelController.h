#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Button;
class EnergySlider;
class Image;
class KeyHint;
class PlayerEntity;
class ValueMeter;

/// One member of the squad on the HUD: portrait, health and energy.
class PlayerStatsPanelController : public Component {
public:
    static void Describe(TypeBuilder<PlayerStatsPanelController>& type);

    Ref<Button> button;
    Ref<Image> iconPlayer;
    Ref<ValueMeter> hpMeter;
    Ref<EnergySlider> sliderEnergy;
    Ref<KeyHint> keyHint;  ///< Optional.
    /// Optional. Shown while the member is down to `lowHp` hit points or fewer: any one fall ends the run for all.
    Ref<SceneObject> lowHpWarning;
    int lowHp = 2;

    Ref<PlayerEntity> playerEntity() const { return playerEntity_; }
    void Initialize(Ref<PlayerEntity> playerEntity);

    /// Lets a number key tap the panel. The first member to join gets 1.
    void AssignKey(int memberIndex);

private:
    void Tick() override;

    Ref<PlayerEntity> playerEntity_;
};

}  // namespace kova
