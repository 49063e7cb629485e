/*
 * Keeps a map of small typed values in memory, fills it from a JSON file when the store is built
 * and writes it back on a flush. The static methods all work on the one shared `store`. Changes
 * touch only the map and raise `isChanged`; the disk work waits for `Flush`, which does nothing
 * while that flag is down. An empty `file` path means that nothing is read or written.
 */
#include "engine/io/Preferences.h"

#include <map>
#include <variant>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace kova {

namespace {

using Preference = std::variant<int, float, std::string>;

Preference FromJson(const Value& value) {
    if (value.kind() == Value::Kind::Int) return value.AsInt();
    if (value.kind() == Value::Kind::Float) return value.AsFloat();
    return value.AsString();
}

/// Without a usable data folder it lives in memory only.
struct Store {
    Store() {
        // Returning here leaves `file` empty, which is how `Flush` later knows that there is
        // nowhere to write.
        if (Files::dataFolder().empty() || Files::dataFolderProblem() == Files::Problem::Unusable) return;
        file = Files::dataFolder() / Preferences::kFileName;
        if (const auto text = Files::Read(file)) Load(*text);
    }
    Store(const Store&) = delete;
    ~Store() { Flush(); }

    void Load(std::string_view text) {
        try {
            const Value stored = Json::Parse(text);
            for (const auto& [key, value] : stored.members()) {
                // A null is skipped rather than stored, so its key reads as absent and gets the
                // fallback.
                if (!value.isNull()) values[key] = FromJson(value);
            }
        } catch (const DataError& error) {
            Log::Warning("The preferences are damaged, so the defaults are used: {}", error.what());
            // Entries read before the error go as well, so a damaged file gives all the defaults
            // and not a mixture.
            values.clear();
            Files::PutAside(file);
        }
    }

    void Flush() {
        // The flag goes down before the write is tried, so a failed write is not repeated at every
        // flush but waits for the next change.
        if (!std::exchange(isChanged, false) || file.empty()) return;

        Value stored = Value::Map();
        for (const auto& [key, value] : values) {
            stored.members().push_back({key, std::visit([](const auto& held) { return Value(held); }, value)});
        }
        try {
            Files::Write(file, Json::Write(stored));
            hasFailedToWrite = false;
        } catch (const std::system_error& error) {
            // A folder that refuses one write refuses them all: saying so at every change would drown the log.
            if (!std::exchange(hasFailedToWrite, true)) Log::Error("Cannot write the preferences: {}", error.what());
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        // The kind must match exactly, with no conversion between numbers: after `SetInt("volume",
        // 1)`, `GetFloat("volume", 0.5f)` gives 0.5.
        const T* held = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return held ? *held : fallback;
    }

    void Set(std::string_view key, const Preference& value) {
        // `try_emplace` leaves an existing value alone, so the next line still compares with the
        // old one. Setting an equal value again causes no write, while going from the int 1 to the
        // float 1 counts as a change, because the variant holds another kind.
        const auto [place, isNew] = values.try_emplace(std::string(key), value);
        isChanged |= isNew || place->second != value;
        place->second = value;
    }

    std::filesystem::path file;
    std::map<std::string, Preference, std::less<>> values;
    bool isChanged = false;
    bool hasFailedToWrite = false;
};

AppState<Store> store;

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return store->Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return store->Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return store->Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { store->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { store->Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }

bool Preferences::Has(std::string_view key) { return store->values.contains(key); }

void Preferences::Remove(std::string_view key) { store->isChanged |= store->values.erase(std::string(key)) > 0; }

void Preferences::Clear() {
    store->values.clear();
    store->isChanged = true;
}

void Preferences::Flush() {
    // With no store there can be no changes to write, so this is asked before the store is used.
    if (store.exists()) store->Flush();
}

}  // namespace kova
