/*
 * Checks that preferences keep their values and kinds over a restart, reach the disk within a
 * frame, and get past a folder or file that is unusable. Setters change the values at once, Step
 * writes them out, and Reboot reads them back, so the tests look either at the getters or at the
 * JSON file itself.
 */
#include "engine/io/Preferences.h"

#include <unistd.h>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, EachKindOutlivesARestartAsItself) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.2f);
    Preferences::SetString("name", "Español \"7\"");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
    Reboot();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.2f);
    EXPECT_EQ(Preferences::GetString("name"), "Español \"7\"");
    // A float of 1 must not come back as an int, so asking for an int gives the fallback. The
    // stored text has to tell 1.0 from 1.
    EXPECT_EQ(Preferences::GetInt("whole", 42), 42);
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::Clear();
    Reboot();
    EXPECT_FALSE(Preferences::Has("count"));
}

TEST_F(PreferencesTest, AChangeIsOnDiskByTheEndOfItsFrame) {
    Preferences::SetInt("seen", 1);
    Step();
    EXPECT_EQ(Files::Read(settings.dataFolder / Preferences::kFileName), R"({"seen":1})");
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReportedOnceAndTheChangesAreWrittenWhenItOpens) {
    // No folder is read-only to root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    permissions(settings.dataFolder, std::filesystem::perms(0555));
    // Under root the effective user is switched to one without privileges. Another user keeps its
    // own id, and the call changes nothing.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    for (int i = 1; i <= 3; ++i) {
        Preferences::SetInt("seen", i);
        Step();
    }
    // The user is restored before the permissions, as changing them takes the folder's owner or
    // root.
    ASSERT_EQ(seteuid(user), 0);
    permissions(settings.dataFolder, std::filesystem::perms(0700));
    // Three frames failed to write, yet one message was logged.
    EXPECT_EQ(CountLogged("Cannot write the preferences"), 1);
    ExpectError("Cannot write the preferences");

    Preferences::SetInt("seen", 4);
    Step();
    EXPECT_EQ(Files::Read(settings.dataFolder / Preferences::kFileName), R"({"seen":4})");
}

TEST_F(PreferencesTest, ADamagedFileIsPutAsideAndDefaultsAreUsed) {
    // The texts are cut short, valid but no object, and an object holding a value of no known
    // kind. The last also has a good "seen", which is dropped with the rest: the result is 7, not
    // 1.
    for (const char* damaged : {R"({"seen": 1, "na)", "[1]", R"({"seen": 1, "odd": {}})"}) {
        Files::Write(settings.dataFolder / Preferences::kFileName, damaged);
        Reboot();

        EXPECT_EQ(Preferences::GetInt("seen", 7), 7);
        const auto aside = settings.dataFolder / "Preferences.json.damaged";
        EXPECT_EQ(Files::Read(aside), damaged);
        // Removed so that the next round cannot pass on this round's copy.
        remove(aside);
    }
}

}  // namespace
}  // namespace kova
