/*
 * Keeps a table of script commands by name and runs one line of a script at a time. Each `Command`
 * enters itself as it is constructed, and `Run` looks up the line's first word and passes the rest
 * to that command's action.
 */
#include "driver/Command.h"

namespace kova::drive {

Command::Command(std::string_view name, std::string_view parameters, std::string_view purpose, Action action)
    : usage_(fmt::format("{} {}", name, parameters)), purpose_(purpose), action_(action) {
    // The table keeps the bare address, so a command must live as long as the table is used. Of
    // two with one name, the first stays.
    all().emplace(name, this);
}

void Command::Run(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto found = all().find(name);
    if (found == all().end()) {
        std::vector<std::string> names;
        for (const auto& [known, command] : all()) names.push_back(known);
        throw StepFailure(fmt::format("There is no command '{}'.{}", name, DidYouMean(name, names)));
    }

    found->second->action_(driver, arguments);
    // Only the action knows how many arguments it takes, so leftovers show once it has run.
    if (!arguments.isEmpty()) throw StepFailure(fmt::format("Too many arguments for: {}", found->second->usage_));
    driver.FailOnLoggedErrors();
}

std::string Command::Help() {
    std::string help = "Commands:\n";
    for (const auto& [name, command] : all()) help += fmt::format("  {:<30}{}\n", command->usage_, command->purpose_);
    return help;
}

// A local static is made on first use, so commands in other source files can enter themselves
// during static initialisation, whatever the order.
std::map<std::string, const Command*>& Command::all() {
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace kova::drive
