#pragma once

#include "game/events/framework/GameScript.h"
#include "game/framework/sequencing/EventStepSequence.h"

namespace kova {

class AudioClip;
class GenericDoor;

/// The base of events that pause the level, take the camera to a place, and bring it back.
class CloseUpEvent : public GameScript {
protected:
    /// `scene` plays while the camera is there, and must wait in real time.
    Routine PlayCloseUp(Vec3 place, float focusDuration, Routine scene);

    /// Where the camera goes afterwards: back to what it followed before, or else to the selected player.
    virtual Ref<SceneObject> ChooseTargetToReturnTo(Ref<SceneObject> formerTarget) const;

private:
    Routine Visit(Vec3 place, float focusDuration, Routine scene);
};

/// A close-up of any point, with steps of the designer's or the caller's choice.
class CameraFocusEvent : public CloseUpEvent {
public:
    static void Describe(TypeBuilder<CameraFocusEvent>& type);

    float focusDuration = 1;
    Ref<SceneObject> focusTarget;     ///< Holds over `focusPosition`.
    EventStepSequence eventSequence;  ///< Holds over `SetRoutine`, unless it is empty.
    Vec3 focusPosition;

    void SetFocusPosition(const SceneObject& point) { focusPosition = point.position(); }
    void SetFocusPosition(Vec3 position) { focusPosition = position; }
    void SetRoutine(Routine routine) { routine_ = std::move(routine); }

    Routine Play() override;

private:
    Routine PlaySteps() { co_await Start(std::move(routine_)); }

    Routine routine_;
};

/// Opens or closes a door in front of the camera.
class GenericDoorOpenEvent : public CloseUpEvent {
public:
    static void Describe(TypeBuilder<GenericDoorOpenEvent>& type);

    Ref<GenericDoor> target;
    float cameraFocusDuration = 1;
    float doorAnimationDuration = 1;
    float doorOpenDelayWithoutAnimation = 0.5f;
    float doorOpenDurationWithoutAnimation = 0.5f;
    bool isOpened = true;

    Routine Play() override;

private:
    Ref<SceneObject> ChooseTargetToReturnTo(Ref<SceneObject> formerTarget) const override;
    Routine MoveDoor();
    void SetDoorAtOnce();
};

/// Switches something on or off in front of the camera. An object that cannot be switched gets no close-up.
class GenericSwitchToggleEvent : public CloseUpEvent {
public:
    static void Describe(TypeBuilder<GenericSwitchToggleEvent>& type);

    Ref<SceneObject> target;
    float cameraFocusDuration = 1;
    float switchToggleDelay = 0.5f;
    float switchToggleDuration = 0.5f;
    bool isOn = false;
    /// Optional. Heard as the target changes, so that the close-up says what happened even where little moves.
    Asset<AudioClip> switchOnSound;
    Asset<AudioClip> switchOffSound;

    Routine Play() override;

private:
    Routine Toggle();
};

}  // namespace kova
