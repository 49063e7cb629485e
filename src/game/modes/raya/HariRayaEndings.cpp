/*
 * Plays the closing scenes of the Hari Raya levels. Each routine locks the level for its ending,
 * speaks its lines, clears the level away, opens the ending panel and waits for it to close, and
 * only then gives rewards and leaves for level selection. Whether all packets were collected sets
 * the reward, and in the first ending also the closing line.
 */
#include "game/modes/raya/HariRayaEndings.h"

#include "engine/render/effects/Halo.h"
#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/framework/transforms/CameraHelper.h"
#include "game/framework/views/UIViewController.h"
#include "game/level/switching/Door.h"
#include "game/modes/raya/Raya2019Stories.h"
#include "game/modes/raya/RayaLevelManager.h"

namespace kova {

namespace {

bool IsPerfect() { return RayaLevelManager::instance()->HasCollectedAllPackets(); }

}  // namespace

KOVA_TYPE(HariRayaLevelEndingEvent, SpecialMissionEnding) {
    KOVA_FIELDS(cameraTransitionDuration, cameraTransitionPoint, orthographicSize, level, lensflare,
                lensflareTransitionDuration, endingPanelTransitionDelay, doorTimers, fakeFogPlane,
                objectsToBeActivated);
}

Routine HariRayaLevelEndingEvent::Play() {
    if (!IsRunInPlay()) co_return;

    LockForEnding();
    // No wait lies between the check above and this call, so the win is recorded for the same run
    // that was found in play, before any dialogue can delay it.
    GameManager::instance()->WinGame(false);
    if (fakeFogPlane) fakeFogPlane->SetActive(false);
    co_await Say(std::string(IsPerfect() ? DialogCompleted : DialogIncomplete));

    co_await OrthographicCameraMove();
    StopDoorTimers();
    for (const Ref<SceneObject>& object : objectsToBeActivated) object->SetActive(true);
    co_await Seconds(endingPanelTransitionDelay);

    co_await LensflareTransitionOut();
    co_await OpenEndingPanel();
    // The flare goes out only once the panel is open; earlier, it would uncover a scene whose
    // level and hero are already switched off.
    lensflare->object().SetActive(false);
    co_await endingPanelController->WaitForClosed();

    co_await GiveRewards(IsPerfect());
    LeaveForLevelSelection();
}

Routine HariRayaLevelEndingEvent::OrthographicCameraMove() {
    // The glide is created before the projection switch is awaited, so the two can overlap instead
    // of taking twice cameraTransitionDuration. Awaiting it last makes sure both are done before
    // the doors stop.
    const Tween glide = CameraGlide(cameraTransitionPoint, cameraTransitionDuration, Clock::Scaled);
    co_await CameraProjectionSwitcher::SwitchOrthographic(MainCameraController::mainCamera(), orthographicSize,
                                                          cameraTransitionDuration, 1.9f);
    co_await glide;
}

void HariRayaLevelEndingEvent::StopDoorTimers() {
    for (const Ref<DoorOnOffCycleTimer>& timer : doorTimers) {
        // The timer is stopped before its door is closed, or its cycle could open the door again.
        timer->SetEnabled(false);
        timer->door->SetIsOpened(false);
    }
}

Routine HariRayaLevelEndingEvent::LensflareTransitionOut() {
    lensflare->object().SetActive(true);
    // Read before the tween starts writing to the same alpha: a flare set to 0.8 climbs from 0
    // back to 0.8. The level and hero vanish at that peak.
    const float brightness = lensflare->color.a;
    co_await Tween::Between<float>(lensflare, 0, brightness, lensflareTransitionDuration,
                                   [flare = lensflare](float alpha) { flare->color.a = alpha; });
    level->SetActive(false);
    Player()->object().SetActive(false);
}

namespace MissionHariRaya2018 {

KOVA_TYPE(HariRayaLevelEndingEvent_2018, TowerRigEnding) {}

Routine HariRayaLevelEndingEvent_2018::Play() {
    // A run no longer in play gets no win, dialogue or reward.
    if (!IsRunInPlay()) co_return;

    LockForEnding();
    GameManager::instance()->WinGame(false);
    co_await Say(std::string(DialogPowerActivated));
    co_await TowerCamera(std::string(DialogMissionCompleted));
    co_await TransitionOut(level);

    co_await OpenEndingPanel();
    co_await endingPanelController->WaitForClosed();
    co_await GiveRewards(IsPerfect());
    LeaveForLevelSelection();
}

}  // namespace MissionHariRaya2018

namespace MissionHariRaya2019 {

KOVA_TYPE(HariRayaLevelEndingEvent_2019, SpecialMissionEnding) { KOVA_FIELDS(level); }

Routine HariRayaLevelEndingEvent_2019::Play() {
    // The first two calls come before the lock, so the ending takes control away only once they
    // have been heard.
    co_await HearTheWakingCalls(std::string(DialogWake1), std::string(DialogWake2));

    LockForEnding();
    TogglePlayerControllability(*Player(), false);
    co_await Say(std::string(DialogWake3));
    co_await Seconds(1);
    co_await TransitionOut(level);

    co_await OpenEndingPanel();
    co_await endingPanelController->WaitForClosed();
    co_await GiveRewards(IsPerfect());
    LeaveForLevelSelection();
}

}  // namespace MissionHariRaya2019

}  // namespace kova
