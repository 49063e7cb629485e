/*
 * Turns events of play into statistics and named broadcasts. Without a loaded save the count is
 * dropped, but the broadcast still goes out.
 */
#include "game/gadgets/Feats.h"

#include "engine/scene/Broadcaster.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/Entity.h"

namespace kova {

// The member pointer picks the field, so one function serves every int counter.
void CountInStatistics(int GameStatistics::* counter) {
    if (const auto gameData = GameDataManager::gameData()) ++(gameData->gameStatistics().*counter);
}

void CountInStatistics(float GameStatistics::* timer, float seconds) {
    if (const auto gameData = GameDataManager::gameData()) gameData->gameStatistics().*timer += seconds;
}

void ReportFeat(int GameStatistics::* counter, std::string_view message) {
    // Counting first lets a listener that reads the statistics see the new total.
    CountInStatistics(counter);
    Broadcaster::Send(message);
}

void ReportGadgetUse(GadgetId gadgetId) { Broadcaster::Send("UseGadget", gadgetId); }

void ReportWeaponUse(Ref<Entity> owner) { Broadcaster::Send("UseWeapon", owner); }

}  // namespace kova
