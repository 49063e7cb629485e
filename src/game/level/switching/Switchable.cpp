/*
 * Gives level objects a shared way to be turned on and off, alone, in groups or by a timer.
 * SwitchableObject passes real changes to OnValueChanged, which subclasses extend, and also calls
 * it once on the first frame to apply the starting state. SwitchableOnOffTimer drives whatever
 * ISwitchable its target has.
 */
#include "game/level/switching/Switchable.h"

#include "engine/audio/AudioSource.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(SwitchableObject, Component) {
    KOVA_FIELDS(switchOnEvent, switchOffEvent, firesAtStart);
    KOVA_PROPERTY(isOn_, SetIsOn);
    KOVA_METHODS(SetIsOn, ToggleOnOff);
}

void SwitchableObject::SetIsOn(bool isOn) {
    if (std::exchange(isOn_, isOn) != isOn) OnValueChanged();
}

void SwitchableObject::OnFirstFrame() {
    // A subclass still applies its starting state; only the reaction lists may keep quiet.
    isStarting_ = true;
    // Called directly because SetIsOn would drop a value that hasn't changed.
    OnValueChanged();
    isStarting_ = false;
}

void SwitchableObject::OnValueChanged() {
    if (isStarting_ && !firesAtStart) return;
    isOn_ ? switchOnEvent() : switchOffEvent();
}

KOVA_TYPE(SwitchableObjectGroup, SwitchableObject) { KOVA_FIELDS(switchableObjects); }

void SwitchableObjectGroup::OnValueChanged() {
    SwitchableObject::OnValueChanged();
    for (const Ref<SwitchableObject>& member : switchableObjects) {
        // Groups may list each other: the state is stored before it is passed on, so SetIsOn finds
        // it unchanged on the way back and the round ends.
        if (member && member != this) member->SetIsOn(isOn());
    }
}

KOVA_TYPE(SwitchableMachine, Component) {
    KOVA_FIELDS(activateOnStart);
    KOVA_METHODS(SetIsOn);
}

void SwitchableMachine::SetIsActivated(bool isActivated) {
    isActivated_ = isActivated;
    ApplyState();
    SetPlaying(Get<AudioSource>(), isActivated);
}

KOVA_TYPE(SwitchableOnOffTimer, Component) {
    KOVA_FIELDS(target, onDuration, offDuration, elapsedTime, warning, warningDuration);
}

void SwitchableOnOffTimer::OnFirstFrame() {
    if (target) switchable_ = target->Get<ISwitchable>();
    // Tick uses switchable_ without a check, so the timer must not run without one.
    if (!switchable_) SetEnabled(false);
}

void SwitchableOnOffTimer::Tick() {
    elapsedTime += GameTime::deltaTime();
    const float duration = switchable_->isOn() ? onDuration : offDuration;
    if (elapsedTime > duration) {
        // The remainder is kept so that the rhythm doesn't drift: at 2.03 with a duration of 2,
        // the next phase starts at 0.03.
        elapsedTime -= duration;
        switchable_->SetIsOn(!switchable_->isOn());
    }
    ShowWarning();
}

void SwitchableOnOffTimer::ShowWarning() {
    if (!warning) return;

    // With an offDuration of 3 and a warningDuration of 0.5, the warning shows from 2.5 until the
    // target turns on.
    const bool isComing = !switchable_->isOn() && offDuration - elapsedTime <= warningDuration;
    if (warning->isActive() != isComing) warning->SetActive(isComing);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace kova
