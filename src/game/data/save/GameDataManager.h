#pragma once

#include <filesystem>

#include "engine/io/Files.h"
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

    /// Whether progress can be kept: false from a save that failed, or a save file that could not be put aside, until
    /// a save succeeds again. Every save tries again.
    static bool canStore() { return *saveProblem_ == Files::Problem::None && !*isUnreadFileKept_; }
    static Files::Problem saveProblem() { return *saveProblem_; }
    /// Shows a notice over the scene once it has no other, in the player's language.
    static void Tell(std::string key);
    static constexpr std::string_view kPurchaseNeedsSaveMessage = "PurchaseNeedsSave";

    /// Starts a new game when there is no save, or none that can be read; an unreadable one is kept beside it, or left
    /// in its place when it cannot be moved. It is never deleted.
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
    static void OnSaveFailed();
    static Routine ShowNotices();

    static inline AppState<std::shared_ptr<GameData>> gameData_;
    static inline AppState<Files::Problem> saveProblem_;
    static inline AppState<bool> isProblemTold_;
    static inline AppState<std::vector<std::string>> notices_;  ///< Waiting to be shown, the first next.
    /// A save that could not be read nor put aside stays where it is, and nothing is written over it in this run.
    static inline AppState<bool> isUnreadFileKept_;
};

}  // namespace kova
