#include "game/data/save/GameDataManager.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/framework/DataSerializer.h"

namespace kova {

KOVA_PLAIN_TYPE(GameDataManager, Component);

void GameDataManager::OnCreate() {
    if (!BecomePersistent()) return;

    object().SetParent(nullptr);
    if (!IsGameDataLoaded()) Load();
}

void GameDataManager::SetGameData(std::shared_ptr<GameData> gameData) {
    if (gameData) gameData->StartPlayClock();
    *gameData_ = std::move(gameData);
}

void GameDataManager::MakeLive(std::shared_ptr<GameData> record) {
    SetGameData(std::move(record));
    gameData()->OnLoaded();
}

std::filesystem::path GameDataManager::GameDataFilePath() { return Files::dataFolder() / RelativeGameDataFilePath; }

bool GameDataManager::IsGameDataFileExisted() {
    // A file that cannot even be looked at counts as there, so that it is put aside and not written over.
    std::error_code ignored;
    return symlink_status(GameDataFilePath(), ignored).type() != std::filesystem::file_type::not_found;
}

void GameDataManager::Load() {
    if (!IsGameDataFileExisted()) return CreateGameData();

    const auto file = GameDataFilePath();
    const auto record = *UseBinarySerialization ? DataSerializer::DeserializeBinaryData<GameData>(file)
                                                : DataSerializer::DeserializeXmlFromFile<GameData>(file);
    if (record) return MakeLive(record);

    Log::Error("Failed to load data at {}", file.native());
    Files::PutAside(file);
    Reset();
}

void GameDataManager::Save() {
    if (!IsGameDataLoaded()) return Log::Error("Game data not exists.");

    GameData& record = *gameData();
    record.OnPreSave();
    const bool isWritten = *UseBinarySerialization ? DataSerializer::SerializeBinaryData(record, GameDataFilePath())
                                                   : DataSerializer::SerializeXmlToFile(record, GameDataFilePath());
    isWritten ? (*GameDataSavedEvent)() : (*GameDataSaveFailedEvent)();
}

void GameDataManager::LoadGameData(std::shared_ptr<GameData> record) {
    if (!record) return;

    if (!IsGameDataLoaded() && IsGameDataFileExisted()) Load();
    if (!IsGameDataLoaded() || record->totalPlayTime() >= gameData()->totalPlayTime()) MakeLive(std::move(record));
}

void GameDataManager::CreateGameData() {
    CreateGameData(*UseDebugGameDataOnCreateNewGameData ? DebugGameDataInResources : DefaultGameDataInResources);
}

void GameDataManager::CreateGameData(std::string_view templateInResources) {
    std::error_code reportedBySave;
    create_directories(GameDataFilePath().parent_path(), reportedBySave);

    const auto record = LoadGameDataInResources(templateInResources);
    MakeLive(record ? record : std::make_shared<GameData>());
    Save();
}

std::shared_ptr<GameData> GameDataManager::LoadGameDataInResources(std::string_view templateInResources) {
    return DataSerializer::DeserializeXmlInResources<GameData>(templateInResources);
}

std::shared_ptr<GameData> GameDataManager::LoadDefaultGameDataInResources() {
    return LoadGameDataInResources(DefaultGameDataInResources);
}

void GameDataManager::Delete() {
    std::error_code error;
    remove(GameDataFilePath(), error);
    if (error) Log::Error("Cannot delete {}: {}", GameDataFilePath().native(), error.message());

    Preferences::Clear();
    (*GameDataDeletedEvent)();
    Log::Info("Deleted game data.");
}

void GameDataManager::Reset() {
    Delete();
    CreateGameData();
}

void GameDataManager::ResetGameDataDefault() {
    Delete();
    CreateGameData(DefaultGameDataInResources);
}

void GameDataManager::ResetGameDataDebug() {
    Delete();
    CreateGameData(DebugGameDataInResources);
    gameData()->UnlockAllLevels();
    Save();
}

void GameDataManager::UnLockAllGadgets() {
    for (const GadgetInfo& gadget : GadgetInfoManager::GetAllGadgetInfo()) gameData()->UnlockGadget(gadget.id);
    Save();
}

}  // namespace kova
