#pragma once

#include <string>
#include <string_view>

namespace kova {

/// Small values that last between runs: an integer, a float or a text for each key. A key that is absent, or holds
/// another kind, reads as the fallback. Changes reach the disk at the end of the frame and at shutdown.
class Preferences {
public:
    static constexpr std::string_view kFileName = "Preferences.json";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void Clear();

    /// Writes the file if anything has changed. A failure is logged, and the next change tries again.
    static void Flush();
};

}  // namespace kova
