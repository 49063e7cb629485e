#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Button;
class Image;
class Sprite;

/// A button of the pad, which the input layer polls by name. `Down` and `Up` last for one frame.
class VirtualButton : public Component {
public:
    static void Describe(TypeBuilder<VirtualButton>& type);

    enum class State { Normal, Down, Pressed, Up };

    std::string buttonName;  ///< "Action1" to "Action4", followed by a controller id if there is one.
    Ref<Button> button;

    State state() const { return state_; }
    void ChangeState(State state) { state_ = state; }

    // Content wires these to a `TouchArea`.
    void OnPointerDown() { state_ = State::Down; }
    void OnPointerUp() { state_ = State::Up; }

protected:
    void LateTick() override;
    void OnDeactivated() override { state_ = State::Normal; }

private:
    State state_ = State::Normal;
};

/// A button that shows the equipment it works.
class EquipmentButton : public VirtualButton {
public:
    static void Describe(TypeBuilder<EquipmentButton>& type);

    Ref<Image> imageIcon;
    bool useCustomIconImage = false;
    Ref<SceneObject> emptyMark;  ///< Optional: shown in place of the icon while there is nothing to show.

    void UpdateImageIcon();
    void SetCustomIconImage(Asset<Sprite> sprite);  ///< For good.

protected:
    void OnFirstFrame() override;
    virtual void ShowEquipmentIcon() = 0;

private:
    Routine UpdateOnceEquipped();
};

/// Shows the selected player's weapon, or a hand when it stands at something it can use.
class PrimaryActionButton : public EquipmentButton {
public:
    static void Describe(TypeBuilder<PrimaryActionButton>& type);

    Ref<Image> interactionIcon;

    void ToggleInteractionIcon(bool hasInteraction, bool hasEquippedWeapon);

private:
    void ShowEquipmentIcon() override;
};

/// Shows the gadget in one of the selected player's slots.
class GadgetButton : public EquipmentButton {
public:
    static void Describe(TypeBuilder<GadgetButton>& type);

    int gadgetIndex = 0;
    Ref<Image> imageCooldownSlider;  ///< Optional. Appears at a progress of 1, and goes at 0.

    float cooldownCountdownProgress() const { return cooldownCountdownProgress_; }
    void SetCooldownCountdownProgress(float progress);

private:
    void ShowEquipmentIcon() override;

    float cooldownCountdownProgress_ = 0;
};

}  // namespace kova
