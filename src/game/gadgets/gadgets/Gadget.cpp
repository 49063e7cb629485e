/*
 * Loads a gadget's saved level when it is created, and cancels a gadget that is still running when
 * it is torn down.
 */
#include "game/gadgets/gadgets/Gadget.h"

#include "game/data/save/GameData.h"
#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_TYPE(Gadget, Component) {
    KOVA_FIELDS(gadgetId, cancellableGadgets, level, shouldApplySavedStats);
    KOVA_METHODS(OnActionButtonDown, OnActionButtonUp, Cancel);
}

void Gadget::OnCreate() {
    if (shouldApplySavedStats) ApplySavedStats();
}

void Gadget::OnTornDown() {
    if (isRunning()) Cancel();
}

void Gadget::ApplySavedStats() {
    const Ref<GameData> gameData = GameDataManager::gameData();
    if (!gameData) return;
    // Without a saved record the gadget keeps the level it already has.
    if (const auto saved = gameData->GetGadgetStatsData(gadgetId)) level = saved->level;
}

}  // namespace kova
