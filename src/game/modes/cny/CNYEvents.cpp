/*
 * Plays three scripted scenes as coroutines: a camera cut to the fireworks, a spoken tutorial and
 * the ending. Each takes control from the player before its first wait. The first two hand it back
 * when they finish, while the ending leaves for level selection instead.
 */
#include "game/modes/cny/CNYEvents.h"

#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraEffector.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/framework/views/UIViewController.h"
#include "game/modes/cny/CNYLevelManager.h"

namespace kova {

KOVA_TYPE(CNY_Camera, GameEventObject) { KOVA_FIELDS(cameraPosition, fireworksEvent, ceo, cer); }
KOVA_TYPE(CNY_CatchingOranges_Tutorial, GameEventObject) {}
KOVA_TYPE(CNYLevelEndingEvent_2020, TowerRigEnding) {}

Routine CNY_Camera::Play() {
    // Kept for the whole scene, so the hero who loses control is the one who gets it back, after
    // waits of 3.5 seconds in all.
    const Ref<PlayerEntity> hero = Player();
    ToggleControlUI(false);
    TogglePlayerControllability(*hero, false);
    co_await Seconds(0.5);

    MainCameraController& camera = *MainCameraController::instance();
    camera.SetTarget(cameraPosition);
    // Worn while the camera follows the show, and dropped with it when the camera goes back to the hero.
    camera.AddEffector(cameraPosition, *ceo);
    camera.AddEffector(cameraPosition, *cer);
    co_await Seconds(0.5);
    for (const ReactionList<>& fireworks : fireworksEvent) fireworks();
    co_await Seconds(2.5);

    camera.SetTarget(&hero->object());
    ToggleControlUI(true);
    TogglePlayerControllability(*hero, true);
}

Routine CNY_CatchingOranges_Tutorial::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(Dialog));
    co_await Seconds(0.5);
    UnlockControls();
}

Routine CNYLevelEndingEvent_2020::Play() {
    // A run that is no longer in play gets no win, panel or reward here.
    if (!IsRunInPlay()) co_return;

    LockForEnding();
    GameManager::instance()->WinGame(false);
    co_await Say(std::string(DialogEnding));
    co_await TowerCamera({});
    co_await TransitionOut(level);

    co_await OpenEndingPanel();
    co_await endingPanelController->WaitForClosed();
    // The packets are judged only now, after the player has closed the panel.
    co_await GiveRewards(CNYLevelManager::instance()->HasCollectedAllAngpao());
    LeaveForLevelSelection();
}

}  // namespace kova
