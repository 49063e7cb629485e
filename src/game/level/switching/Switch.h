#pragma once

#include "game/level/Occupants.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class AudioClip;
class CollisionMessageRelay;
class Door;
class Image;
class Label;
class Material;
class Renderer;

/// An on/off state that doors and other things follow. Subclasses decide what turns it on.
class Switch : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<Switch>& type);

    Event<bool> ValueChangedEvent;

    Ref<Door> door;  ///< Either side may name the other.
    bool autoTurnOff = false;
    float autoTurnOffTime = 1;
    bool shouldAutoTurnOffIfDoorIsOpened = true;
    Ref<Image> timeLeftMeter;  ///< Shown while it counts down to turning off, filled by the share of time left.
    std::vector<Ref<SceneObject>> objectsToActivateOnSwitchOn;
    Asset<AudioClip> onSound;
    ReactionList<> switchOnEvent;
    ReactionList<> switchOffEvent;

    bool isOn() const override { return isOn_; }
    void SetIsOn(bool isOn) override;

protected:
    void OnCreate() override;
    void Tick() override;
    virtual void ProcessAutoTurnOff();
    virtual void OnValueChanged();

    bool isDoorOpened() const;

private:
    bool isOn_ = false;
    double onTime_ = 0;
};

/// A switch with a lamp.
class LitSwitch : public Switch {
public:
    static void Describe(TypeBuilder<LitSwitch>& type);

    Ref<Renderer> switchRenderer;
    Asset<Material> switchMaterialOff;
    Asset<Material> switchMaterialOn;

protected:
    void OnValueChanged() override;
};

/// A plate for heroes and enemies to stand on.
class FloorSwitch : public LitSwitch {
public:
    static void Describe(TypeBuilder<FloorSwitch>& type);

    Ref<CollisionMessageRelay> switchTrigger;
    bool turnOffIfNothingAbove = true;
    bool dontTurnOffIfDoorIsOpened = false;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    virtual Ref<Entity> FindWeight(const Collider& other) const;
    virtual void OnWeightArrived(Entity& /*weight*/) {}

private:
    void OnSteppedOn(CollisionMessageRelay& sender, Collider& other);
    void OnSteppedOff(CollisionMessageRelay& sender, Collider& other);
    void TurnOffIfEmpty();

    Occupants triggerEntities_;
};

/// A plate for heroes and crates. A box pushed onto it is taken from the pusher and settles on its middle, so that a
/// push held a moment too long doesn't carry it on past.
class FloorSwitchCrate : public FloorSwitch {
public:
    static void Describe(TypeBuilder<FloorSwitchCrate>& type);

    float settleDuration = 0.2f;

protected:
    Ref<Entity> FindWeight(const Collider& other) const override;
    void OnWeightArrived(Entity& weight) override;
};

/// Turns on once someone has stayed in its area for long enough. An `EntityValidator` beside it decides who counts.
class StayTriggerSwitch : public LitSwitch {
public:
    static void Describe(TypeBuilder<StayTriggerSwitch>& type);

    float stayDuration = 1;
    Ref<CollisionMessageRelay> triggerArea;
    Ref<Image> progressMeter;
    Ref<Label> textProgress;
    ReactionList<> OnCustomProgressReached;
    float customThreshold = 0.8f;
    bool canActivateCustomThresholdMultipleTimes = false;  ///< In every frame above the threshold.

    bool isStaying() const { return isStaying_; }
    float progress() const { return progress_; }
    virtual void SetProgress(float progress);

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void ProcessAutoTurnOff() override;
    void OnValueChanged() override;
    virtual void OnProgressReached() { SetIsOn(true); }
    virtual void OnCustomThresholdReached();
    virtual void OnStayBegin();
    virtual void OnStayEnd();

private:
    void OnAreaEntered(CollisionMessageRelay& sender, Collider& other);
    void OnAreaLeft(CollisionMessageRelay& sender, Collider& other);
    void ShowMeter(bool shown);

    Ref<Entity> triggerEntity_;
    Ref<Collider> triggerCollider_;
    bool isStaying_ = false;
    bool isCustomThresholdReached_ = false;
    float progress_ = 0;
};

/// A target that any projectile turns on. While it is lit, weapons no longer aim at it.
class ShotSwitch : public LitSwitch {
public:
    static void Describe(TypeBuilder<ShotSwitch>& type);

    Ref<SceneObject> switchTrigger;  ///< Carries a collision relay, and the `IHitable`.

protected:
    void OnFirstFrame() override;
    void OnValueChanged() override;
    virtual void OnSwitchTriggerEnter(CollisionMessageRelay& sender, Collider& other);
};

class ElectricGateSwitch : public ShotSwitch {};
class LaserGateSwitch : public ShotSwitch {};

/// Switches that must be turned on in their order: one out of turn resets them all.
class SwitchSequenceGroup : public Component {
public:
    static void Describe(TypeBuilder<SwitchSequenceGroup>& type);

    std::vector<Ref<Switch>> orderedSwitches;

protected:
    void OnFirstFrame() override;

private:
    void OnTurnedOn(std::size_t index);
};

}  // namespace kova
