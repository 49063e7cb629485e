/*
 * Turns numbers into text by pattern, reads them back strictly, and adds text helpers such as
 * trimming, splitting and suggestions for misspelt words. Formatting runs downwards: `FormatList`
 * scans a format and hands what stands between braces to `FillPlaceholder`, which passes numbers
 * to `FormatNumber`; that picks a letter pattern or `PrintPicture`, and the digits come from
 * `Print`. The parsing functions share one template, and formatting uses it too, for indices and
 * digit counts. The functions share no state, and a text that doesn't parse shows as an empty
 * optional, not as an exception.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace kova {
namespace {

constexpr auto npos = std::string_view::npos;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts neither leading blanks nor a plus sign, so both must be gone before it
    // runs.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that doesn't fit, so the check on `end` is what
    // refuses "12px". A number out of the type's range is refused through `error`.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

struct Digits {
    // With 0, a value below one prints without its leading zero, as in ".5".
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

std::string Print(double value, Digits digits) {
    // Readers expect halves to round away from zero; printing alone would round them to even.
    const double unit = std::pow(10, digits.maxDecimals);
    const double rounded = std::round(std::abs(value) * unit) / unit;
    const std::string plain = fmt::format("{:.{}f}", rounded, digits.maxDecimals);

    const std::size_t point = std::min(plain.find('.'), plain.size());
    // A whole part of 0 is dropped here; the padding below puts back as many zeros as `minWhole`
    // asks for.
    std::string whole = rounded < 1 ? "" : plain.substr(0, point);
    std::string decimals = plain.substr(std::min(point + 1, plain.size()));
    while (std::ssize(decimals) > digits.minDecimals && decimals.back() == '0') decimals.pop_back();
    whole.insert(0, std::max(0, digits.minWhole - int(whole.size())), '0');
    // Works from the right, so that a new comma doesn't shift the places still to come: "1234567"
    // gets one at 4, then one at 1, and becomes "1,234,567".
    for (int i = int(whole.size()) - 3; digits.isGrouped && i > 0; i -= 3) whole.insert(i, ",");

    // The sign depends on the rounded value: -0.004 with two decimals prints as "0.00", not
    // "-0.00".
    return (value < 0 && rounded != 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

// The zeros count the digits that must appear, and the length of the decimal part limits the
// decimals: "#,##0.0#" prints 1234.5 as "1,234.5". The text around the picture is kept, and a
// pattern without a digit comes back unchanged.
std::string PrintPicture(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    if (first == npos) return std::string(pattern);
    const std::size_t end = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));

    const Digits digits{int(std::ranges::count(whole, '0')), int(std::ranges::count(decimals, '0')),
                        int(decimals.size()), whole.find(',') != npos};
    // The percent sign itself stays in the surrounding text: 0.25 with "0%" prints as "25%".
    if (pattern.find('%') != npos) value *= 100;
    return fmt::format("{}{}{}", pattern.substr(0, first), Print(value, digits), pattern.substr(end));
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    // The empty result tells `FormatList` to copy the placeholder as it was written.
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return {};

    const auto& value = arguments[*index].value;
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    return FormatNumber(std::get<double>(value), colon == npos ? "" : placeholder.substr(colon + 1));
}

/// In ASCII and in the second byte of a Latin-1 letter alike, the two cases lie 32 apart.
std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& character : result) {
        const auto byte = static_cast<unsigned char>(character);
        const int lower = byte | 32;
        // After the byte 0xC3, setting bit 32 maps both cases to 0xA0 and up. 0xB7 is left out
        // because it stands for the signs × and ÷, and the upper bound keeps out ß and ÿ, whose
        // other case isn't 32 away.
        const bool isLetter =
            previous == 0xC3 ? lower >= 0xA0 && lower <= 0xBE && lower != 0xB7 : lower >= 'a' && lower <= 'z';
        if (isLetter) character = char(toUpper ? lower - 32 : lower);
        previous = byte;
    }
    return result;
}

// Levenshtein distance in bytes, with one row of the table instead of all. `row[j]` is the
// distance from the part of `a` read so far to the first j bytes of `b`; `diagonal` saves the old
// value to the upper left before it is overwritten.
int EditDistance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
        }
    }
    return row.back();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatNumber(double value, std::string_view pattern) {
    // An empty pattern has to leave here, since `substr(1)` below would throw on it.
    if (pattern.empty() || !std::isfinite(value)) return fmt::format("{}", value);

    const std::optional<int> given = ParseInt(pattern.substr(1));
    // A letter alone, or with a number from 0 to 19. "00" passes this test as well, but '0'
    // matches no case, so it still reaches `PrintPicture`.
    const bool isStandard = pattern.size() == 1 || (given && *given >= 0 && *given < 20);
    const int decimals = given.value_or(2);
    switch (isStandard ? std::toupper(static_cast<unsigned char>(pattern[0])) : 0) {
        case 'N': return Print(value, {1, decimals, decimals, true});
        case 'F': return Print(value, {1, decimals, decimals});
        case 'D': return Print(value, {std::max(1, given.value_or(1))});
        default: return PrintPicture(value, pattern);
    }
}

// By way of its shortest text, so that 0.1f prints as 0.1.
FormatArgument::FormatArgument(float number) : value(ParseDouble(fmt::format("{}", number)).value_or(number)) {}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format.starts_with('{') ? format.find('}') : npos;
        // In "{{0}}" the placeholder would be "{0", which is no index, so the doubled brace is
        // written once and the result is "{0}". Text that was filled in isn't scanned again.
        const auto filled = close == npos ? std::nullopt : FillPlaceholder(format.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks alone the search gives `npos`, and adding 1 wraps it to 0, a valid
    // length.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t at; (at = text.find(separator)) != npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so what was put in isn't replaced again. An empty
    // `from` would match without moving forward, hence the check.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, false); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }

std::string DidYouMean(std::string_view word, std::span<const std::string> candidates) {
    const std::string lowered = ToLower(word);
    const std::string* best = nullptr;
    // The limit itself is excluded: words of up to 8 bytes allow 2 edits, one of 9 bytes allows 3.
    // Among equally close candidates the first wins.
    int bestDistance = std::max(3, int(word.size()) / 3 + 1);
    for (const std::string& candidate : candidates) {
        const int distance = EditDistance(lowered, ToLower(candidate));
        if (distance >= bestDistance) continue;
        best = &candidate;
        bestDistance = distance;
    }
    return best ? fmt::format(" Did you mean '{}'?", *best) : "";
}

}  // namespace kova
