#pragma once

#include "engine/io/Resources.h"
#include "game/data/save/GameDataManager.h"
#include "support/EngineTest.h"

namespace kova {

/// A new player's game, with the save manager awake.
class SaveFixture : public EngineTest {
public:
    SaveFixture() { Place<GameDataManager>(); }

    static GameData& save() { return *GameDataManager::gameData(); }

    /// Closes the game without saving, and opens it again.
    void Restart() {
        Reboot();
        Place<GameDataManager>();
    }

    void RestartAt(DateTime date) {
        settings.startDate = date;
        Restart();
    }

    /// Puts a text in front of the shipped one. Tables are read once, so do this before their first use.
    static void AddText(std::string_view path, std::string text) {
        const auto asset = MakeAsset<TextAsset>();
        asset->text = std::move(text);
        Resources::Add(path, asset);
    }

    /// Notes each of these messages in `heard` as it is broadcast.
    void ListenFor(std::initializer_list<const char*> messages) {
        for (const char* message : messages)
            Broadcaster::On(message).Subscribe([this, message] { heard.push_back(message); });
    }

    /// Changes to an empty scene of that name, or one that `build` fills.
    void EnterScene(const std::string& name, std::function<void()> build = [] {}) {
        Scenes::Define(name, std::move(build));
        LoadScene(name);
    }

    std::vector<std::string> heard;
};

}  // namespace kova
