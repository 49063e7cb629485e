/*
 * Equips characters with gadgets chosen by the level. TemporaryGadget registers its unlocks on
 * creation and puts them into free slots on its first frame, when its spawner must already have a
 * player. TestingGadget puts one gadget into a fixed slot. Both then initialise the gadget once
 * more through Reinitialize.
 */
#include "game/gadgets/gadgets/LevelEquipment.h"

#include "game/data/design/GadgetInfoManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/ui/ingame/GadgetMenuController.h"

namespace kova {

namespace {

// Takes the lowest free slot: with 0 and 2 filled it returns 1. A full set gives nullopt.
std::optional<int> FindFreeSlot(const EntityActionController& actions) {
    for (int slot = 0; slot < EntityActionController::MaxEquippableGadgetCount; ++slot) {
        if (!actions.GetEquippedGadget(slot)) return slot;
    }
    return std::nullopt;
}

/// By now a new gadget has taken its saved level, and set itself up for that.
void Reinitialize(Ref<Gadget> gadget, PlayerEntity& player, std::optional<int> level) {
    if (!gadget) return;
    if (level) {
        gadget->shouldApplySavedStats = false;
        gadget->level = *level;
    }
    // This may be the second Initialize on the same gadget, so overrides must bear being repeated,
    // for instance without doubling their subscriptions.
    gadget->Initialize(player.object());
}

}  // namespace

KOVA_TYPE(TemporaryGadget, Component) {
    KOVA_FIELDS(characterId, UnlockCustomGadget, GadgetsId, playerSpawner, customGadgetLevel,
                applyCustomStatsToGadgets);
}

void TemporaryGadget::OnCreate() {
    if (!UnlockCustomGadget) {
        // Unlock drops the gadgets of other characters, so the whole catalogue can be passed
        // through it.
        for (const GadgetInfo& gadgetInfo : GadgetInfoManager::GetAllGadgetInfo()) Unlock(gadgetInfo);
        return;
    }
    for (const GadgetId id : GadgetsId) {
        if (const GadgetInfo* gadgetInfo = GadgetInfoManager::GetGadgetInfo(id)) Unlock(*gadgetInfo);
    }
}

void TemporaryGadget::Unlock(const GadgetInfo& gadgetInfo) {
    if (gadgetInfo.characterId != characterId) return;
    GadgetMenuController::AddTemporaryUnlockedGadget(gadgetInfo.id);
    temporaryUnlockedGadgets_.push_back(gadgetInfo.id);
}

void TemporaryGadget::OnFirstFrame() {
    const Ref<PlayerEntity> player = playerSpawner->playerEntity();
    const Ref<PlayerActionController> actions = player->playerActionController();

    for (const GadgetId id : temporaryUnlockedGadgets_) {
        // A gadget that is already equipped keeps its slot and its level.
        if (actions->IsEquipped(id)) continue;
        const std::optional<int> slot = FindFreeSlot(*actions);
        // With no slot left, the remaining gadgets can't fit either. They stay unlocked in the
        // menu.
        if (!slot) return;

        // The flag is off only while the gadget is equipped, which keeps the loan out of the saved
        // loadout. The former value is put back, as it may have been false already.
        const bool savedLoadout = std::exchange(actions->shouldApplySavedStats, false);
        actions->EquipGadget(id, *slot);
        actions->shouldApplySavedStats = savedLoadout;
        Reinitialize(actions->GetEquippedGadget(*slot), *player,
                     applyCustomStatsToGadgets ? std::optional(customGadgetLevel) : std::nullopt);
    }
}

KOVA_TYPE(TestingGadget, Component) { KOVA_FIELDS(gadgetId, gadgetSlot); }

void TestingGadget::OnFirstFrame() {
    if (gadgetId == GadgetId::Undefined) return;
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    GadgetMenuController::AddTemporaryUnlockedGadget(gadgetId);
    player->actionController->EquipGadget(gadgetId, gadgetSlot);
    // Level 1 replaces any saved level.
    Reinitialize(player->actionController->GetEquippedGadget(gadgetSlot), *player, 1);
}

}  // namespace kova
