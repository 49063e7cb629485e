/*
 * Holds the routines of events that levels share: ending the level, timed trials, a camera shot
 * and the welcome of a rescued character. A trial's routine ends as soon as it has set its
 * countdown, which carries the name of the event for when time is up. The steam shot leaves the
 * level running and so locks the controls itself, while the welcome runs inside a pause.
 */
#include "game/events/framework/LevelEvents.h"

#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_PLAIN_TYPE(GameOverEvent, GameEventObject);
KOVA_PLAIN_TYPE(GameWinEvent, GameEventObject);
KOVA_PLAIN_TYPE(TimerCountdown, GameEventObject);
KOVA_PLAIN_TYPE(GadgetDashPawsTrialStartedEvent, GameEventObject);

KOVA_TYPE(GenericActionEvent, GameEventObject) { KOVA_FIELDS(eventSequence); }

Routine GameOverEvent::Play() { co_return GameManager::instance()->GameOver(); }

Routine TimerCountdown::Play() {
    ForbidRevival();
    CountDownTo(GenericGameEventPlayer::GameWinEventName, 180);
    co_return;
}

Routine GadgetDashPawsTrialStartedEvent::Play() {
    ForbidRevival();
    // The countdown of TimerCountdown turned round: here running out of time is the loss.
    CountDownTo(GenericGameEventPlayer::GameOverEventName, 80);
    co_return;
}

KOVA_TYPE(Steam_On, GameEventObject) { KOVA_FIELDS(cameraPosition, steamEvent); }

Routine Steam_On::Play() {
    // Kept for the whole shot, so that the camera returns to whoever Player() gave at its start,
    // after 0.5 + 0.5 + 1.5 = 2.5 seconds of waiting.
    const Ref<PlayerEntity> witness = Player();
    // Paired with UnlockControls at the end: a step added in between must not leave early, or the
    // controls stay locked.
    LockControls();
    co_await Seconds(0.5);
    CameraFollows(cameraPosition);
    co_await Seconds(0.5);
    for (const ReactionList<>& reactions : steamEvent) reactions();
    co_await Seconds(1.5);
    CameraFollows(witness);
    UnlockControls();
}

KOVA_TYPE(PlayerRescuedEvent, GameEventObject) {
    KOVA_FIELDS(playerId, dialog);
    type.Names("dialog", NamedThing::Dialog);
}

Routine PlayerRescuedEvent::Welcome() {
    co_await NextFrame();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    PlayerPanelController::instance()->TogglePlayerStatsPanel(squad->GetSelectablePlayer(playerId), true);
    squad->SwitchPlayer(playerId);
    // Timed on the real clock, because the level is paused during this routine.
    co_await CameraFocus(MainCameraController::instance()->target, 1, Clock::Real);
    co_await Say(dialog);
}

}  // namespace kova
