/*
 * Keeps one live save record in static state and moves it between memory, disk and the bundled
 * templates. Loading ends in a live record whether the file is read, missing or unreadable, since
 * the last two cases fall through to a new game that is saved at once. Saving updates the record's
 * play time, writes the file and broadcasts the outcome; a failure also sets the stored problem
 * and queues a notice. Notices wait in a list that one routine works through when the scene is
 * quiet. Static calls work without an instance, except that showing notices needs one to run the
 * routine.
 */
#include "game/data/save/GameDataManager.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/run/RunState.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"

namespace kova {

KOVA_PLAIN_TYPE(GameDataManager, Component);

void GameDataManager::OnCreate() {
    if (!BecomePersistent()) return;

    object().SetParent(nullptr);
    // A record may already be live, for example one taken through `LoadGameData`; loading here
    // would replace it.
    if (!IsGameDataLoaded()) Load();
}

// Null is allowed and leaves the manager without a loaded record.
void GameDataManager::SetGameData(std::shared_ptr<GameData> gameData) {
    if (gameData) gameData->StartPlayClock();
    *gameData_ = std::move(gameData);
}

// The record must not be null. It is installed before `OnLoaded` runs, so code reached from there
// through `gameData()` finds the new record, not the previous one.
void GameDataManager::MakeLive(std::shared_ptr<GameData> record) {
    SetGameData(std::move(record));
    gameData()->OnLoaded();
}

std::filesystem::path GameDataManager::GameDataFilePath() { return Files::dataFolder() / RelativeGameDataFilePath; }

bool GameDataManager::IsGameDataFileExisted() {
    // A file that cannot even be looked at counts as there, so that it is put aside and not written over.
    std::error_code ignored;
    // `symlink_status` doesn't follow links, so a link whose target is gone also counts as
    // existing.
    return symlink_status(GameDataFilePath(), ignored).type() != std::filesystem::file_type::not_found;
}

void GameDataManager::Load() {
    if (!IsGameDataFileExisted()) return CreateGameData();

    const auto file = GameDataFilePath();
    // `Save` chooses the format by the same switch, and the two must agree.
    const auto record = *UseBinarySerialization ? DataSerializer::DeserializeBinaryData<GameData>(file)
                                                : DataSerializer::DeserializeXmlFromFile<GameData>(file);
    if (record) return MakeLive(record);

    Log::Error("Failed to load data at {}", file.native());
    // `Reset` deletes whatever is at the save path, so it may run only after the file has been
    // moved away.
    if (Files::PutAside(file)) return Reset();

    // The player may yet get it back by hand, so this run plays a new game in memory and writes nothing over it.
    Log::Error("Cannot put {} aside, so it stays, and progress is not saved.", file.native());
    *isUnreadFileKept_ = true;
    // Does the work of `Reset` without `Delete`, which would remove the kept file. The flag must
    // be set by now, because `CreateGameData` ends in `Save`.
    Preferences::Clear();
    CreateGameData();
}

void GameDataManager::Save() {
    if (!IsGameDataLoaded()) return Log::Error("Game data not exists.");

    GameData& record = *gameData();
    // Runs before any way out through failure, so play time keeps counting in memory even when
    // nothing can be written.
    record.OnPreSave();
    if (*isUnreadFileKept_) return OnSaveFailed();

    const bool isWritten = *UseBinarySerialization ? DataSerializer::SerializeBinaryData(record, GameDataFilePath())
                                                   : DataSerializer::SerializeXmlToFile(record, GameDataFilePath());
    if (!isWritten) return OnSaveFailed();

    *saveProblem_ = Files::Problem::None;
    *isProblemTold_ = false;
    (*GameDataSavedEvent)();
}

void GameDataManager::OnSaveFailed() {
    // With a kept file no write was tried, so the last write error would say nothing about this
    // save.
    const Files::Problem problem =
        *isUnreadFileKept_ ? Files::Problem::Unusable : Files::ProblemOf(Files::lastWriteError());
    *saveProblem_ = problem == Files::Problem::None ? Files::Problem::Unusable : problem;
    (*GameDataSaveFailedEvent)();
    // Three failed saves in a row raise three events but queue one notice; a successful save arms
    // it again.
    if (std::exchange(*isProblemTold_, true)) return;

    switch (*saveProblem_) {
        case Files::Problem::DiskFull: return Tell("SaveFailedDiskFull");
        case Files::Problem::ReadOnly: return Tell("SaveFailedReadOnly");
        default: return Tell("SaveFailedUnusable");
    }
}

void GameDataManager::Tell(std::string key) {
    Log::Warning("Telling the player: {}", key);
    // A notice stays listed while it is on screen, so repeating its key then adds nothing either.
    if (std::ranges::count(*notices_, key)) return;
    notices_->push_back(std::move(key));
    const Ref<GameDataManager> manager = instance();
    // Only the step from empty to one entry starts the routine. A second notice finds the size at
    // 2 and is picked up by the loop already running.
    if (notices_->size() == 1 && manager) manager->Start(ShowNotices());
}

Routine GameDataManager::ShowNotices() {
    // Not in the middle of whatever saved, nor of a change of scene, nor over a question that waits for an answer,
    // nor over play: a level waits until it is paused or over.
    const auto canShow = [] {
        return !GameSceneManager::IsTransitioning() && MessageBox::instance()->viewState() == ViewState::Closed &&
               (!IsLevelBeingPlayed() || IsGamePaused());
    };
    while (!notices_->empty()) {
        co_await NextFrame();
        co_await Until(canShow);
        const Ref<MessageBox> box = MessageBox::instance();
        box->Show(LocalizationManager::Localize(notices_->front()), MessageBoxButtons::Ok);
        co_await NextFrame();
        // `Tell` only appends, so the front entry is still the notice shown here when it is
        // erased.
        co_await Until([box] { return !box || box->viewState() == ViewState::Closed; });
        // A scene that went before the player closed it took the notice along: it shows again in the next.
        if (box) notices_->erase(notices_->begin());
    }
}

void GameDataManager::LoadGameData(std::shared_ptr<GameData> record) {
    if (!record) return;

    // The local save has to be live first, or the copy would win with nothing to compare against.
    if (!IsGameDataLoaded() && IsGameDataFileExisted()) Load();
    // A tie goes to the copy: at 3600 seconds live, a copy with 3600 replaces it and one with 3599
    // is dropped.
    if (!IsGameDataLoaded() || record->totalPlayTime() >= gameData()->totalPlayTime()) MakeLive(std::move(record));
}

void GameDataManager::CreateGameData() {
    CreateGameData(*UseDebugGameDataOnCreateNewGameData ? DebugGameDataInResources : DefaultGameDataInResources);
}

// An unreadable template gives way to a default-built record, so there is a live one afterwards in
// either case. A folder that can't be made shows up as a failed write in the closing `Save`.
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
    // `CreateGameData` saved before the levels were unlocked, so the unlocks need a save of their
    // own.
    Save();
}

// Needs a loaded record. One save after the loop covers all the gadgets.
void GameDataManager::UnLockAllGadgets() {
    for (const GadgetInfo& gadget : GadgetInfoManager::GetAllGadgetInfo()) gameData()->UnlockGadget(gadget.id);
    Save();
}

}  // namespace kova
