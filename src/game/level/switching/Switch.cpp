/*
 * Keeps an on/off state and tells doors, lamps and listeners when it changes. Subclasses turn it
 * on through SetIsOn, from trigger events or, for StayTriggerSwitch, from time counted in Tick. A
 * real change then goes to OnValueChanged, where overrides call their base first, and last to the
 * reaction lists. Switch::Tick also runs the timed turn-off, so an override has to call it.
 * Listeners may set the switch again while a change is still being handled, as SwitchSequenceGroup
 * does, so code after them reads the state afresh.
 */
#include "game/level/switching/Switch.h"

#include "engine/tween/Tween.h"
#include "game/level/interaction/Pushing.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/enemies/core/Enemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/level/hazards/Props.h"
#include "game/level/switching/Door.h"
#include "game/level/triggers/EntityValidator.h"

namespace kova {

KOVA_TYPE(Switch, Component) {
    KOVA_FIELDS(door, autoTurnOff, autoTurnOffTime, shouldAutoTurnOffIfDoorIsOpened, timeLeftMeter,
                objectsToActivateOnSwitchOn, onSound, switchOnEvent, switchOffEvent);
    KOVA_PROPERTY(isOn_, SetIsOn);
    KOVA_METHODS(SetIsOn);
}

void Switch::OnCreate() {
    if (door) door->AddSwitch(this);
}

void Switch::SetIsOn(bool isOn) {
    // The new state is stored before anyone is told, and a repeated value ends here: a second
    // SetIsOn(true) neither plays the sound nor restarts the countdown.
    if (std::exchange(isOn_, isOn) == isOn) return;

    if (isOn) {
        onTime_ = Time::now();
        SetAllActive(objectsToActivateOnSwitchOn, true);
    }
    OnValueChanged();
    isOn_ ? switchOnEvent() : switchOffEvent();  // A listener may have turned it back.
}

void Switch::OnValueChanged() {
    ValueChangedEvent(isOn_);
    // Checked after the listeners have run, so a switch that its sequence group resets at once
    // makes no sound.
    if (isOn_) AudioManager::PlaySoundAtPoint(onSound, position());
}

void Switch::Tick() {
    ProcessAutoTurnOff();
    if (!timeLeftMeter) return;

    const bool isCounting = autoTurnOff && isOn_ && (shouldAutoTurnOffIfDoorIsOpened || !isDoorOpened());
    timeLeftMeter->object().SetActive(isCounting);
    // With a time of 4 and 1 second gone, spent is 0.25 and the meter shows 0.75. A time of 0
    // counts as fully spent, which avoids dividing by it.
    const float spent = autoTurnOffTime > 0 ? float(Time::now() - onTime_) / autoTurnOffTime : 1;
    if (isCounting) timeLeftMeter->SetFillAmount(std::clamp(1 - spent, 0.f, 1.f));
}

void Switch::ProcessAutoTurnOff() {
    // An open door can hold back the turn-off but not the clock, since onTime_ stays as it is.
    // With a time of 2 and a door open for 5 seconds, the switch goes off in the first tick that
    // finds the door closed.
    if (!autoTurnOff || !isOn_ || (!shouldAutoTurnOffIfDoorIsOpened && isDoorOpened())) return;
    if (Time::now() - onTime_ > autoTurnOffTime) SetIsOn(false);
}

// No door counts as a closed one, so a switch without a door still turns off by time.
bool Switch::isDoorOpened() const { return door && door->isOpened(); }

KOVA_TYPE(LitSwitch, Switch) { KOVA_FIELDS(switchRenderer, switchMaterialOff, switchMaterialOn); }

void LitSwitch::OnValueChanged() {
    Switch::OnValueChanged();
    if (switchRenderer) switchRenderer->SetMaterial(isOn() ? switchMaterialOn : switchMaterialOff);
}

KOVA_TYPE(FloorSwitch, LitSwitch) { KOVA_FIELDS(switchTrigger, turnOffIfNothingAbove, dontTurnOffIfDoorIsOpened); }

void FloorSwitch::OnFirstFrame() {
    switchTrigger->TriggerEnterEvent.Subscribe(this, &FloorSwitch::OnSteppedOn);
    switchTrigger->TriggerExitEvent.Subscribe(this, &FloorSwitch::OnSteppedOff);
}

Ref<Entity> FloorSwitch::FindWeight(const Collider& other) const {
    if (const auto player = other.Get<PlayerEntity>()) return player;
    return other.Get<Enemy>();
}

void FloorSwitch::OnSteppedOn(CollisionMessageRelay& /*sender*/, Collider& other) {
    const Ref<Entity> weight = FindWeight(other);
    if (!weight) return;

    // Recorded even when the plate is already on, so that it stays on until the last weight has
    // left.
    if (turnOffIfNothingAbove) triggerEntities_.Add(*weight, other);
    SetIsOn(true);
    OnWeightArrived(*weight);
}

void FloorSwitch::OnSteppedOff(CollisionMessageRelay& /*sender*/, Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity || !turnOffIfNothingAbove) return;

