/*
 * Waits on the energy bridge, then runs the crossing and the ambush as one coroutine that locks
 * the controls and ends in the win. The squad is looked up only after that wait, and the same
 * references then serve the camera, the walk and the alerts.
 */
#include "game/events/story/world2/Traps.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/WalkerProgress.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/level/movers/MovingPlatform.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_9_Trap, GameEventObject) {
    KOVA_FIELDS(energyBridge, energyBridgeFocusPoint, npc_Tavro, npc_Dunmo, npc_Pirel, trapDestination, npc_Vulk,
                enemyAmbushSpawner, backgroundMusicController, dangerMusic, entity_Tavro, entity_Dunmo, entity_Pirel);
}

Routine Event_World_2_Level_9_Trap::Play() {
    co_await Until([this] { return energyBridge->isActivated(); });

    LockControls();
    const auto squad = PlayerCharactersManager::instance();
    entity_Tavro = squad->GetPlayer(CharacterId::Tavro);
    entity_Dunmo = squad->GetPlayer(CharacterId::Dunmo);
    entity_Pirel = squad->GetPlayer(CharacterId::Pirel);
    npc_Vulk->SetActive(true);
    ReleaseCamera();
    co_await CameraFocus(energyBridgeFocusPoint, 1.5, Clock::Real);

    co_await Seconds(1);

    CameraFollows(entity_Tavro);
    co_await Say(std::string(DialogCross));

    Walk(npc_Tavro, trapDestination);
    // Each follows the one ahead: Dunmo's target is Tavro himself and Pirel's is Dunmo. Only Tavro
    // has a fixed destination, and only his arrival is waited for.
    Walk(npc_Dunmo, entity_Tavro);
    Walk(npc_Pirel, entity_Dunmo);
    CameraFollows(entity_Tavro);

    WalkerProgress progress(npc_Tavro);
    // Either sign of arrival will do: the walker's own flag, or WalkerProgress given the walker's
    // own reach distance. Once the flag is set, HasArrived isn't called.
    co_await Until([&] { return npc_Tavro->reachedTarget || progress.HasArrived(npc_Tavro->reachTargetDistance); });
    if (backgroundMusicController) backgroundMusicController->musicClip = dangerMusic;
    Music(dangerMusic);
    AlertOver(entity_Tavro);
    AlertOver(entity_Dunmo);
    AlertOver(entity_Pirel);
    ReleaseCamera();
    co_await CameraFocus(npc_Vulk, 1, Clock::Real);

    // From here on Pirel's object is inactive, and the second round of alerts names only Tavro and
    // Dunmo.
    entity_Pirel->object().SetActive(false);
    co_await Say(std::string(DialogAmbushed));

    CameraFollows(entity_Tavro);
    enemyAmbushSpawner->Trigger();
    AlertOver(entity_Tavro);
    AlertOver(entity_Dunmo);
    co_await Say(std::string(DialogSurrounded));

    co_await Seconds(1);
    Win();
}

}  // namespace kova
