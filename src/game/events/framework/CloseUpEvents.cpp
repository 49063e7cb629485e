/*
 * Every close-up takes the same path: Play hands PlayCloseUp a place and a routine, and Visit
 * moves the camera there, runs the routine and moves the camera back. The whole visit runs inside
 * WhilePaused, which is why the delays here are in real seconds. ChooseTargetToReturnTo lets a
 * kind of event change where the camera ends up.
 */
#include "game/events/framework/CloseUpEvents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switchable.h"

namespace kova {

Routine CloseUpEvent::PlayCloseUp(Vec3 place, float focusDuration, Routine scene) {
    return WhilePaused(Visit(place, focusDuration, std::move(scene)));
}

Routine CloseUpEvent::Visit(Vec3 place, float focusDuration, Routine scene) {
    const Ref<MainCameraController> camera = MainCameraController::instance();
    // Read before ReleaseCamera, because the way back is chosen from this copy.
    const Ref<SceneObject> formerTarget = camera->target;
    ReleaseCamera();
    co_await camera->Focus(place, focusDuration, true);
    co_await scene;

    // Chosen only after the scene has run, so that an override can take into account what the
    // scene did to the camera.
    const Ref<SceneObject> home = ChooseTargetToReturnTo(formerTarget);
    co_await CameraFocus(home, focusDuration, Clock::Real);
    CameraFollows(home);
}

Ref<SceneObject> CloseUpEvent::ChooseTargetToReturnTo(Ref<SceneObject> formerTarget) const {
    return formerTarget ? formerTarget : Ref(Player()->object());
}

KOVA_TYPE(CameraFocusEvent, GameEventObject) { KOVA_FIELDS(focusDuration, focusTarget, eventSequence, focusPosition); }

Routine CameraFocusEvent::Play() {
    // The position is read once, so a target that moves later does not take the camera with it.
    if (focusTarget) SetFocusPosition(*focusTarget);
    // PlaySteps moves the routine out, so one given through SetRoutine has to be given again
    // before another play.
    if (!eventSequence.IsEmpty()) SetRoutine(eventSequence.Routine());
    co_await PlayCloseUp(focusPosition, focusDuration, PlaySteps());
}

KOVA_TYPE(GenericDoorOpenEvent, GameEventObject) {
    KOVA_FIELDS(target, cameraFocusDuration, doorAnimationDuration, doorOpenDelayWithoutAnimation,
                doorOpenDurationWithoutAnimation, isOpened);
}

Routine GenericDoorOpenEvent::Play() { co_await PlayCloseUp(target->position(), cameraFocusDuration, MoveDoor()); }

Routine GenericDoorOpenEvent::MoveDoor() {
    // An animated door is set first and then given time to move. Without an animator the delay
    // comes first, so that the door is seen in its old state before it changes. With the defaults
    // either way takes about a second: 1, or 0.5 + 0.5.
    if (const Ref<Animator> animator = target->animator) {
        SetDoorAtOnce();
        co_await NextFrame();
        // Lets the door move while the level is paused. Afterwards the setting becomes false,
        // whatever it was before.
        animator->usesRealTime = true;
        co_await RealSeconds(doorAnimationDuration);
        animator->usesRealTime = false;
    } else {
        co_await RealSeconds(doorOpenDelayWithoutAnimation);
        SetDoorAtOnce();
        co_await RealSeconds(doorOpenDurationWithoutAnimation);
    }
}

// With its flags set, the door would only ask for this close-up again.
void GenericDoorOpenEvent::SetDoorAtOnce() {
    const bool playsOpenEvent = std::exchange(target->playDoorOpenEvent, false);
    const bool playsCloseEvent = std::exchange(target->playDoorCloseEvent, false);
    target->SetIsOpened(isOpened);
    target->playDoorOpenEvent = playsOpenEvent;
    target->playDoorCloseEvent = playsCloseEvent;
}

// Unless the door's reactions have given the camera a target, that is the selected player.
Ref<SceneObject> GenericDoorOpenEvent::ChooseTargetToReturnTo(Ref<SceneObject> formerTarget) const {
    // The camera's present target only decides the case and is not itself returned. Passing null
    // makes the base choose the player.
    return CloseUpEvent::ChooseTargetToReturnTo(MainCameraController::instance()->target ? formerTarget : nullptr);
}

KOVA_TYPE(GenericSwitchToggleEvent, GameEventObject) {
    KOVA_FIELDS(target, cameraFocusDuration, switchToggleDelay, switchToggleDuration, isOn, switchOnSound,
                switchOffSound);
}

Routine GenericSwitchToggleEvent::Play() {
    // Toggle uses the ISwitchable without testing for it and relies on this check.
    if (target->Get<ISwitchable>()) co_await PlayCloseUp(target->position(), cameraFocusDuration, Toggle());
}

Routine GenericSwitchToggleEvent::Toggle() {
    co_await RealSeconds(switchToggleDelay);
    target->Get<ISwitchable>()->SetIsOn(isOn);
    // Only the sound of the new state is considered; if it is unset, the switch is silent.
    if (const Asset<AudioClip>& sound = isOn ? switchOnSound : switchOffSound) AudioManager::PlaySoundOneShot(sound);
    co_await RealSeconds(switchToggleDuration);
}

}  // namespace kova
