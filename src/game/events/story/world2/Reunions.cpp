#include "game/events/story/world2/Reunions.h"

#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"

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
    tavroNPC->target = Player()->object();
    walk_.Begin(Length(Flat(tavroNPC->target->position() - playerTavro->position())));
    co_await Until([this] { return HasArrived(); });
    co_await Say(std::string(DialogTogether));

    Win();
}

bool Event_World_2_Level_7_TavroDunmoPirelReunion::HasArrived() {
    const Ref<SceneObject> goal = tavroNPC->target;
    if (!goal) return false;
    if (Near(goal, playerTavro, tavroReachedDestinationDistance)) return true;

    if (!walk_.HasStalled(Length(Flat(goal->position() - playerTavro->position())))) return false;
    PutBeside(goal);
    return true;
}

// Within reach, on the side he came from, so that he ends up where the player can see him arrive.
void Event_World_2_Level_7_TavroDunmoPirelReunion::PutBeside(const Ref<SceneObject>& goal) {
    tavroNPC->CancelAgentMovement();
    const Vec3 away = Flat(playerTavro->position() - goal->position());
    const Vec3 side = LengthSquared(away) > 0 ? Normalized(away) : kForward;
    const float gap = std::min(1.5f, tavroReachedDestinationDistance * 0.5f);
    playerTavro->object().SetPose(goal->position() + side * gap, playerTavro->object().rotation());
    playerTavro->characterController->Stop();
}

}  // namespace kova
