#pragma once

#include "driver/Script.h"

namespace kova::drive {

/// The value of `Class.field` as text. The class is `GameData` or a component: the first in the scene, the selected
/// hero for `PlayerEntity`, or the one on a named object with `Object:Class`. The path may go on through records and
/// references, and into lists by index or `count`. Nothing while there is no such component.
std::optional<std::string> Inspect(const std::string& path);

/// `Class.field VALUE`, with one of `= != < <= > >=` before the value if need be.
class Comparison {
public:
    explicit Comparison(Arguments& arguments);

    bool Holds() const;
    std::string Describe() const;

private:
    std::string path_;
    std::string relation_ = "=";
    std::string expected_;
};

}  // namespace kova::drive
