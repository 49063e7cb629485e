// Numbers to text and back, and the few things that std::string lacks. Nothing here looks at the locale.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kova {

std::optional<int> ParseInt(std::string_view text);  ///< The whole text must be the number, blanks aside.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Patterns: "" (as short as possible), "N0" (thousands apart), "F2", "D3", and pictures such as "00" or "#,##0.0#".
std::string FormatNumber(double value, std::string_view pattern = "");

/// A number or a text, on its way into `Format`.
struct FormatArgument {
    template <class Number>
        requires std::is_arithmetic_v<Number>
    FormatArgument(Number number) : value(double(number)) {}
    FormatArgument(float number);
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in a format that comes from content: "{0} of {1:00}". A placeholder without an argument stays as it is.
/// For formats written in code, use fmt.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::initializer_list<FormatArgument>{args...});
}

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  ///< Keeps empty pieces.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);  ///< UTF-8; knows the Latin-1 letters.
std::string ToUpper(std::string_view text);

/// " Did you mean 'x'?" for the likeliest candidate, or nothing when none is close.
std::string DidYouMean(std::string_view word, std::span<const std::string> candidates);

}  // namespace kova
