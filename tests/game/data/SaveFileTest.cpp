/*
 * Checks that a player's record survives on disk: whole round trips, a process killed while
 * saving, disks that are full or read-only, damaged files and a data folder that cannot be used.
 * `CurrencyOnDisk` reads the file apart from the live record, so the currency marks which save is
 * stored, and `Notice` gives what the player is told. Failures come from the system's own limits
 * and permissions or from `Files::SimulateWriteFailure`, which stays in force until it is set to
 * 0.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Xml.h"
#include "game/data/SaveFixture.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "support/game/FullSave.h"

namespace kova {
namespace {

using ::testing::HasSubstr;
using SaveFileTest = SaveFixture;

// Reads the file afresh, in the binary form. An unreadable file gives -1, which is below any
// balance these tests store and so fails their comparisons.
int CurrencyOnDisk() {
    const auto stored = DataSerializer::DeserializeBinaryData<GameData>(GameDataManager::GameDataFilePath());
    return stored ? stored->currency() : -1;
}

// Runs in the child process until it is killed, and so cannot fall through into the parent's part
// of the test. The currency rises with each save, which tells a later save from an earlier one.
[[noreturn]] void SaveForEver(int currency) {
    while (true) {
        GameDataManager::gameData()->SetCurrency(++currency);
        GameDataManager::Save();
    }
}

TEST_F(SaveFileTest, ANewPlayerIsDressedAndSaved) {
    // The test has not saved anything itself, so the file was written when the manager woke.
    EXPECT_EQ(CurrencyOnDisk(), 0);
    EXPECT_EQ(save().playerInventory().GetItem("HealthPack")->quantity, 2);
    EXPECT_EQ(
        save().playerEquipments().GetCharacterEquipmentSet(CharacterId::Vyra).GetEquipment(EquipmentType::Costume),
        "Vyra_Default");
}

TEST_F(SaveFileTest, AFullSaveComesBackWholeInBothForms) {
    PlayEverything(save());
    for (const bool isBinary : {true, false}) {
        SCOPED_TRACE(isBinary ? "binary" : "XML");
        *GameDataManager::UseBinarySerialization = isBinary;
        GameDataManager::Save();
        // Written out as text, the whole record can be compared at once, whichever form the file
        // has.
        const std::string before = Xml::Write(TypedOf(save()));
        const Ref<GameData> old = save();
        GameDataManager::Load();

        // `old` does not keep the record alive, so it turns false once `Load` has put another in
        // its place.
        EXPECT_FALSE(old);
        EXPECT_EQ(Xml::Write(TypedOf(save())), before);
        // These compare the objects and not their contents: after loading, a lookup by key must
        // lead to the very entry in the loaded list. Rank 4, mission 10 is entry 3 * 10 + 9 = 39.
        EXPECT_EQ(save().GetLevelRecord(100), save().levelRecords().at(99));
        EXPECT_EQ(save().GetRankedMissionRecord("Rank_4_Mission_10"), save().rankedMissionRecords().at(39));
        EXPECT_EQ(save().GetExclusiveEventRecord("Event_12"), save().exclusiveEventLevelRecords().at(11));
        EXPECT_EQ(save().playerInventory().GetItem("HealthPack"), save().playerInventory().entries().at(0));
    }
    // The last round saved as XML, so the file is plain text.
    EXPECT_THAT(*Files::Read(GameDataManager::GameDataFilePath()), HasSubstr("<LevelRecords>"));
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    PlayEverything(save());
    GameDataManager::Save();

    // Forty rounds, with 0 to 9.75 milliseconds of saving, so that the kill falls at different
    // points of a write.
    for (int microseconds = 0; microseconds < 10'000; microseconds += 250) {
        // Read again each round, because the last child may have stored a higher value.
        const int before = CurrencyOnDisk();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(before);
        usleep(microseconds);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing is writing while the file is read.
        waitpid(child, nullptr, 0);
        // An equal value is fine, since the child may die before its first save is complete.
        ASSERT_GE(CurrencyOnDisk(), before);
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheLastSaveAndIsNotAnnounced) {
    save().SetCurrency(50);
    GameDataManager::Save();
    GameDataManager::GameDataSavedEvent->Subscribe([] { ADD_FAILURE() << "announced as saved"; });
    save().SetCurrency(60);

    // A limit on file sizes stops a write part of the way, as a full disk does.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. An ordinary process could not raise the hard one again.
    const rlimit full{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    GameDataManager::Save();
    // The limit holds for every file the process writes, so it is lifted straight after the save.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(WasLogged(": Cannot write")) << "The message names the file once";
    ExpectError("Cannot write");
    EXPECT_EQ(CurrencyOnDisk(), 50);

    // No folder is read-only to root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // The folder can still be read and entered, but no file can be created in it.
    permissions(settings.dataFolder, std::filesystem::perms(0555));
    // Root gives up its rights for this one save; any other user stays as is. The old identity has
    // to be back before the permissions are restored, which takes the owner or root.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    GameDataManager::Save();
    ASSERT_EQ(seteuid(user), 0);
    permissions(settings.dataFolder, std::filesystem::perms(0700));
    ExpectError("Cannot write");
    EXPECT_EQ(CurrencyOnDisk(), 50);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptBesideTheNewOne) {
    const auto file = GameDataManager::GameDataFilePath();
    const std::string cutOff = Files::Read(file)->substr(0, 200);
    // Sound binary data, but of another type, so it has to be refused for its content and not for
    // its length.
    const std::string noSave(AsText(*DataSerializer::SerializeBinaryData(LevelRecord{1, 2, 3})));

    // In the second round the first name is already taken, so the new copy gets a number and the
    // earlier one is not overwritten.
    for (const auto& [contents, aside] :
         {std::pair{cutOff, "GameData.dat.damaged"}, {noSave, "GameData.dat.damaged2"}}) {
        // The choice of language goes with the lost save, so the setting has to be gone after the
        // restart.
        Preferences::SetInt("IsLanguageSelected", 1);
        Files::Write(file, contents);
        Restart();

        ExpectError("Bad binary data");
        ExpectError("Failed to load data at " + file.string());
        EXPECT_EQ(Files::Read(settings.dataFolder / aside), contents);
        EXPECT_EQ(CurrencyOnDisk(), 0);
        EXPECT_FALSE(Preferences::Has("IsLanguageSelected"));
    }
}

/// The notice on screen, or empty while the box is closed.
std::string Notice() {
    const Ref<MessageBox> box = MessageBox::instance();
    return box->viewState() == ViewState::Closed ? "" : box->GetContentDisplayText();
}

TEST_F(SaveFileTest, AFailedSaveTellsThePlayerOnceAndTheNextSaveTriesAgain) {
    save().SetCurrency(50);
    GameDataManager::Save();
    for (const auto& [error, key] : {std::pair{ENOSPC, "SaveFailedDiskFull"}, {EROFS, "SaveFailedReadOnly"}}) {
        SCOPED_TRACE(key);
        Files::SimulateWriteFailure(error);
        save().SetCurrency(60);
        GameDataManager::Save();
        // The second failure in a row must not bring a second notice.
        GameDataManager::Save();
        RunFor(1s);
        EXPECT_EQ(Notice(), LocalizationManager::Localize(key));
        EXPECT_FALSE(GameDataManager::canStore());
        MessageBox::instance()->Close();
        RunFor(1s);
        // The player has closed the notice, and a further failure of the same kind stays silent.
        GameDataManager::Save();
        RunFor(1s);
        EXPECT_EQ(Notice(), "");
        EXPECT_EQ(CurrencyOnDisk(), 50);

        Files::SimulateWriteFailure(0);
        // No reset is needed: the next save tries the disk again and stores the 60 that had been
        // waiting in memory.
        GameDataManager::Save();
        EXPECT_TRUE(GameDataManager::canStore());
        EXPECT_EQ(CurrencyOnDisk(), 60);
        // The next round expects 50 on the disk and a fresh notice, so this one ends with a save
        // that succeeds.
        save().SetCurrency(50);
        GameDataManager::Save();
    }
    ExpectError("Cannot write");
}

TEST_F(SaveFileTest, AnUnreadableSaveThatCannotBePutAsideStaysWhereItIs) {
    const auto file = GameDataManager::GameDataFilePath();
    const std::string damaged = Files::Read(file)->substr(0, 200);
    Files::Write(file, damaged);
    // `Restart` would wake the manager at once. Here the write failure has to be in place before
    // the manager finds the damaged file.
    Reboot();
    Files::SimulateWriteFailure(EROFS);
    Place<GameDataManager>();
    ExpectError("Failed to load data at");
    ExpectError("Cannot put");

    // Also once the disk takes writes again, for the rest of the run.
    Files::SimulateWriteFailure(0);
    // A save now would overwrite the only copy of the damaged file, so the manager goes on
    // refusing although the disk would take it.
    save().SetCurrency(70);
    GameDataManager::Save();
    RunFor(1s);
    EXPECT_EQ(Files::Read(file), damaged);
    EXPECT_FALSE(GameDataManager::canStore());
    EXPECT_EQ(Notice(), LocalizationManager::Localize("SaveFailedUnusable"));

    // With the disk writable from the start, the damaged file is put aside and a new save takes
    // its place.
    Restart();
    ExpectError("Failed to load data at");
    ExpectError("Bad binary data");
    EXPECT_EQ(Files::Read(settings.dataFolder / "GameData.dat.damaged"), damaged);
    EXPECT_EQ(CurrencyOnDisk(), 0);
}

TEST_F(SaveFileTest, ADataFolderThatIsAFileStillPlaysForTheRunAndSaysSoOnce) {
    const std::filesystem::path usual = settings.dataFolder;
    settings.dataFolder = usual / "blocked";
    Files::Write(settings.dataFolder, "a file where the folder should be");
    Restart();
    ExpectError("Cannot use the data folder");
    ExpectError("Cannot write");

    save().AddCurrency(30);
    GameDataManager::Save();
    RunFor(1s);
    // The record lives on in memory, so play goes on although nothing can be stored.
    EXPECT_EQ(save().currency(), 30);
    EXPECT_EQ(Notice(), LocalizationManager::Localize("SaveFailedUnusable"));
    MessageBox::instance()->Close();
    RunFor(1s);
    GameDataManager::Save();
    RunFor(1s);
    EXPECT_EQ(Notice(), "");
    ExpectError("Cannot write");

    settings.dataFolder = usual;
    Reboot();
}

TEST_F(SaveFileTest, PlayTimeCountsOnlyWhileARecordIsLive) {
    RunFor(5s);
    Engine::NotifyPause(true);
    GameDataManager::Save();
    EXPECT_NEAR(save().totalPlayTime(), 5, 0.05);

    // The loaded record brings its 5 seconds along and goes on counting from there, so 2 more make
    // 7.
    GameDataManager::Load();
    RunFor(2s);
    GameDataManager::Save();
    EXPECT_NEAR(save().totalPlayTime(), 7, 0.05);
}

TEST_F(SaveFileTest, AnOldRecordIsFilledInWhenItBecomesLive) {
    // This record is not live while it is filled, so it holds its twelve levels without the extras
    // of a running game.
    const auto old = std::make_shared<GameData>();
    for (int level = 1; level <= 12; ++level) old->SetLevelRecord(level, 1, 0);
    GameDataManager::LoadGameData(
        DataSerializer::DeserializeBinaryData<GameData>(*DataSerializer::SerializeBinaryData(*old)));

    // No play time was recorded, so it is estimated at 60 seconds for each of the 12 levels.
    EXPECT_EQ(save().totalPlayTime(), 720);
    EXPECT_TRUE(save().playerInventory().ContainsItem("HealthPack"));
    EXPECT_TRUE(save().playerEquipments().IsEquip(CharacterId::Joren, "Joren_Default"));
    EXPECT_EQ(save().GetPlayerStatsData(CharacterId::Dunmo)->hpMax, 8);
    EXPECT_EQ(save().GetPlayerStatsData(CharacterId::Undefined), nullptr);
}

TEST_F(SaveFileTest, TheDebugResetUnlocksEverythingOnce) {
    GameDataManager::ResetGameDataDebug();
    // The reset has already opened the levels, and a second unlocking must not add to the counts.
    save().UnlockAllLevels();

    EXPECT_EQ(save().GetCompletedLevelCount(), 140);
    EXPECT_EQ(save().GetCompletedRankedMissionCount(), 40);
    EXPECT_EQ(save().GetHighestRankAchieved(), 5);
    EXPECT_TRUE(save().IsGadgetUnlocked(GadgetId::CurveBullet));
}

}  // namespace
}  // namespace kova
