/*
 * Carries the walker level from the cockpit's boot to its teleporter. The first script waits for
 * the display to finish booting, by event or by looking at its state, and then speaks. The other
 * two share a base that pauses the level, takes the camera to the teleporter and brings it back,
 * each doing its own part in between.
 */
#include "game/events/story/world2/Pilot.h"

#include "engine/animation/Animator.h"
#include "game/data/run/GameManager.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/ui/hud/RobotHUDController.h"

namespace kova {

namespace {

// Null when there is no cockpit display, so callers check the result each time they ask.
Ref<RobotHUDAnimationController> CockpitDisplay() {
    const Ref<RobotHUDController> hud = RobotHUDController::instance();
    return hud ? hud->hudAnimationController : nullptr;
}

}  // namespace

KOVA_TYPE(Event_World_2_Level_14_ActivationCompleted, GameEventObject) {
    KOVA_FIELDS(activationCompleted);
    KOVA_METHODS(OnActivationCompleted);
}

Routine Event_World_2_Level_14_ActivationCompleted::Play() {
    if (const auto display = CockpitDisplay()) {
        display->ActivationCompletedEvent.Subscribe(this,
                                                    &Event_World_2_Level_14_ActivationCompleted::OnActivationCompleted);
    }
    // Two ways out, because the event alone could be missed: if the boot was over before the
    // subscription, no call comes, but the state check ends the wait.
    co_await Until([this] { return activationCompleted || IsNotBooting(); });
    co_await Say(std::string(DialogAfterHUDappear));
}

void Event_World_2_Level_14_ActivationCompleted::OnActivationCompleted() {
    if (const auto display = CockpitDisplay()) {
        // Drops the subscription on the first call, so a later activation does not come back here.
        display->ActivationCompletedEvent.Unsubscribe(
            this, &Event_World_2_Level_14_ActivationCompleted::OnActivationCompleted);
    }
    activationCompleted = true;
}

// A display asked to boot may not have entered its boot animation yet, and reads as dark for that moment.
bool Event_World_2_Level_14_ActivationCompleted::IsNotBooting() {
    const auto display = CockpitDisplay();
    if (!display || !display->animator || !display->isActivated()) return true;
    const AnimatorId state = display->animator->CurrentState().name;
    // While activated, "Dark" and "Activating" both give false and the wait goes on; a move to
    // another state gives true and ends it.
    return state != AnimatorId("Activating") && state != AnimatorId("Dark");
}

KOVA_TYPE(TeleporterShowing, GameEventObject) { KOVA_FIELDS(teleporterFocusPoint, teleporterFocusDuration); }

// The camera keeps its follow target, which stands still while the level is paused.
Routine TeleporterShowing::GoToTeleporter() {
    ToggleControlUI(false);
    GameManager::instance()->PauseGame();
    MainCameraController& camera = *MainCameraController::instance();
    followed_ = camera.target;
    position_ = camera.object().position();
    rotation_ = camera.object().rotation();
    co_await CameraGlide(teleporterFocusPoint, teleporterFocusDuration, Clock::Real);
}

// The old target goes straight back into the camera, so that the effectors it had are left as they were.
Routine TeleporterShowing::ComeBack() {
    // The level resumes only once the camera is home, so nothing happens to the player out of
    // sight.
    co_await CameraGlide(position_, rotation_, 1, Clock::Real);
    MainCameraController::instance()->target = followed_;
    GameManager::instance()->ResumeGame();
    ToggleControlUI(true);
}

KOVA_TYPE(Event_World_2_Level_14_TeleporterBarrierDeactivated, TeleporterShowing) { KOVA_FIELDS(barrier); }

Routine Event_World_2_Level_14_TeleporterBarrierDeactivated::Play() {
    co_await GoToTeleporter();
    // Waits on real time because the level is paused. With a focus duration of 2, the whole
    // showing takes 2 + 1 + 1 + 1 = 5 seconds.
    co_await RealSeconds(1);

    barrier->SetActive(false);
    co_await RealSeconds(1);

    co_await ComeBack();
}

KOVA_PLAIN_TYPE(Event_World_2_Level_14_TeleporterExplanation, TeleporterShowing);

Routine Event_World_2_Level_14_TeleporterExplanation::Play() {
    co_await GoToTeleporter();
    // The level stays paused for as long as the dialog is open, so reading slowly costs the player
    // nothing.
    co_await Say(std::string(DialogAfterRevealExit));
    co_await ComeBack();
}

}  // namespace kova
