/*
 * Plays the reunion in one coroutine with the controls locked from the first step to the win.
 * Dunmo, entity_Pirel and playerTavro may each be missing: the first two then get no alert, and
 * the last is taken from the walker's agent.
 */
#include "game/events/story/world2/Reunions.h"

#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/WalkerProgress.h"

namespace kova {

KOVA_TYPE(Event_World_2_Level_7_TavroDunmoPirelReunion, GameEventObject) {
    KOVA_FIELDS(playerTavro, entity_Pirel, tavroNPC, tavroReachedDestinationDistance);
}

Routine Event_World_2_Level_7_TavroDunmoPirelReunion::Play() {
    LockControls();
    co_await Seconds(1.5);

    if (const auto dunmo = PlayerCharactersManager::instance()->GetPlayer(CharacterId::Dunmo)) AlertOver(dunmo);
    if (entity_Pirel) AlertOver(entity_Pirel);
    co_await Seconds(0.5);

    co_await Say(std::string(DialogMeet));

    tavroNPC->Activate();
    if (!playerTavro) playerTavro = tavroNPC->agent->Get<PlayerEntity>();
    playerTavro->object().SetActive(true);
    co_await Seconds(0.5);

    CameraFollows(playerTavro);
    // The target is the played character's own object, not a mark placed in the level, so the walk
    // goes to wherever that character stands.
    tavroNPC->target = Player()->object();
    WalkerProgress progress(tavroNPC);
    co_await Until([&] { return progress.HasArrived(tavroReachedDestinationDistance); });
    co_await Say(std::string(DialogTogether));

    Win();
}

}  // namespace kova
