#pragma once

#include <filesystem>

#include "game/data/save/GameData.h"
#include "game/framework/Singleton.h"

namespace kova {

/// Owns the live save: loads it when it first wakes, and writes it whenever asked and whenever the app loses the
/// screen.
class GameDataManager : public Singleton<GameDataManager> {
public:
    static constexpr std::string_view RelativeGameDataFilePath = "GameData.dat";
    static constexpr std::string_view DefaultGameDataInResources = "Data/DefaultGameData";
    static constexpr std::string_view DebugGameDataInResources = "Data/DebugGameData";

    static inline AppState<bool> UseBinarySerialization{[] { return true; }};  ///< Otherwise the file holds XML.
    static inline AppState<bool> UseDebugGameDataOnCreateNewGameData;

    static inline AppState<Event<>> GameDataSavedEvent;
    static inline AppState<Event<>> GameDataSaveFailedEvent;  ///< The live record is fine, but the disk refused it.
    static inline AppState<Event<>> GameDataDeletedEvent;

    static Ref<GameData> gameData() { return gameData_->get(); }  ///< None before the first load.
    static std::shared_ptr<GameData> sharedGameData() { return *gameData_; }
    static void SetGameData(std::shared_ptr<GameData> gameData);  ///< Without its `OnLoaded`.
    static bool IsGameDataLoaded() { return *gameData_ != nullptr; }

    static std::filesystem::path GameDataFilePath();
    static bool IsGameDataFileExisted();

    /// Starts a new game when there is no save, or none that can be read; an unreadable one is kept beside it.
    static void Load();
    static void Save();
    /// Takes a copy from the cloud, unless the live record has been played for longer. The next save writes it.
    static void LoadGameData(std::shared_ptr<GameData> record);

    static void CreateGameData();
    static void CreateGameData(std::string_view templateInResources);
    static std::shared_ptr<GameData> LoadGameDataInResources(std::string_view templateInResources);
    static std::shared_ptr<GameData> LoadDefaultGameDataInResources();

    static void Delete();  ///< The file and every preference; the live record stays until it is replaced.
    static void Reset();
    static void ResetGameDataDefault();
    static void ResetGameDataDebug();
    static void UnLockAllGadgets();

    void OnCreate() override;
    void OnAppPause(bool isPaused) override { Save(); }
    void OnAppQuit() override { Save(); }

private:
    static void MakeLive(std::shared_ptr<GameData> record);

    static inline AppState<std::shared_ptr<GameData>> gameData_;
};

}  // namespace kova
