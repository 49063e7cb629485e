/*
 * Opens and closes doors in answer to switches, zones and timers, and shows the change. Requests
 * meet in SetIsOpened, which stores the state, may write it back to the switches, and raises the
 * opened or closed event. GenericDoor wraps that with an optional close-up, an animation,
 * activated objects and a sound, and the sliding doors replace the animation with tweens. Switch
 * changes come back through OnSwicthValueChanged, which flips the door only when the combined
 * switches call for it.
 */
#include "game/level/switching/Door.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/enemies/core/Enemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/time/GameTime.h"
#include "game/level/switching/Switch.h"

namespace kova {

KOVA_TYPE(Door, Component) {
    KOVA_FIELDS(switches, isOpenedInitially, updateSwitchOnStateChanged, dependOnAllSwitches, inverseSwitch,
                doorOpenedEvent, doorClosedEvent);
    KOVA_METHODS(SetIsOpened, SetIsOn);
}

void Door::AddSwitch(Ref<Switch> added) {
    // A switch listed twice would be subscribed twice and so report each change twice.
    if (std::ranges::count(switches, added) == 0) switches.push_back(added);
}

void Door::OnFirstFrame() {
    for (const Ref<Switch>& member : switches) {
        if (!member) continue;
        member->door = this;
        member->ValueChangedEvent.Subscribe(this, [this, member] { OnSwicthValueChanged(*member); });
    }
    // Runs after the subscriptions, so the switches are already linked to the door when the
    // opening state is written to them.
    if (isOpenedInitially) SetIsOpened(true);
}

void Door::SetIsOpened(bool isOpened) {
    isOpened_ = isOpened;
    if (updateSwitchOnStateChanged) {
        // Setting a switch can raise its changed event, which would come straight back here and
        // flip the door halfway through the loop. The flag must be up for the whole loop.
        ignoreSwitchValueChangedEvent_ = true;
        for (const Ref<Switch>& member : switches) {
            if (member) member->SetIsOn(isSwitched());
        }
        ignoreSwitchValueChangedEvent_ = false;
    }
    // Raised on every call, even when the state is the same as before, so listeners must tolerate
    // repeats.
    isOpened_ ? doorOpenedEvent() : doorClosedEvent();
}

void Door::OnSwicthValueChanged(Switch& targetSwitch) {
    const bool isOn = targetSwitch.isOn();
    // A switch that already agrees with the door has nothing to change.
    if (ignoreSwitchValueChangedEvent_ || isOn == isSwitched()) return;

    // "All" takes every switch to come on and one to go off; "any" is the other way round.
    const bool takesEverySwitch = isOn == dependOnAllSwitches;
    // With "all" and three switches, the third to come on flips the door, and then any one going
    // off flips it back. With "any", the first one on flips it, and only the last one off flips it
    // back.
    if (!takesEverySwitch || AreAllSwitches(isOn)) SetIsOpened(!isOpened_);
}

bool Door::AreAllSwitches(bool on) const {
    // Empty entries count as agreeing, so a gap in the list cannot block the door.
    return std::ranges::all_of(switches, [&](const Ref<Switch>& member) { return !member || member->isOn() == on; });
}

KOVA_TYPE(GenericDoor, Door) {
    KOVA_FIELDS(animator, playDoorOpenEvent, playDoorCloseEvent, objectsToActivateOnOpened, openSound);
}

void GenericDoor::OnFirstFrame() {
    // The close-ups are muted while the base class applies the initial state, so a door that
    // starts open does not play one as the level begins. The settings are put back afterwards.
    const bool showsOpening = std::exchange(playDoorOpenEvent, false);
    const bool showsClosing = std::exchange(playDoorCloseEvent, false);
    Door::OnFirstFrame();
    playDoorOpenEvent = showsOpening;
    playDoorCloseEvent = showsClosing;
}

void GenericDoor::SetIsOpened(bool isOpened) {
    const bool hasCloseUp = isOpened ? playDoorOpenEvent : playDoorCloseEvent;
    // Nothing changes in this call when a close-up plays: the event player receives the door and
    // the wanted state instead. Asking for the state the door is already in skips the close-up.
    if (hasCloseUp && isOpened != this->isOpened()) return GenericGameEventPlayer::PlayDoorOpenEvent(*this, isOpened);

    Door::SetIsOpened(isOpened);
    PlayDoorAnimation();
    // Only opening goes further; closing leaves the activated objects as they are.
    if (!this->isOpened()) return;

    SetAllActive(objectsToActivateOnOpened, true);
    AudioManager::PlaySoundAtPoint(openSound, position());
}

void GenericDoor::PlayDoorAnimation() {
    if (animator) animator->SetBool(AnimParam_IsOpened, isOpened());
}

KOVA_TYPE(SlidingDoor, GenericDoor) {
    KOVA_FIELDS(doorLeft, doorRight, doorLeftPosition_Opened, doorLeftPosition_Closed, doorRightPosition_Opened,
                doorRightPosition_Closed, animateScale, doorLeftScale_Opened, doorLeftScale_Closed,
                doorRightScale_Opened, doorRightScale_Closed, openDuration);
}

void SlidingDoor::PlayDoorAnimation() {
    // Stops a slide still under way, so that two sequences do not pull the same leaves in
    // different directions.
    doorTweenSequence_.Kill();
    doorTweenSequence_ = CreateAnimationSequence();
}

Tween SlidingDoor::CreateAnimationSequence() {
    // Real time keeps the leaves moving when game time is slowed or stopped.
    const Tween sequence = Tween::Sequence(this).InRealTime();
    const auto slide = [&](const Ref<SceneObject>& leaf, Vec3 position, Vec3 scale) {
        // Everything is placed at time 0, so both leaves move and scale together. Only the target
        // is given, so a half-open door turns round from where it is.
        sequence.At(0, Tween::MoveLocal(leaf, position, openDuration));
        if (animateScale) sequence.At(0, Tween::Scale(leaf, scale, openDuration));
    };
    if (isOpened()) {
        slide(doorLeft, doorLeftPosition_Opened, doorLeftScale_Opened);
        slide(doorRight, doorRightPosition_Opened, doorRightScale_Opened);
    } else {
        slide(doorLeft, doorLeftPosition_Closed, doorLeftScale_Closed);
        slide(doorRight, doorRightPosition_Closed, doorRightScale_Closed);
    }
    return sequence;
}

KOVA_TYPE(SlidingDoor_WithLightIndicator, SlidingDoor) {
    KOVA_FIELDS(doorLight, doorLightColor_Opened, doorLightColor_Closed);
}

Tween SlidingDoor_WithLightIndicator::CreateAnimationSequence() {
    const Color color = isOpened() ? doorLightColor_Opened : doorLightColor_Closed;
    // Joins the slide at time 0 with the same duration, so the light finishes changing as the
    // leaves arrive.
    return SlidingDoor::CreateAnimationSequence().At(0, Tween::Tint(doorLight->material(), color, openDuration));
}

KOVA_TYPE(DoorSwitchLamps, Component) { KOVA_FIELDS(door, lamp, spacing, minSwitches, onColor, offColor); }

void DoorSwitchLamps::OnFirstFrame() {
    if (!door) door = GetInParents<Door>();
    // Doors that need just one switch get a count of 0, and so no lamps.
    const int count = door && door->dependOnAllSwitches ? int(door->switches.size()) : 0;
    if (count < minSwitches) return;

    for (int i = 0; i < count; ++i) {
        // Centres the row on this object: 3 lamps spaced 2 apart sit at -2, 0 and 2. Dividing as a
        // float keeps even counts centred too, with 4 lamps running from -3 to 3.
        const Vec3 place = kRight * (spacing * (float(i) - float(count - 1) / 2));
        lamps_.push_back(Instantiate(lamp, {.parent = object(), .position = place}));
        lamps_.back()->object().SetActive(true);
    }
    // Colours the new lamps at once instead of leaving them in the template's colour until the
    // next late tick.
    LateTick();
}

void DoorSwitchLamps::LateTick() {
    for (size_t i = 0; i < lamps_.size(); ++i) {
        // Lamps and switches are paired by index, so the door's list must keep its order and not
        // get shorter. A switch added later gets no lamp.
        const Ref<Switch>& each = door->switches[i];
        lamps_[i]->color = each && each->isOn() ? onColor : offColor;
    }
}

KOVA_TYPE(DoorOnOffCycleTimer, Component) { KOVA_FIELDS(door, openDuration, closeDuration, elapsedTime); }

void DoorOnOffCycleTimer::Tick() {
    elapsedTime += GameTime::deltaTime();
    // Each duration is the time spent in that state. A preset elapsedTime shortens the first
    // phase: 1.5 with an openDuration of 2 leaves 0.5 seconds open.
    if (elapsedTime <= (door->isOpened() ? openDuration : closeDuration)) return;

    elapsedTime = 0;
    door->SetIsOpened(!door->isOpened());
}

KOVA_TYPE(DoorTrigger, Component) {
    KOVA_FIELDS(door, openOnEnter, openOnExit, deactivateOnZoneEnter, deactivateOnZoneExit, canTriggerByEnemy,
                canTriggerByPlayer);
}

void DoorTrigger::React(const Collider& other, bool open, bool deactivate) {
    const bool counts = (canTriggerByPlayer && other.Get<PlayerEntity>()) || (canTriggerByEnemy && other.Get<Enemy>());
    if (!counts) return;

    door->SetIsOpened(open);
    // Reached only by a collider that counts, so one filtered out above does not use up a
    // single-use trigger.
    if (deactivate) object().SetActive(false);
}

}  // namespace kova
