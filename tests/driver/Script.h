#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kova::drive {

/// A step that could not be done. The driver adds the line.
class StepFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What follows a command's name. Blanks separate words, and double quotes keep them together.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return next_ == words_.size(); }

    bool Accept(std::string_view word);  ///< Takes the next word if it is this one.
    std::string Word();
    std::string Rest();  ///< All remaining words as one text, so that a caption needs no quotes.
    float Number();
    float NumberOr(float fallback) { return isEmpty() ? fallback : Number(); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// One command a line; a line that starts with '#' is a remark. Lines that start with "--" are the script's own flags.
/// "include FILE" stands for the commands of that file, which is looked for beside the one that names it.
struct Script {
    struct Line {
        std::string file;
        int number = 0;
        std::string text;
    };

    /// "-" is the standard input.
    static Script Read(const std::filesystem::path& path);

    std::string flags;
    std::vector<Line> lines;
};

}  // namespace kova::drive
