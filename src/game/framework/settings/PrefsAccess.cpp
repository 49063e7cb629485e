/*
 * Maps the four supported value types onto the three kinds of stored preference. The branch is
 * chosen at compile time, and both directions must choose alike, or a value would be read back as
 * another kind than was written.
 */
#include "game/framework/settings/PrefsAccess.h"

#include "engine/io/Preferences.h"

namespace kova {

template <PreferenceValue T>
T PrefsAccess::Get(std::string_view key, const T& defaultValue) {
    // Takes bool as well as int. The conversion to T turns any stored number but 0 into true.
    if constexpr (std::integral<T>) {
        return T(Preferences::GetInt(key, defaultValue));
    } else if constexpr (std::floating_point<T>) {
        return Preferences::GetFloat(key, defaultValue);
    } else {
        return Preferences::GetString(key, defaultValue);
    }
}

template <PreferenceValue T>
void PrefsAccess::Set(std::string_view key, const T& value) {
    if constexpr (std::integral<T>) {
        Preferences::SetInt(key, value);
    } else if constexpr (std::floating_point<T>) {
        Preferences::SetFloat(key, value);
    } else {
        Preferences::SetString(key, value);
    }
}

// The template bodies are visible only here, so each supported type needs its own pair of
// instantiations to link.
template int PrefsAccess::Get(std::string_view, const int&);
template bool PrefsAccess::Get(std::string_view, const bool&);
template float PrefsAccess::Get(std::string_view, const float&);
template std::string PrefsAccess::Get(std::string_view, const std::string&);
template void PrefsAccess::Set(std::string_view, const int&);
template void PrefsAccess::Set(std::string_view, const bool&);
template void PrefsAccess::Set(std::string_view, const float&);
template void PrefsAccess::Set(std::string_view, const std::string&);

}  // namespace kova
