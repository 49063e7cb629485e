/*
 * Hands over the gadget and hero that each mission's constructor chose; the four subclasses differ
 * in nothing but that pair, and share one routine.
 */
#include "game/events/story/ranked/RankedIntros.h"

namespace kova {

KOVA_PLAIN_TYPE(RankedGadgetIntro, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_1, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_2, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_3, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_4, RankedGadgetIntro);

Routine RankedGadgetIntro::PlayOnDialogFinished() { co_return GiveGadget(gadget_, hero_, 0); }

}  // namespace kova
