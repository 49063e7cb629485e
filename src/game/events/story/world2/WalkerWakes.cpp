#include "game/events/story/world2/WalkerWakes.h"

#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/level/switching/Door.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_11_RobotActivated, GameEventObject) {
    KOVA_FIELDS(npc_player, door, screenShaker, robot, robotDestination, robotReachDestinationDuration,
                playerEscapeDestination, backgroundMusicController, dangerMusic);
}

// The controls never come back in this scene, so whatever is still awake in the hangar must not be able to finish
// off a squad that can no longer move: the level ends won.
Routine Event_World_2_Level_11_RobotActivated::Play() {
    LockControls();
    TogglePlayersInfiniteHp(true);
    screenShaker->Shake();
    co_await Seconds(1);

    if (backgroundMusicController) backgroundMusicController->musicClip = dangerMusic;
    Music(dangerMusic);
    co_await Say(std::string(DialogShakes));

    co_await Seconds(0.5);

    CameraFollows(robot);
    co_await Seconds(1);

    PlayerFaces(robotDestination);
    robot->animationController->ToggleActivactionState(true);
    co_await Seconds(2);

    screenShaker->Shake();
    co_await robot->SimpleMoveTo(robotDestination->position(), robotReachDestinationDuration, 0.5f, 1);

    robot->Start(robot->SimpleLookAt(door->position(), 1));
    CameraTargetSelectedPlayer();
    co_await Seconds(0.5);

    co_await Say(std::string(DialogActivated));

    door->SetIsOpened(true);
    co_await Seconds(0.5);

    // Leaving the squad hands the selection, and with it the camera, to whoever is left, who may be far off; the
    // camera stays with the one who runs, so that the bolt through the door is seen.
    Walk(npc_player, playerEscapeDestination);
    CameraFollows(npc_player->agent);
    co_await Seconds(1.5);

    CameraFollows(robot);
    Win();
}

}  // namespace kova
