#include "game/events/story/ranked/RankedIntros.h"

#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_PLAIN_TYPE(RankedGadgetIntro, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_1, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_2, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_3, RankedGadgetIntro);
KOVA_PLAIN_TYPE(LevelIntro_Rank_1_Mission_4, RankedGadgetIntro);

// A gadget the player owns already stays where the player put it.
Routine RankedGadgetIntro::PlayOnDialogFinished() {
    GameData& save = *GameDataManager::gameData();
    const Ref<PlayerEntity> hero = PlayerCharactersManager::instance()->GetPlayer(hero_);
    if (save.IsGadgetUnlocked(gadget_) || !hero) co_return;

    save.UnlockGadget(gadget_);
    hero->playerActionController()->EquipGadget(gadget_, 0);
}

}  // namespace kova
