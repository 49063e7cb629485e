#pragma once

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/framework/DataSerializer.h"

namespace kova {

/// A list of design records from an XML resource. One that cannot be read is logged, and counts as empty.
template <class Record>
std::vector<Record> LoadDesignTable(std::string_view path, std::string_view what) {
    if (const auto records = DataSerializer::DeserializeXmlInResources<std::vector<Record>>(path)) return *records;

    Log::Error("Failed to load {} in Resources/{}", what, path);
    return {};
}

template <class Records, class Record, class Key>
const Record* FindFirst(const Records& records, Key Record::* key, Key wanted) {
    const auto found = std::ranges::find(records, wanted, key);
    return found == records.end() ? nullptr : &*found;
}

/// Of two records with one id, the later counts.
template <class Record>
const Record* FindById(const std::vector<Record>& records, decltype(Record::id) id) {
    const Record* found = nullptr;
    for (const Record& record : records) {
        if (record.id == id) found = &record;
    }
    return found;
}

inline std::string PathIn(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

}  // namespace kova
