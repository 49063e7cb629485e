#include "game/events/story/world2/Capture.h"

#include "engine/tween/Tween.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"
#include "game/entities/PlayerEntity.h"
#include "game/events/framework/WalkerProgress.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_15_UnexpectedEncounter, GameEventObject) {
    KOVA_FIELDS(npc_Pirel, pirelDestination, pirelReachedDestinationDistance, pirelShockedDelay, robot,
                robotReachDestinationDuration, robotMovementTweenCurve, robotDestination, playerPirel);
}

// A walk that gets nowhere puts Pirel at the plaza's middle, so the walker always comes down. The walker sets itself up
// as it appears, with its jets out, before they are lit for the descent.
Routine Event_World_2_Level_15_UnexpectedEncounter::Play() {
    LockControls();
    playerPirel = Player();
    playerPirel->infiniteHp = true;
    npc_Pirel->target = pirelDestination;
    npc_Pirel->Activate();
    WalkerProgress walk(npc_Pirel);
    co_await Until([&] { return walk.HasArrived(pirelReachedDestinationDistance); });

    Appear(robot->object());
    robot->animationController->ToggleActivactionState(true);
    robot->ToggleThrusters(true);
    robot->ToggleGroundSparks(true);
    const Tween descent = Tween::Move(robot->object(), robotDestination->position(), robotReachDestinationDuration)
                              .Eased(robotMovementTweenCurve);
    co_await Seconds(pirelShockedDelay);

    AlertOver(playerPirel);
    co_await descent;

    CameraFollows(robot);
    co_await Seconds(2);

    robot->ToggleThrusters(false);
    robot->ToggleGroundSparks(false);
    co_await Say(std::string(DialogEndMeetUp));

    Win();
}

}  // namespace kova
