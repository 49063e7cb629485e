#pragma once

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

/// Positions in the table of all scenes, from which story levels and ranked missions take their numbers.
class SceneTable {
public:
    static constexpr int kCount = int(ProjectConstants::Scenes::AllScenes.size());
    /// Levels and ranked missions end with the last ranked mission. The scenes after it came later and have no
    /// numbers, so that none of those before them moved.
    static constexpr int kLevelsEnd =
        int(std::ranges::find(ProjectConstants::Scenes::AllScenes,
                              std::string_view(ProjectConstants::Scenes::RANK_4_MISSION_10)) -
            ProjectConstants::Scenes::AllScenes.begin()) +
        1;

    /// Empty outside the table.
    static std::string NameAt(int index) {
        return index >= 0 && index < kCount ? std::string(ProjectConstants::Scenes::AllScenes[index]) : "";
    }
    /// Empty outside the levels and ranked missions.
    static std::string LevelNameAt(int index) { return index < kLevelsEnd ? NameAt(index) : ""; }

    static bool IsInsideApp(int index) {
        return std::ranges::count(ProjectConstants::Scenes::AllEnabledScenes, NameAt(index)) > 0;
    }

    /// -1 for a scene that is not in the table.
    static int CurrentIndex() {
        const auto& scenes = ProjectConstants::Scenes::AllScenes;
        const auto found = std::ranges::find(scenes, Scenes::current());
        return found == scenes.end() ? -1 : int(found - scenes.begin());
    }
};

}  // namespace kova