    triggerEntities_.Remove(*entity);
    TurnOffIfEmpty();
}

void FloorSwitch::Tick() {
    LitSwitch::Tick();
    // An empty list ends the tick here, so a plate that was turned on without a weight isn't
    // turned off again. Only a recorded occupant that vanished can empty the list below.
    if (!turnOffIfNothingAbove || !isOn() || triggerEntities_.isEmpty()) return;

    triggerEntities_.DropVanished();
    TurnOffIfEmpty();
}

void FloorSwitch::TurnOffIfEmpty() {
    if (triggerEntities_.isEmpty() && !(dontTurnOffIfDoorIsOpened && isDoorOpened())) SetIsOn(false);
}

KOVA_TYPE(FloorSwitchCrate, FloorSwitch) { KOVA_FIELDS(settleDuration); }

void FloorSwitchCrate::OnWeightArrived(Entity& weight) {
    const Ref<PushableObject> box = weight.Get<PushableObject>();
    if (!box) return;

    // The pusher has to let go before the tween starts, or both would move the box. The target
    // keeps the box's own height: a box at y = 1 on a plate at y = 0 slides level.
    if (box->handler) box->handler->ForceEndInteraction();
    const Vec3 middle = WithY(position(), box->position().y);
    Tween::Move(box->object(), middle, settleDuration).InPhase(TweenPhase::Physics);
}

Ref<Entity> FloorSwitchCrate::FindWeight(const Collider& other) const {
    if (const auto player = other.Get<PlayerEntity>()) return player;
    return other.Get<Crate>();
}

KOVA_TYPE(StayTriggerSwitch, LitSwitch) {
    KOVA_FIELDS(stayDuration, triggerArea, progressMeter, textProgress, OnCustomProgressReached, customThreshold,
                canActivateCustomThresholdMultipleTimes);
}

void StayTriggerSwitch::OnFirstFrame() {
    triggerArea->TriggerEnterEvent.Subscribe(this, &StayTriggerSwitch::OnAreaEntered);
    triggerArea->TriggerExitEvent.Subscribe(this, &StayTriggerSwitch::OnAreaLeft);
    SetProgress(0);
}

void StayTriggerSwitch::SetProgress(float progress) {
    progress_ = Clamp01(progress);
    if (progressMeter) progressMeter->SetFillAmount(progress_);
    if (textProgress) textProgress->SetText(fmt::format("{0}%", RoundToInt(progress_ * 100)));
}

void StayTriggerSwitch::OnAreaEntered(CollisionMessageRelay& /*sender*/, Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    // One visitor is counted at a time, and whoever enters meanwhile isn't remembered.
    if (isOn() || isStaying_ || !entity) return;
    if (const auto validator = Get<EntityValidator>(); validator && !validator->IsValidEntity(*entity)) return;

    triggerEntity_ = entity;
    triggerCollider_ = other;
    OnStayBegin();
}

void StayTriggerSwitch::OnAreaLeft(CollisionMessageRelay& /*sender*/, Collider& other) {
    // Compares colliders, not entities, so another collider of the same visitor can leave without
    // ending the stay.
    if (triggerCollider_ == other) OnStayEnd();
}

void StayTriggerSwitch::OnStayBegin() {
    isStaying_ = true;
    ShowMeter(true);
}

