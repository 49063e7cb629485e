#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/tween/Tween.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class Animator;
class AudioClip;
class Renderer;
class SpriteRenderer;
class Switch;

/// Opens and closes by its switches, and sets them to match whenever it does.
class Door : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<Door>& type);

    std::vector<Ref<Switch>> switches;
    bool isOpenedInitially = false;
    bool updateSwitchOnStateChanged = true;
    bool dependOnAllSwitches = true;  ///< Otherwise any one will do.
    bool inverseSwitch = false;       ///< Switches that are on close it.
    ReactionList<> doorOpenedEvent;
    ReactionList<> doorClosedEvent;

    bool isOpened() const { return isOpened_; }
    virtual void SetIsOpened(bool isOpened);  ///< Repeats the reactions when it is unchanged.
    bool isOn() const override { return isOpened_; }
    void SetIsOn(bool isOn) override { SetIsOpened(isOn); }

    void AddSwitch(Ref<Switch> added);

protected:
    void OnFirstFrame() override;
    virtual void OnSwicthValueChanged(Switch& targetSwitch);

    /// Whether it is in the state that its switches turn it to.
    bool isSwitched() const { return isOpened_ != inverseSwitch; }

private:
    bool AreAllSwitches(bool on) const;

    bool isOpened_ = false;
    bool ignoreSwitchValueChangedEvent_ = false;
};

/// A door that can be seen and heard. A change with a close-up waits until the event queue gets to it.
class GenericDoor : public Door {
public:
    static void Describe(TypeBuilder<GenericDoor>& type);

    static constexpr AnimatorId AnimParam_IsOpened = "isOpened";

    Ref<Animator> animator;
    bool playDoorOpenEvent = true;
    bool playDoorCloseEvent = false;
    std::vector<Ref<SceneObject>> objectsToActivateOnOpened;
    Asset<AudioClip> openSound;

    void SetIsOpened(bool isOpened) override;

protected:
    void OnFirstFrame() override;
    virtual void PlayDoorAnimation();
};

/// Two leaves that slide in real time, so also during their close-up. Content must place them closed.
class SlidingDoor : public GenericDoor {
public:
    static void Describe(TypeBuilder<SlidingDoor>& type);

    Ref<SceneObject> doorLeft;
    Ref<SceneObject> doorRight;
    Vec3 doorLeftPosition_Opened;
    Vec3 doorLeftPosition_Closed;
    Vec3 doorRightPosition_Opened;
    Vec3 doorRightPosition_Closed;
    bool animateScale = false;
    Vec3 doorLeftScale_Opened{1};
    Vec3 doorLeftScale_Closed{1};
    Vec3 doorRightScale_Opened{1};
    Vec3 doorRightScale_Closed{1};
    float openDuration = 0.3f;

protected:
    void PlayDoorAnimation() override;
    virtual Tween CreateAnimationSequence();

private:
    Tween doorTweenSequence_;
};

class SlidingDoor_WithLightIndicator : public SlidingDoor {
public:
    static void Describe(TypeBuilder<SlidingDoor_WithLightIndicator>& type);

    Ref<Renderer> doorLight;
    Color doorLightColor_Opened;
    Color doorLightColor_Closed;

protected:
    Tween CreateAnimationSequence() override;
};

/// A lamp over a door for each of the switches that it wants at once, lit while that switch holds, so that a gate that
/// stays shut shows which of its switches still has to be worked. Doors with fewer switches show none.
class DoorSwitchLamps : public Component {
public:
    static void Describe(TypeBuilder<DoorSwitchLamps>& type);

    Ref<Door> door;            ///< The one above it, when left empty.
    Ref<SpriteRenderer> lamp;  ///< Inactive; copied for each switch, side by side.
    float spacing = 0.5f;      ///< Units between the lamps' middles.
    int minSwitches = 2;
    Color onColor = Color::Hex(0x4CF08A);
    Color offColor = Color::Hex(0xFF4545);

    const std::vector<Ref<SpriteRenderer>>& lamps() const { return lamps_; }

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    std::vector<Ref<SpriteRenderer>> lamps_;
};

/// Opens and closes a door in a steady rhythm.
class DoorOnOffCycleTimer : public Component {
public:
    static void Describe(TypeBuilder<DoorOnOffCycleTimer>& type);

    Ref<Door> door;
    float openDuration = 1;
    float closeDuration = 1;
    float elapsedTime = 0;

protected:
    void Tick() override;
};

/// A zone that sets a door as someone enters it, and again as they leave: closed, unless it is told to open.
class DoorTrigger : public Component {
public:
    static void Describe(TypeBuilder<DoorTrigger>& type);

    Ref<Door> door;
    bool openOnEnter = false;
    bool openOnExit = false;
    bool deactivateOnZoneEnter = false;
    bool deactivateOnZoneExit = false;
    bool canTriggerByEnemy = false;
    bool canTriggerByPlayer = true;

protected:
    void OnZoneEnter(Collider& other) override { React(other, openOnEnter, deactivateOnZoneEnter); }
    void OnZoneExit(Collider& other) override { React(other, openOnExit, deactivateOnZoneExit); }

private:
    void React(const Collider& other, bool open, bool deactivate);
};

}  // namespace kova
