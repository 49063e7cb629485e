/*
 * Checks how settings are stored and announced, how CSV text is split into rows, and how localized
 * texts reach labels. LoadTexts feeds a table straight to the static LocalizationManager, so later
 * loads in a test add to the earlier ones. The label test joins the parts: the stored Language
 * setting picks the column from which UITextLocalizer fills a label.
 */
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/ui/Label.h"
#include "game/framework/localization/Csv.h"
#include "game/framework/localization/UITextLocalizer.h"
#include "game/framework/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using Field = GameSettings::Field;

class SettingsTest : public EngineTest {
protected:
    static void LoadTexts(std::string csv) {
        TextAsset file;
        file.text = std::move(csv);
        LocalizationManager::LoadLocalizationData(file);
    }
};

TEST_F(SettingsTest, StartAtTheirDefaultsAnnounceEveryWriteAndLast) {
    EXPECT_EQ(GameSettingsManager::Get<std::string>(Field::Language), "English");
    EXPECT_TRUE(GameSettingsManager::Get<bool>(Field::DynamicJoystickControl));
    EXPECT_FALSE(Preferences::Has("Language"));

    int writes = 0;
    GameSettingsManager::SettingsFieldUpdatedEvent->Subscribe([&] { ++writes; });
    GameSettingsManager::Set(Field::DynamicJoystickControl, false);
    GameSettingsManager::Set(Field::DynamicJoystickControl, false);
    // This goes past GameSettingsManager, so it raises no event and the count stays at 2, one for
    // each Set even though the second changed nothing. After the reboot the stored 7 reads as
    // true.
    Preferences::SetInt("EnableCloudSync", 7);
    EXPECT_EQ(writes, 2);

    Reboot();
    EXPECT_FALSE(GameSettingsManager::Get<bool>(Field::DynamicJoystickControl));
    EXPECT_TRUE(GameSettingsManager::Get<bool>(Field::EnableCloudSync));
}

TEST(CsvTest, ReadsItsDialect) {
    // A carriage return, a line feed or the pair ends a row, and an empty line gives a row without
    // cells. A line break inside quotes is kept as the pair.
    const std::pair<const char*, std::vector<CsvRow>> cases[] = {
        {"a, b,\r\nc\rd\n\ne", {{"a", " b", ""}, {"c"}, {"d"}, {}, {"e"}}},
        {"\"a,\"\"b\"\"\",c\n", {{"a,\"b\"", "c"}}},
        {"\"two\nlines\"\n\"\"", {{"two\r\nlines"}, {""}}},
        {"\"a\"b,c\",5\" wide", {{"ab,c", "5\" wide"}}},
        {"\"never closed", {{"never closed"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ParseCsv(text), rows) << text;
}

TEST_F(SettingsTest, LaterTextsWinAndGapsShowTheirKey) {
    // The x under the blank heading and the y beyond the last heading belong to no language. T.Bye
    // has no Elvish cell, so asking for it gives the key.
    LoadTexts("Key,English,,Elvish\nT.Hi,Hello,x,Mae,y\nT.Bye,Bye\n");
    LoadTexts("Key,English\nT.Hi,Hi\n");
    // The heading must match Key in its case too; otherwise the whole table is refused and the
    // earlier texts stay.
    LoadTexts("key,English\nT.Hi,Ignored\n");

    EXPECT_EQ(LocalizationManager::Localize("T.Hi"), "Hi");
    EXPECT_EQ(LocalizationManager::Localize("T.Hi", "Elvish"), "Mae");
    EXPECT_EQ(LocalizationManager::Localize("T.Bye", "Elvish"), "T.Bye");
    EXPECT_EQ(LocalizationManager::Localize("T.Hi", ""), "T.Hi");
    EXPECT_TRUE(WasLogged("The header of first column should be: Key"));
}

TEST_F(SettingsTest, LabelsFollowTheStoredLanguageWhereItHasAText) {
    LoadTexts("Key,English,Elvish\nT.Hi,Hello,Mae\nT.Bye,Bye\n");
    const auto localized = [&](const char* key) {
        const auto label = Place<Label>();
        label->object().Add<UITextLocalizer>([&](auto& localizer) { localizer.key = key; });
        return label;
    };
    const auto hi = localized("T.Hi");
    const auto bye = localized("T.Bye");

    GameSettingsManager::Set<std::string>(Field::Language, "Elvish");
    Place<LocalizationSettingsInitializer>();
    // An unknown language leaves the current one in force.
    LocalizationManager::ChangeLanguage("Dwarvish");
    EXPECT_EQ(LocalizationManager::currentLanguage(), "Elvish");
    EXPECT_EQ(hi->text(), "Mae");
    EXPECT_EQ(bye->text(), "Bye");
}

}  // namespace
}  // namespace kova
