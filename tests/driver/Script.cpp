/*
 * Splits a command's line into words that are handed out one by one, and reads a script into its
 * flags and its numbered commands. Read calls itself for an include, so the included commands land
 * in order at the place where the include stands.
 */
#include "driver/Script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/Text.h"

namespace kova::drive {

Arguments::Arguments(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A quoted word keeps its blanks: tap "New Game" gives two words, tap and New Game.
    for (std::string word; stream >> std::quoted(word);) words_.push_back(word);
}

bool Arguments::Accept(std::string_view word) {
    if (isEmpty() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Arguments::Word() {
    if (isEmpty()) throw StepFailure("An argument is missing; see --help.");
    return words_[next_++];
}

// Throws when no word is left. Words are joined by one blank, however many stood between them.
std::string Arguments::Rest() {
    std::string text = Word();
    while (!isEmpty()) text += ' ' + Word();
    return text;
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw StepFailure(fmt::format("'{}' is not a number.", word));
    return *number;
}

Script Script::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::istream& source = path == "-" ? std::cin : file;
    if (!source) throw std::runtime_error(fmt::format("Cannot read the script '{}'; see --help.", path.string()));

    Script script;
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        // Blank lines and remarks count too, so the number stays true to the file.
        ++number;
        const std::string text(Trim(line));
        if (text.starts_with("--")) {
            script.flags += text + ' ';
        } else if (Arguments words(text); words.Accept("include")) {
            // Only the lines are taken over; flags in an included file do not reach this script.
            std::ranges::move(Read(path.parent_path() / words.Rest()).lines, std::back_inserter(script.lines));
        } else if (!text.empty() && !text.starts_with('#')) {
            script.lines.push_back({path, number, text});
        }
    }
    return script;
}

}  // namespace kova::drive
