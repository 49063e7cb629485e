// Feeds the JSON reader what a server might answer, as values and read into records by reflection. It must give a
// value or a `DataError`; a value must be written and parsed back the same, and a record read back the same.
//
//     ninja -C build kova-fuzz-json && build/bin/kova-fuzz-json -max_len=16384
#include <cstdlib>

#include "engine/io/Json.h"
#include "fuzz/Seeds.h"
#include "game/data/save/GameData.h"
#include "game/services/bundles/GameBundleInfo.h"

namespace kova {
namespace {

/// Reads `json` into a new T, and gives it written again; empty when it is refused.
template <class T>
std::string ReadAndWrite(std::string_view json) {
    const auto record = std::make_shared<T>();
    try {
        Json::Read(json, TypedOf(*record));
    } catch (const DataError&) {
        return {};
    }
    return Json::Write(ToValue(*record));
}

template <class T>
void Check(std::string_view json) {
    const std::string written = ReadAndWrite<T>(json);
    if (!written.empty() && ReadAndWrite<T>(written) != written) std::abort();
}

}  // namespace
}  // namespace kova

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    using namespace kova;
    static const std::vector<std::string> seeds{
        R"({"a": [1, -2.5e3, true, null, "t\u00e9\n"], "b": {"c": {}}})",
        R"({"m_state": "success", "m_message": "", "bundles": [{"name": "w2", "version": 3}]})",
        [] {
            const GameData save;
            return Json::Write(ToValue(save));
        }(),
    };
    return fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;
    fuzz::Silence();

    const std::string_view json = fuzz::Text(data, size);
    if (const std::optional<Value> value = Json::TryParse(json)) {
        const std::string written = Json::Write(*value);
        if (Json::Write(Json::Parse(written)) != written) std::abort();
    }
    Check<std::optional<GameBundleDataset>>(json);
    Check<GameData>(json);
    return 0;
}
