#pragma once

#include "game/data/Ids.h"
#include "game/data/design/Reward.h"
#include "game/level/interaction/GenericInterctableObject.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class Animator;
class CameraShakeBehaviour;
class Door;
class ParticleSystem;
class PowerGenerator;
class Renderer;
class Switch;
class Text3D;

/// Throws the switch of a door, for good or until a countdown on its screen has run out.
class DoorTerminal : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<DoorTerminal>& type);

    Ref<Switch> doorSwitch;
    Ref<SceneObject> screenOn;  ///< The screens only follow changes, so content must start them right.
    Ref<SceneObject> screenOff;
    bool autoTurnOff = false;
    float autoTurnOffTime = 1;
    bool shouldDisplayTimer = false;
    Ref<SceneObject> timerUI;
    Ref<Text3D> textTimer;
    float floatIfLowerThan = 1;  ///< The last seconds are counted in tenths.
    bool canManualTurnOff = false;

    bool CanInteract(InteractableObjectHandler& candidate) override;
    void OnInteractionButtonDown() override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    virtual void OnSwitchValueChanged(bool isOn);

private:
    void ShowCountdown(float remaining);

    double onTime_ = 0;
};

/// Switches a list of things on and off together, and can show each to the player as it changes.
class PowerTerminal : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<PowerTerminal>& type);

    Ref<SwitchableObject> powerSwitch;
    std::vector<Ref<SceneObject>> switchableSceneObjects;
    bool playSwitchOnEvent = false;
    bool playSwitchOffEvent = false;

    void UpdateSwitchableObjects(bool skipSwitchToggleEvent);
    void OnInteractionButtonDown() override;

protected:
    void OnFirstFrame() override;
};

/// One of the arcs that feed a reactor.
class ReactorPowerCharger : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<ReactorPowerCharger>& type);

    Ref<ParticleSystem> effect;

    bool isOn() const override { return isOn_; }
    void SetIsOn(bool isOn) override;

private:
    bool isOn_ = false;
};

/// Powers a reactor's chargers and generators. Give those no drain, or they run down before their switches look.
class ReactorPowerTerminal : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<ReactorPowerTerminal>& type);

    Ref<Switch> doorSwitch;
    std::vector<Ref<ReactorPowerCharger>> chargers;
    std::vector<Ref<PowerGenerator>> generators;
    Ref<ParticleSystem> effect;
    Ref<CameraShakeBehaviour> screenShaker;
    bool turnOnOnStart = true;
    bool canTurnOn = false;  ///< Otherwise the player can only shut it down.

    bool CanInteract(InteractableObjectHandler& /*candidate*/) override { return canFlip(); }
    void OnInteractionButtonDown() override;

protected:
    void OnFirstFrame() override;
    virtual void OnSwitchValueChanged(bool isOn);

private:
    bool canFlip() const;
};

class TreasureChest : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<TreasureChest>& type);

    std::string id;           ///< Decimal digits, unique across all levels: the save holds nothing but this.
    bool oneTimeOnly = true;  ///< Otherwise it is back, and pays, at every visit.
    Reward reward;
    Ref<SceneObject> collectedEffectTemplate;
    Vec3 collectedEffectOffset;

    bool isCollected() const { return isCollected_; }

    bool CanInteract(InteractableObjectHandler& /*candidate*/) override { return !isCollected_; }
    void OnInteractionButtonDown() override;
    virtual void Collect();
    virtual void Deactivate() { object().SetActive(false); }

protected:
    void OnFirstFrame() override;

private:
    bool isCollected_ = false;
};

/// Hands a gadget to the one character who can wear it.
class GadgetPortal : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<GadgetPortal>& type);

    Ref<Animator> animator;  ///< Must run in real time: the unlock plays while the game is paused.
    Ref<Renderer> gadgetHologramRenderer;
    GadgetId gadgetId = GadgetId::Undefined;
    std::string subsequentDialogName;
    std::string subsequentTutorialName;
    Ref<Door> doorExit;  ///< Opens once the gadget is unlocked.
    Ref<SceneObject> unlockEffect;

    bool isActivated() const { return isActivated_; }

    void ToggleActiveState(bool active);
    void TriggerUnlockEffect();

    bool CanInteract(InteractableObjectHandler& candidate) override;
    void OnInteractionButtonDown() override;

protected:
    void OnFirstFrame() override;

private:
    bool isActivated_ = false;
};

}  // namespace kova
