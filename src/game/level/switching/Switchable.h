#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Whatever power switches, timers and terminals can turn on and off.
class ISwitchable {
public:
    virtual bool isOn() const = 0;
    virtual void SetIsOn(bool isOn) = 0;

protected:
    ~ISwitchable() = default;
};

/// A plain on/off state with reactions. Those of its starting state run at its first frame, so that they can set
/// its looks, unless `firesAtStart` is off.
class SwitchableObject : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<SwitchableObject>& type);

    ReactionList<> switchOnEvent;
    ReactionList<> switchOffEvent;
    /// Off for reactions that play a change, as a falling gate or a sound does, rather than set how it looks: then
    /// nothing runs until it is first switched.
    bool firesAtStart = true;

    bool isOn() const override { return isOn_; }
    void SetIsOn(bool isOn) override;
    void ToggleOnOff() { SetIsOn(!isOn()); }

protected:
    void OnFirstFrame() override;
    virtual void OnValueChanged();

private:
    bool isOn_ = false;
    bool isStarting_ = false;
};

class SwitchableObjectGroup : public SwitchableObject {
public:
    static void Describe(TypeBuilder<SwitchableObjectGroup>& type);

    std::vector<Ref<SwitchableObject>> switchableObjects;

protected:
    void OnValueChanged() override;
};

/// A machine that runs while it is switched on, along with the audio source on its object if there is one.
class SwitchableMachine : public Component, public ISwitchable {
public:
    static void Describe(TypeBuilder<SwitchableMachine>& type);

    bool activateOnStart = true;  ///< Unless something has switched it before its first frame.

    bool isActivated() const { return isActivated_.value_or(false); }
    void SetIsActivated(bool isActivated);  ///< Applies it again even when it is unchanged.
    bool isOn() const override { return isActivated(); }
    void SetIsOn(bool isOn) override { SetIsActivated(isOn); }

protected:
    void OnFirstFrame() override { SetIsActivated(isActivated_.value_or(activateOnStart)); }
    virtual void ApplyState() = 0;

private:
    std::optional<bool> isActivated_;
};

/// Switches something on and off in a steady rhythm, from whichever state that starts in.
class SwitchableOnOffTimer : public Component {
public:
    static void Describe(TypeBuilder<SwitchableOnOffTimer>& type);

    Ref<SceneObject> target;
    float onDuration = 1;
    float offDuration = 1;
    float elapsedTime = 0;  ///< Start it above 0 to run ahead of a neighbour.
    /// Optional. Shown for the last `warningDuration` seconds of each off phase, so that a hazard shows it is coming.
    Ref<SceneObject> warning;
    float warningDuration = 0.8f;

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    void ShowWarning();

    Ref<ISwitchable> switchable_;
};

/// Plays or stops a particle system or an audio source, where there is one.
template <class Player>
void SetPlaying(const Ref<Player>& player, bool isPlaying) {
    if (player) isPlaying ? player->Play() : player->Stop();
}

/// Shows or hides those of the objects that still exist.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace kova
