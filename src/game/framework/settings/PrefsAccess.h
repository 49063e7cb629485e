#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace kova {

/// What a preference can hold. Any other type is not supported, and doesn't compile.
template <class T>
concept PreferenceValue =
    std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, std::string>;

/// Typed access to the preferences. A truth value is stored as the integer 1 or 0.
class PrefsAccess {
public:
    template <PreferenceValue T>
    static T Get(std::string_view key, const T& defaultValue = {});

    template <PreferenceValue T>
    static void Set(std::string_view key, const T& value);
};

}  // namespace kova
