/*
 * Equips the gadgets of the character's saved loadout on creation, and writes later slot changes
 * back into that same list, so both directions go through one lookup.
 */
#include "game/entities/control/PlayerActionController.h"

#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(PlayerActionController, EntityActionController) { KOVA_FIELDS(playerEntity, shouldApplySavedStats); }

std::string PlayerActionController::GetInputControllerId() const { return playerEntity->controllerId; }

void PlayerActionController::OnCreate() {
    EntityActionController::OnCreate();

    const std::vector<GadgetId>* loadout = FindSavedLoadout();
    for (int slot = 0; loadout && slot < std::ssize(*loadout); ++slot) EquipGadget((*loadout)[slot], slot);
}

// Points into the live save data, so writing through it changes the loadout itself. Null means
// there is nothing to load or save.
std::vector<GadgetId>* PlayerActionController::FindSavedLoadout() const {
    const Ref<GameData> gameData = GameDataManager::gameData();
    if (!shouldApplySavedStats || !gameData) return nullptr;

    const auto stats = gameData->GetPlayerStatsData(playerEntity->characterId);
    return stats ? &stats->equippedGadgets : nullptr;
}

void PlayerActionController::SaveSlot(int index, GadgetId gadgetId) {
    std::vector<GadgetId>* loadout = FindSavedLoadout();
    // A slot past the end of the saved list isn't recorded; the list never grows here.
    if (loadout && index < std::ssize(*loadout)) (*loadout)[index] = gadgetId;
}

}  // namespace kova
