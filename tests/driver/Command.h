#pragma once

#include <map>

#include "driver/Driver.h"
#include "driver/Script.h"

namespace kova::drive {

/// Something a script can say. Defining one anywhere in the driver is all it takes:
///
///     const Command kWait("wait", "SECONDS", "lets time pass", [](Driver& driver, Arguments& arguments) { ... });
class Command {
public:
    using Action = void (*)(Driver&, Arguments&);

    Command(std::string_view name, std::string_view parameters, std::string_view purpose, Action action);

    static void Run(Driver& driver, std::string_view line);
    static std::string Help();

private:
    static std::map<std::string, const Command*>& all();

    std::string usage_;
    std::string_view purpose_;
    Action action_;
};

}  // namespace kova::drive
