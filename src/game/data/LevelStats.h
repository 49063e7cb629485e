#pragma once

#include <algorithm>

namespace kova {

/// The base of the records that say how a gadget, weapon or boss behaves at one level.
struct LevelStats {};

class LevelStatsUtility {
public:
    /// Item 0 describes level 1; levels outside the list use its nearest end. Throws for an empty list.
    template <class List>
    static decltype(auto) GetCurrentStats(List& statsList, int level) {
        return statsList.at(std::max(std::min(level, int(statsList.size())), 1) - 1);
    }
};

}  // namespace kova
