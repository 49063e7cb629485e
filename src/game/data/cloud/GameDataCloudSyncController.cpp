/*
 * Works with the saved-games service through callbacks and announces each result by the loaded or
 * the saved event. A load logs in if necessary, opens the slot, reads its bytes and turns them
 * into a record. A save turns the record into bytes first, then opens the slot if needed and
 * commits. Both paths share the metadata that OpenSavedGame keeps.
 */
#include "game/data/cloud/GameDataCloudSyncController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/DataSerializer.h"

namespace kova {

namespace {

CloudSaveService& Service() { return CloudSaveService::current(); }
bool IsAuthenticated() { return Service().isAuthenticated(); }
const char* TrueOrFalse(bool result) { return result ? "True" : "False"; }

}  // namespace

void GameDataCloudSyncController::OnGameDataLoaded(bool result, std::shared_ptr<IGameData> record) {
    Log::Info("Cloud game data loaded: {}", TrueOrFalse(result));
    // Stored before the event goes out, so that listeners find the same record in
    // loadedGameData(); a failure replaces it with none.
    loadedGameData_ = record;
    GameDataLoadedEvent(result, record);
}

void GameDataCloudSyncController::OnGameDataSaved(bool result) {
    Log::Info("Cloud game data saved: {}", TrueOrFalse(result));
    GameDataSavedEvent(result);
}

void GooglePlayGameDataCloudSyncController::Init() {
    Log::Info("Initialized Google Play Games.");
    Login([](bool result) { Log::Info("Login: {}", TrueOrFalse(result)); });
}

void GooglePlayGameDataCloudSyncController::Login(std::function<void(bool)> callback) {
    if (!IsAuthenticated()) Service().Authenticate(std::move(callback));
}

void GooglePlayGameDataCloudSyncController::LoadGameData() {
    // Checked first because Login drops the callback of a user who is already logged in, and the
    // load would then never reach its event.
    if (IsAuthenticated()) {
        return OpenSavedGame([this](bool isOpen) { isOpen ? ReadSavedGame() : OnGameDataLoaded(false); });
    }
    Login([this](bool result) {
        Log::Info("Login : {}", TrueOrFalse(result));
        result ? LoadGameData() : OnGameDataLoaded(false);
    });
}

void GooglePlayGameDataCloudSyncController::OpenSavedGame(std::function<void(bool)> done) {
    Log::Info("Open saved game.");
    Service().Open(SavedGameFilename, [this, done](SavedGameStatus status, CloudSaveService::Metadata metadata) {
        Log::Info("Open saved game: {}", EnumName(status));
        const bool isOpen = status == SavedGameStatus::Success && metadata;
        if (isOpen) {
            savedGameMetadata_ = std::move(metadata);
        } else {
            Log::Warning("Failed to load saved game metadata.");
        }
        done(isOpen);
    });
}

void GooglePlayGameDataCloudSyncController::ReadSavedGame() {
    Log::Info("Read Saved GameData.");
    Service().Read(savedGameMetadata_,
                   [this](SavedGameStatus status, const Bytes& bytes) { OnSavedGameRead(status, bytes); });
    Log::Info("Open - Total time played: {}", savedGameMetadata_->totalTimePlayed.totalSeconds());
}

void GooglePlayGameDataCloudSyncController::OnSavedGameRead(SavedGameStatus status, const Bytes& bytes) {
    Log::Info("Saved GameData Read: {}", EnumName(status));
    if (status != SavedGameStatus::Success) {
        Log::Warning("Failed to read saved GameData.");
        return OnGameDataLoaded(false);
    }
    // Empty is told apart from unreadable: no bytes is a success, while bytes that yield no record
    // are a failure. Otherwise a damaged copy would look like a cloud without a save.
    if (bytes.empty()) return OnGameDataLoaded(true);

    const auto record = DataSerializer::DeserializeBinaryData<GameData>(bytes);
    OnGameDataLoaded(record != nullptr, record);
}

void GooglePlayGameDataCloudSyncController::SaveGameData(std::shared_ptr<IGameData> record) {
    gameDataToSave_ = record;
    // A save does not ask for a login; it fails at once and leaves logging in to Init and
    // LoadGameData.
    if (!IsAuthenticated()) return OnGameDataSaved(false);

    auto bytes = DataSerializer::SerializeBinaryData(record);
    if (!bytes) {
        Log::Warning("Failed to save game. Game data invalid or not exist.");
        return OnGameDataSaved(false);
    }
    gameDataBytesToSave_ = std::move(*bytes);
    CommitSavedGame();
}

void GooglePlayGameDataCloudSyncController::CommitSavedGame() {
    // When the metadata is missing or no longer open, the slot is opened and this method starts
    // over with what that brought.
    if (!savedGameMetadata_ || !savedGameMetadata_->isOpen) {
        return OpenSavedGame([this](bool isOpen) { isOpen ? CommitSavedGame() : OnGameDataSaved(false); });
    }

    const TimeSpan playTime = TimeSpan::FromSeconds(gameDataToSave_->totalPlayTime());
    // A save of 3600 seconds against a cloud copy of 5400 is refused and reported as not saved;
    // equal times pass. The check needs the slot's metadata, so it has to follow the opening
    // above.
    if (playTime < savedGameMetadata_->totalTimePlayed) return OnGameDataSaved(false);

    const SavedGameUpdate update{gameDataBytesToSave_, playTime, "Saved game at " + Time::localDate().ToIso()};
    Service().Commit(savedGameMetadata_, update, [this](SavedGameStatus status) {
        Log::Info("Saved game written: {}", EnumName(status));
        OnGameDataSaved(status == SavedGameStatus::Success);
    });
    Log::Info("Commit - Total time played: {}", playTime.totalSeconds());
}

}  // namespace kova
