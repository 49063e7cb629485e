#pragma once

#include "engine/scene/Component.h"
#include "game/data/Ids.h"
#include "game/data/save/SaveRecords.h"

namespace kova {

class Entity;

/// Adds to a counter of the save's statistics, if a save is loaded. It reaches the file with the next save.
void CountInStatistics(int GameStatistics::* counter);
void CountInStatistics(float GameStatistics::* timer, float seconds);

/// Counts a feat, then tells the achievements and missions that listen for `message`.
void ReportFeat(int GameStatistics::* counter, std::string_view message);

void ReportGadgetUse(GadgetId gadgetId);  ///< "UseGadget", with the id.
void ReportWeaponUse(Ref<Entity> owner);  ///< "UseWeapon", with the owner as a `Ref<Entity>`.

}  // namespace kova
