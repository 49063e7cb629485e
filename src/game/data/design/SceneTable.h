#pragma once

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

/// Positions in the table of all scenes, from which story levels and ranked missions take their numbers.
class SceneTable {
public:
    static constexpr int kCount = int(ProjectConstants::Scenes::AllScenes.size());

    /// Empty outside the table.
    static std::string NameAt(int index) {
        return index >= 0 && index < kCount ? std::string(ProjectConstants::Scenes::AllScenes[index]) : "";
    }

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
