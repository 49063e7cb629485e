/*
 * Brings the walker into two levels, each time staging it under locked controls and releasing it
 * just before they are unlocked. The first script ends there and leaves the fight to itself; the
 * second stays on, waits for the walker's destruction and then wins the level.
 */
#include "game/events/story/world2/WalkerFights.h"

#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_12_RobotAppeared, GameEventObject) {
    KOVA_FIELDS(robot, robotLandedFocusPoint, robotLandedPoint, robotStandbyPositionOffset, robotLandingDuration,
                robotLandingTweenCurve, robotLandedEffect);
}

Routine Event_World_2_Level_12_RobotAppeared::Play() {
    LockControls();
    ReleaseCamera();
    // Started, not awaited, so the camera travels while the walker drops.
    Start(CameraFocus(robotLandedFocusPoint, 1, Clock::Scaled));
    Stage(robot);
    // The level's placement is the landing spot, so it must be read before the offset is added.
    // With a landing at height 0 and an offset of 10 upwards, the walker starts at 10 and is moved
    // back to 0.
    const Vec3 landing = robot->position();
    robot->object().SetPosition(landing + robotStandbyPositionOffset);
    co_await Tween::Move(robot->object(), landing, robotLandingDuration).Eased(robotLandingTweenCurve);

    robot->animationController->Landed();
    if (robotLandedEffect) {
        robotLandedEffect->SetPosition(robotLandedPoint->position());
        robotLandedEffect->SetActive(true);
    }
    co_await Seconds(0.5);

    CameraTargetSelectedPlayer();
    co_await Seconds(0.5);

    Release(robot);
    UnlockControls();
}

KOVA_TYPE(Event_World_2_Level_13_RobotAppeared, GameEventObject) {
    KOVA_FIELDS(robot, screenShaker, bossWarningViewController, backgroundMusicController, bossMusic);
}

Routine Event_World_2_Level_13_RobotAppeared::Play() {
    LockControls();
    if (backgroundMusicController) backgroundMusicController->musicClip = bossMusic;
    AudioManager::CrossFadeMusic(bossMusic, 1);
    screenShaker->Shake();
    AlertOver(Player());
    PlayerFaces(robot);
    co_await Seconds(1);

    Stage(robot);
    CameraFollows(robot);
    bossWarningViewController->Show();
    ToggleWarningOverlay(true);
    co_await Seconds(3);

    CameraTargetSelectedPlayer();
    co_await Seconds(1);

    co_await Say(std::string(DialogAppears));

    Release(robot);
    UnlockControls();
    LockOn(robot);

    co_await Until([this] { return IsDestroyed(); });
    Player()->infiniteHp = true;
    co_await Seconds(1);

    ToggleWarningOverlay(false);
    LockControls();
    if (robot) DropLockOn(robot);
    co_await Seconds(1);

    co_await Say(std::string(DialogDefeated));

    Win();
}

// An empty reference counts as destroyed, and is tested first so that isDestroyed is never called
// through it. The same case is why DropLockOn is guarded in Play.
bool Event_World_2_Level_13_RobotAppeared::IsDestroyed() const { return !robot || robot->isDestroyed(); }

}  // namespace kova
