#pragma once

#include "engine/ui/Control.h"
#include "game/data/save/GameDataManager.h"
#include "support/EngineTest.h"

namespace kova {

/// The game's real menus, with no server to reach. Things on the screen are found by their objects' names.
class MenuTest : public EngineTest {
public:
    MenuTest() {
        for (const char* managers : {"Managers/Framework", "Managers/Data", "Managers/Services"}) Place(managers);
        RunFor(1s);
    }

    static GameData& save() { return *GameDataManager::gameData(); }
    static Ref<SceneObject> Named(std::string_view name) { return Scenes::FindNamed(name); }
    template <class T>
    static T& The() {
        return *Scenes::FindAll<T>(Inactive::Include).at(0);
    }

    void Click(std::string_view name, Duration wait = 1s) {
        const Ref<Button> button = Named(name)->Get<Button>();
        button->Select();
        button->Click();
        RunFor(wait);
    }
};

}  // namespace kova
