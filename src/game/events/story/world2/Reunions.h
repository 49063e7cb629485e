#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

/// Dunmo and Pirel have opened the crane cab: Tavro comes out and walks over to them, and the level is won when he
/// stands beside the one being played. Height does not count, so he may stop below a ledge they stand on. A Tavro
/// who makes no headway for a while (a crate in his way, a gap he can't cross) is put at their side, so that the
/// reunion always ends.
class Event_World_2_Level_7_TavroDunmoPirelReunion : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_7_TavroDunmoPirelReunion>& type);

    static constexpr std::string_view DialogMeet = "Dialog_World_2_Level_7_afterMeetTavro_part1";
    static constexpr std::string_view DialogTogether = "Dialog_World_2_Level_7_afterMeetTavro_part2";

    Ref<PlayerEntity> playerTavro;  ///< When unset, the character `tavroNPC` drives.
    Ref<PlayerEntity> entity_Pirel;
    Ref<NPCPlayerBehaviour_Seek> tavroNPC;
    float tavroReachedDestinationDistance = 3;

    Routine Play() override;
};

}  // namespace kova
