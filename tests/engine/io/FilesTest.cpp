/*
 * Checks that file writes either replace a file whole or leave it alone, and that the engine copes
 * with a data folder it cannot use. The tests share the fixture's settings, and a changed folder
 * takes effect at the next Reboot. Failures come both from SimulateWriteFailure and from real
 * obstacles on disk.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include "engine/net/Bundle.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

namespace fs = std::filesystem;
using FilesTest = EngineTest;

TEST_F(FilesTest, WritesThatAKillCutShortAreClearedAwayAtStart) {
    const fs::path folder = settings.dataFolder;
    fs::create_directories(folder / "StandIns");
    // No thread has an id this high; the last one is this test's own, still at work.
    const std::vector<fs::path> leftovers = {folder / "GameData.dat.4999999.tmp",
                                             folder / "StandIns/Store.json.4999998.tmp"};
    // Each name misses the pattern of a leftover in one way: no number, letters in place of the
    // number, or something after the ending. The last one fits the pattern, but its number belongs
    // to a running thread.
    const std::vector<fs::path> kept = {folder / "GameData.dat", folder / "notes.tmp", folder / "a.b.tmp",
                                        folder / "a.12.tmp.old",
                                        folder / fmt::format("Preferences.json.{}.tmp", gettid())};
    for (const fs::path& file : leftovers) Files::Write(file, "cut short");
    for (const fs::path& file : kept) Files::Write(file, "kept");

    Reboot();
    for (const fs::path& file : leftovers) EXPECT_FALSE(exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_EQ(Files::Read(file), "kept") << file;
}

TEST_F(FilesTest, AWriteThatFailsLeavesTheOldFileAndNoStrayOne) {
    const fs::path file = settings.dataFolder / "GameData.dat";
    Files::Write(file, "old");
    for (const auto& [error, problem] :
         {std::pair{ENOSPC, Files::Problem::DiskFull}, {EROFS, Files::Problem::ReadOnly}}) {
        // The simulated error stays in force until it is set to 0, so it has to be cleared before
        // the real failure below can show its own code.
        Files::SimulateWriteFailure(error);
        EXPECT_THROW(Files::Write(file, "new"), std::system_error);
        EXPECT_EQ(Files::ProblemOf(Files::lastWriteError()), problem);
    }
    Files::SimulateWriteFailure(0);

    // A real failure: the folder is gone.
    EXPECT_THROW(Files::Write(settings.dataFolder / "gone/file", "new"), std::system_error);
    EXPECT_EQ(Files::ProblemOf(Files::lastWriteError()), Files::Problem::Unusable);
    // Three writes have failed by now, and the first content is still there.
    EXPECT_EQ(Files::Read(file), "old");
    for (const auto& entry : fs::recursive_directory_iterator(settings.dataFolder))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

    Files::Write(file, "new");
    // A write that succeeds also clears the error of the one before it.
    EXPECT_EQ(Files::lastWriteError(), 0);
}

TEST_F(FilesTest, ADataFolderThatIsAFileIsNotedAndTheEngineRunsOn) {
    const fs::path usual = settings.dataFolder;
    settings.dataFolder = usual / "blocked";
    // A plain file takes the folder's path, so no folder can be made there at the next start.
    Files::Write(settings.dataFolder, "a file where the folder should be");
    Reboot();
    ExpectError("Cannot use the data folder");

    EXPECT_EQ(Files::dataFolderProblem(), Files::Problem::Unusable);
    EXPECT_NO_THROW(Bundle::DropCacheOfOtherBuilds());
    EXPECT_THROW(Files::Write(Files::dataFolder() / "x", "x"), std::system_error);
    Step(3);

    // The usual folder is restored and the engine started again, which also shows that the noted
    // problem does not outlast its cause.
    settings.dataFolder = usual;
    Reboot();
    EXPECT_EQ(Files::dataFolderProblem(), Files::Problem::None);
}

}  // namespace
}  // namespace kova
