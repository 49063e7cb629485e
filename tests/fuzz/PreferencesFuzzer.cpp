// Feeds the preferences what a damaged or edited file might hold. Reading it must give the stored values or the
// defaults, and what is set afterwards must be written and read back.
//
//     ninja -C build kova-fuzz-preferences && build/bin/kova-fuzz-preferences -max_len=4096
#include <unistd.h>

#include <cstdlib>

#include "engine/core/AppState.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "fuzz/Seeds.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    static const std::vector<std::string> seeds{
        R"({"Volume": 0.5, "Language": "es", "Day": 3, "Shown": true, "Gone": null})",
    };
    return kova::fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;
    fuzz::Silence();
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("kova-fuzz-preferences-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    // Each input starts from a fresh folder and an unread store.
    detail::ClearAppStates();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Files::SetDataFolder(folder);
    Files::Write(folder / Preferences::kFileName, fuzz::Text(data, size));

    Preferences::GetInt("Day");
    Preferences::GetFloat("Volume");
    const std::string language = Preferences::GetString("Language");
    Preferences::SetString("Checked", language);
    Preferences::Flush();

    detail::ClearAppStates();
    Files::SetDataFolder(folder);
    if (Preferences::GetString("Checked", "none") != language) std::abort();
    return 0;
}
