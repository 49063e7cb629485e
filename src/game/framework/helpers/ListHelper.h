#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace kova {

class ListHelper {
public:
    /// Swaps each element with any one of the whole list, so some orders are a little likelier than others.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = int(list.size());
        for (int i = 0; i < count; ++i) Swap(list, i, Random::Range(0, count));
    }

    template <class T>
    static void Swap(std::vector<T>& list, int index1, int index2) {
        std::swap(list.at(index1), list.at(index2));
    }

    /// Up to `numRequired` elements picked at random, in the reverse of their order in the list.
    template <class T>
    static std::vector<T> ChooseSet(const std::vector<T>& list, int numRequired) {
        std::vector<T> chosen;
        for (int left = int(list.size()); left > 0 && numRequired > 0; --left) {
            if (Random::Value() > float(numRequired) / float(left)) continue;
            chosen.push_back(list[left - 1]);
            --numRequired;
        }
        return chosen;
    }
};

class LinqExtensions {
public:
    /// Sorts by key, ascending for a `direction` of 1 and descending for -1. Equal keys keep their order.
    template <class T, class KeySelector>
    static std::vector<T> SortBy(std::vector<T> source, KeySelector keySelector, int direction) {
        if (direction == 1) {
            std::ranges::stable_sort(source, std::less(), keySelector);
        } else if (direction == -1) {
            std::ranges::stable_sort(source, std::greater(), keySelector);
        } else {
            throw std::invalid_argument("The direction must be 1 or -1.");
        }
        return source;
    }
};

}  // namespace kova
