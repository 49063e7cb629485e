#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace kova {

/// Sums of the player's numbers are taken in 64 bits, and then brought back into range with this.
inline int ClampToRange(std::int64_t value, int min = std::numeric_limits<int>::min(),
                        int max = std::numeric_limits<int>::max()) {
    return int(std::clamp<std::int64_t>(value, min, max));
}

template <class T, class Wanted>
bool IsListed(const std::vector<T>& list, const Wanted& wanted) {
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!IsListed(list, item)) list.push_back(item);
}

/// The first record whose `key` is `wanted`, or null.
template <class Record, class Key>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, Key Record::* key,
                                   const Key& wanted) {
    const auto found = std::ranges::find(records, wanted, key);
    return found == records.end() ? nullptr : *found;
}

/// The same through a lookup, which is first built if it was never stored or has been dropped.
template <class Record, class Key>
std::shared_ptr<Record> FindRecord(std::map<Key, std::shared_ptr<Record>>& lookup,
                                   const std::vector<std::shared_ptr<Record>>& records, Key Record::* key,
                                   const Key& wanted) {
    if (lookup.empty()) {
        for (const auto& record : records) lookup[*record.*key] = record;
    }
    const auto found = lookup.find(wanted);
    return found == lookup.end() ? nullptr : found->second;
}

template <class Record>
std::shared_ptr<Record> AppendRecord(std::vector<std::shared_ptr<Record>>& records, Record record) {
    return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

}  // namespace kova
