#include "game/events/story/world2/LevelIntros.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_1, LevelIntroEvent);

Routine LevelIntro_World_2_Level_1::PlayOnDialogFinished() {
    co_return GiveGadget(GadgetId::DashBootsTypeII, CharacterId::Serrin, 0);
}

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_3, LevelIntroEvent);

// Each gadget is looked at on its own: a player who already owns one still gets the other.
Routine LevelIntro_World_2_Level_3::PlayOnDialogFinished() {
    GiveGadget(GadgetId::DashGear, CharacterId::Dunmo, 0);
    GiveGadget(GadgetId::ForceBarrier, CharacterId::Dunmo, 1);
    GiveGadget(GadgetId::DashPaws, CharacterId::Pirel, 0);
    GiveGadget(GadgetId::InvisibleFur, CharacterId::Pirel, 1);
    co_return;
}

}  // namespace kova
