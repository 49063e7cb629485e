/*
 * Plays the game from a script of commands, with no display, and turns the outcome into an exit
 * code. Main collects flags from the command line and from the script, then hands both to Play.
 * Play starts the driver, prepares the save, changes scene if asked to, and runs the script's
 * commands in order. Failures travel as exceptions: those raised while playing are reported with
 * the script line that was running and a description of the screen, and the rest reach main, which
 * prints just their message.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "driver/Command.h"
#include "driver/Sight.h"
#include "engine/core/Text.h"
#include "game/data/save/GameData.h"
#include "game/data/save/GameDataManager.h"

namespace kova::drive {
namespace {

struct Options {
    DriverSettings driver;
    std::string script;
    std::string scene;
    bool isBare = false;
    std::vector<std::string> gadgets;
    std::vector<std::string> health;
    std::vector<std::string> allowedErrors;
};

/// A data folder that lasts for one run.
class ScratchFolder {
public:
    // mkdtemp creates the folder and overwrites the X's in path_ with the name it chose, so path_
    // must already hold the template. If it fails, the constructor throws and the destructor does
    // not run, so nothing is removed.
    ScratchFolder() {
        if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }

private:
    // mkdtemp requires the name to end in six X's.
    std::string path_ = std::filesystem::temp_directory_path() / "kova-drive-XXXXXX";
};

// The flags write straight into options whenever they are parsed, so options must outlive flags. A
// flag that a parse does not mention leaves its value as it was, which Main relies on when it
// parses several times.
void DeclareFlags(CLI::App& flags, Options& options) {
    EngineSettings& engine = options.driver.app.engine;
    const auto setSize = [&](const std::vector<int>& size) {
        options.driver.width = size[0];
        options.driver.height = size[1];
    };
    const auto setDate = [&](const std::string& text) {
        const std::optional<DateTime> date = DateTime::Parse(text);
        if (!date) throw CLI::ValidationError("--now", "Write it as 2026-03-02T12:00:00.");
        engine.startDate = *date;
    };

    flags.add_option("--data-dir", engine.dataFolder, "Where saves are kept; without it, nowhere");
    flags.add_option("--seed", engine.seed, "Seed the game's random numbers");
    // The text 1280x720 is split at the x into 1280 and 720, and the range is checked for each
    // number. Exactly two values are demanded because setSize reads size[0] and size[1] unchecked.
    flags.add_option_function<std::vector<int>>("--size", setSize, "The screen's size, as 1280x720")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(240, 8192));
    flags.add_option("--fps", options.driver.framesPerSecond, "Frames a second: 60, or 30 or fewer for a slow phone")
        ->check(CLI::Range(1, 120));
    flags.add_option_function<std::string>("--now", setDate, "The date and time at which the game starts");
    flags.add_option("--server", options.driver.app.server,
                     "The game server's URL; without one, the game runs its own");
    flags.add_option("--scene", options.scene, "Go to this scene after the start-up, downloading it if need be");
    // Refusing extra arguments keeps the list to the one word after the flag, so that a script
    // name that follows is not taken for another gadget.
    flags
        .add_option(
            "--gadgets", options.gadgets,
            "Start with these unlocked, and worn while a hero has a slot free, as Tavro:DashBoots,Tavro:YoyoHook")
        ->delimiter(',')
        ->allow_extra_args(false);
    flags.add_option("--health", options.health, "Start with these hit points bought, as Tavro:9,Dunmo:11")
        ->delimiter(',')
        ->allow_extra_args(false);
    flags.add_flag("--bare", options.isBare, "Boot straight into that scene, without the start-up and its managers");
    flags.add_flag("--verbose", options.driver.isVerbose, "Show the whole log");
    flags.add_option("--allow", options.allowedErrors, "Put up with logged errors that contain this, from the start");
    flags.add_option("script", options.script, "A file of commands, or - for the standard input");
    flags.footer(
        "A script may give flags too, on lines of their own; the command line overrules them.\n"
        "A line 'include FILE' stands for the commands of that file.\n\n" +
        Command::Help());
}

/// Prepares the save as an earlier level would have left it.
void PutInSave(const std::string& characterAndGadget) {
    const std::vector<std::string> names = Split(characterAndGadget, ':');
    const auto character = FromValue<CharacterId>(names.front());
    const auto gadget = FromValue<GadgetId>(names.back());

    GameData& save = *GameDataManager::gameData();
    save.UnlockGadget(gadget);
    // A hero with more gadgets than slots wears the first ones, as a player's save would have it.
    std::vector<GadgetId>& slots = save.GetPlayerStatsData(character)->equippedGadgets;
    // Undefined marks a free slot. A gadget that is already worn is not put on twice, and when no
    // slot is free it stays unlocked but unworn.
    const auto free = std::ranges::find(slots, GadgetId::Undefined);
    if (std::ranges::count(slots, gadget) == 0 && free != slots.end()) *free = gadget;
    GameDataManager::Save();
}

/// Prepares the save with the health that a player has bought by an earlier level.
void PutHealthInSave(const std::string& characterAndHealth) {
    const std::vector<std::string> names = Split(characterAndHealth, ':');
    // The number replaces the maximum and is not added to it: Dunmo:11 makes it 11. stoi throws if
    // the text does not start with a number, which Play reports as a start-up failure.
    GameDataManager::gameData()->GetPlayerStatsData(FromValue<CharacterId>(names.front()))->hpMax =
        std::stoi(names.back());
    GameDataManager::Save();
}

int Play(Options options, const Script& script) {
    // Declared before the driver, so it is destroyed after it and the folder is still there while
    // the driver shuts down.
    const ScratchFolder scratch;
    AppSettings& app = options.driver.app;
    if (app.engine.dataFolder.empty()) app.engine.dataFolder = scratch.path();
    app.extraPacks = {Engine::ShippedPack().replace_filename("tests.pack")};
    // A bare run boots into the scene itself, which is why GoToScene is skipped for it further
    // down.
    if (options.isBare) app.firstScene = options.scene;
    app.skipsStartUp = options.isBare;

    Driver driver(options.driver);
    // Done before the first step, so that errors logged during the start-up are covered as well.
    for (const std::string& text : options.allowedErrors) driver.AllowError(text);
    // Stands in as the place of failure until the first script line runs, so that an error in
    // preparing the save still has a name.
    Script::Line current{options.script, 0, "start-up"};
    try {
        driver.Step(2);
        for (const std::string& gadget : options.gadgets) PutInSave(gadget);
        for (const std::string& health : options.health) PutHealthInSave(health);
        if (!options.scene.empty() && !options.isBare) driver.GoToScene(options.scene);
        for (const Script::Line& line : script.lines) {
            current = line;
            Command::Run(driver, line.text);
        }
    } catch (const std::exception& error) {
        // Pushes out what the script has printed so far, so that it comes before the error when
        // both streams go to one place.
        std::fflush(stdout);
        fmt::print(stderr, "{}:{}: {}: {}\n", current.file, current.number, current.text, error.what());
        fmt::print(stderr, "{}", DescribeScreen());
        return EXIT_FAILURE;
    }
    Engine::NotifyQuit();
    // Comes after the quit so that errors logged while quitting count too. It lies outside the
    // try, so a failure here is reported by main without a script line.
    driver.FailOnLoggedErrors();
    return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App flags("Plays Kova from a script, with no display.", "kova-drive");
    DeclareFlags(flags, options);
    CLI11_PARSE(flags, argc, argv);

    const Script script = Script::Read(options.script);
    // The first parse was needed to learn the script's name. Now the script's flags are applied,
    // and then the command line again so that it wins: with --fps 30 in the script and --fps 60 on
    // the command line, the game runs at 60.
    flags.parse(script.flags);
    flags.parse(argc, argv);
    return Play(options, script);
}

}  // namespace
}  // namespace kova::drive

int main(int argc, char** argv) {
    try {
        return kova::drive::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
