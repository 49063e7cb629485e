/*
 * Joins two path parts with a slash, even if one is there already.
 */
#pragma once

#include <string>
#include <string_view>

namespace kova {

class PathHelper {
public:
    static std::string Combine(std::string_view path1, std::string_view path2) {
        return std::string(path1).append("/").append(path2);
    }
};

}  // namespace kova