void StayTriggerSwitch::OnStayEnd() {
    isStaying_ = false;
    triggerEntity_ = nullptr;
    triggerCollider_ = nullptr;
    if (!isOn()) SetProgress(0);
    ShowMeter(false);
}

void StayTriggerSwitch::ShowMeter(bool shown) {
    if (progressMeter) progressMeter->object().SetActive(shown);
    if (textProgress) textProgress->object().SetActive(shown);
}

void StayTriggerSwitch::Tick() {
    LitSwitch::Tick();
    // A visitor that is destroyed or deactivated ends the stay here, without waiting for an exit
    // event.
    if (isStaying_ && (!triggerEntity_ || !triggerEntity_->object().isActiveInScene())) OnStayEnd();
    if (!isStaying_ || isOn()) return;

    // With a stayDuration of 2, a frame of 0.02 seconds adds 0.01. If the switch is turned off
    // while the visitor is still inside, OnValueChanged sets the count to 0 and it climbs again
    // from there.
    SetProgress(progress_ + Time::delta() / stayDuration);
    if (progress_ >= 1) OnProgressReached();
    if (progress_ >= customThreshold && !isCustomThresholdReached_) OnCustomThresholdReached();
}

void StayTriggerSwitch::ProcessAutoTurnOff() {
    // Held back while someone stays, though onTime_ still dates from the turn-on: with a time of 1
    // and a visitor who remains for 3 more seconds, it goes off in the first tick after the stay
    // has ended.
    if (!isStaying_) LitSwitch::ProcessAutoTurnOff();
}

void StayTriggerSwitch::OnCustomThresholdReached() {
    OnCustomProgressReached();
    // Nothing clears this flag once it is set, so by default the reaction comes once in the
    // switch's life, not once per stay.
    isCustomThresholdReached_ = !canActivateCustomThresholdMultipleTimes;
}

// Once it is on, the count has done its work: left at 100 % it would stand over whatever view comes next.
void StayTriggerSwitch::OnValueChanged() {
    LitSwitch::OnValueChanged();
    SetProgress(isOn() ? 1 : 0);
    if (isOn()) ShowMeter(false);
}

KOVA_TYPE(ShotSwitch, LitSwitch) { KOVA_FIELDS(switchTrigger); }
KOVA_PLAIN_TYPE(ElectricGateSwitch, ShotSwitch);
KOVA_PLAIN_TYPE(LaserGateSwitch, ShotSwitch);

void ShotSwitch::OnFirstFrame() {
    // The trigger object must carry the relay, while its IHitable may be missing.
    switchTrigger->Get<CollisionMessageRelay>()->TriggerEnterEvent.Subscribe(this, &ShotSwitch::OnSwitchTriggerEnter);
}

void ShotSwitch::OnSwitchTriggerEnter(CollisionMessageRelay& /*sender*/, Collider& other) {
    if (other.Get<Projectile>()) SetIsOn(true);
}

void ShotSwitch::OnValueChanged() {
    LitSwitch::OnValueChanged();
    if (const auto hitable = switchTrigger->Get<IHitable>()) hitable->SetCanHit(!isOn());
}

KOVA_TYPE(SwitchSequenceGroup, Component) { KOVA_FIELDS(orderedSwitches); }

void SwitchSequenceGroup::OnFirstFrame() {
    for (std::size_t i = 0; i < orderedSwitches.size(); ++i) {
        // The index is captured by value and looked up later, so the list must keep its order and
        // hold no empty entries.
        orderedSwitches[i]->ValueChangedEvent.Subscribe(this, [this, i](bool isOn) {
            if (isOn) OnTurnedOn(i);
        });
    }
}

void SwitchSequenceGroup::OnTurnedOn(std::size_t index) {
    // For index 2, switches 0 and 1 must be on. Index 0 has none before it and always passes.
    if (std::ranges::all_of(std::span(orderedSwitches).first(index), &Switch::isOn)) return;
    // This also turns off the switch that is still announcing its turn-on. The events sent here
    // carry false, which the subscription ignores, so the reset doesn't start itself again.
    for (const Ref<Switch>& member : orderedSwitches) member->SetIsOn(false);
}

}  // namespace kova
