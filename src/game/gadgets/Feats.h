#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

/// Adds one to a counter of the save's statistics. It reaches the file with the next save.
void CountInStatistics(int GameStatistics::* counter);

/// Counts a feat, then tells the achievements and missions that listen for `message`.
void ReportFeat(int GameStatistics::* counter, std::string_view message);

void ReportGadgetUse(GadgetId gadgetId);
void ReportWeaponUse(Ref<Entity> owner);

}  // namespace kova
