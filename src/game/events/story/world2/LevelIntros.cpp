#include "game/events/story/world2/LevelIntros.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_1, LevelIntroEvent);

Routine LevelIntro_World_2_Level_1::PlayOnDialogFinished() {
    co_return GiveGadget(GadgetId::DashBootsTypeII, CharacterId::Serrin, 0);
}

}  // namespace kova
