#pragma once

#include "engine/core/Event.h"
#include "game/data/save/GameData.h"
#include "providers/cloud/CloudSaveService.h"

namespace kova {

/// Loads and saves the cloud's copy of the save. Every attempt ends in one of the two events.
class GameDataCloudSyncController {
public:
    virtual ~GameDataCloudSyncController() = default;

    /// A success without a record means that the cloud holds none yet.
    Event<bool, const std::shared_ptr<IGameData>&> GameDataLoadedEvent;
    Event<bool> GameDataSavedEvent;

    const std::shared_ptr<IGameData>& loadedGameData() const { return loadedGameData_; }

    virtual void Init() = 0;
    virtual void Login(std::function<void(bool)> callback) = 0;  ///< Never calls back when already logged in.
    virtual void LoadGameData() = 0;
    virtual void SaveGameData(std::shared_ptr<IGameData> record) = 0;

protected:
    virtual void OnGameDataLoaded(bool result, std::shared_ptr<IGameData> record = nullptr);
    virtual void OnGameDataSaved(bool result);

private:
    std::shared_ptr<IGameData> loadedGameData_;
};

/// Keeps the copy in one slot of the saved-games service, and never writes over one that was played for longer.
class GooglePlayGameDataCloudSyncController : public GameDataCloudSyncController {
public:
    static constexpr char SavedGameFilename[] = "GameData";

    void Init() override;
    void Login(std::function<void(bool)> callback) override;
    void LoadGameData() override;
    void SaveGameData(std::shared_ptr<IGameData> record) override;

private:
    /// Keeps the slot's metadata, and tells `done` whether there is any.
    void OpenSavedGame(std::function<void(bool)> done);
    void ReadSavedGame();
    void OnSavedGameRead(SavedGameStatus status, const Bytes& bytes);
    void CommitSavedGame();

    CloudSaveService::Metadata savedGameMetadata_;
    std::shared_ptr<IGameData> gameDataToSave_;
    Bytes gameDataBytesToSave_;
};

}  // namespace kova
