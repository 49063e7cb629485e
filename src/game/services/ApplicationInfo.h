#pragma once

#include <string>
#include <string_view>

namespace kova {

/// Facts about this build of the game.
class ApplicationInfo {
public:
    static constexpr bool IsPaidVersion = false;  ///< The edition that has no ads.
    static constexpr bool IsDebug = false;
    static constexpr std::string_view CurrentPlatform = "android";  ///< As the server and the bundle manifest name it.

    static std::string version();  ///< Dotted numbers.
    static void GoToAppStoreLink();
};

}  // namespace kova
