/*
 * Plays three level scripts, each a coroutine that runs its steps in the order written and gives
 * way at its co_awaits. The rescue ends in Win with the controls still locked; the bridge fight
 * and the break-out end by unlocking them, so play goes on after the script.
 */
#include "game/events/story/world2/Prison.h"

#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/level/switching/Door.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_16_DunmoRescued, GameEventObject) { KOVA_FIELDS(npc_Dunmo); }

KOVA_TYPE(Event_World_2_Level_16_FightOnTheBridge, GameEventObject) {
    KOVA_FIELDS(enemyGuard, bridgeDoor1, bridgeDoor2);
}

KOVA_TYPE(Event_World_2_Level_17_PrisonBreak, GameEventObject) {
    KOVA_FIELDS(doors, initialDelay, screenShaker, cameraDistance);
}

Routine Event_World_2_Level_16_DunmoRescued::Play() {
    LockControls();
    CameraFollows(npc_Dunmo);
    co_await RealSeconds(2);
    co_await Say(std::string(DialogMeetDunmo));
    Win();
}

Routine Event_World_2_Level_16_FightOnTheBridge::Play() {
    LockControls();
    bridgeDoor1->SetIsOpened(false);
    bridgeDoor2->SetIsOpened(false);
    Stage(enemyGuard);
    CameraFollows(enemyGuard);
    co_await RealSeconds(5);
    co_await Say(std::string(DialogMeetBusterDroid));

    Release(enemyGuard);
    CameraFollows(Player());
    LockOn(enemyGuard);
    UnlockControls();
    // Read once before the loop, so that each member is held against the same fighter. With two
    // players listed and the first being played, only the second's panel is switched off.
    const Ref<PlayerEntity> fighter = Player();
    for (const Ref<PlayerEntity>& member : PlayerCharactersManager::instance()->players()) {
        if (member != fighter) PlayerPanelController::instance()->TogglePlayerStatsPanel(member, false);
    }
}

Routine Event_World_2_Level_17_PrisonBreak::Play() {
    // The wait comes before the lock, so this script leaves the controls alone for initialDelay, 3
    // seconds unless the level sets another.
    co_await Seconds(initialDelay);
    LockControls();
    screenShaker->Shake();
    AlertOver(Player());
    co_await Seconds(2);

    for (const Ref<Door>& door : doors) door->SetIsOpened(true);
    co_await Say(std::string(DialogAfterGateOpen));
    MainCameraController& camera = *MainCameraController::instance();
    camera.defaultDistance = cameraDistance;
    camera.distance = cameraDistance;
    UnlockControls();
}

}  // namespace kova
