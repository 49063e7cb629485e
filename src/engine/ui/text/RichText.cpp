/*
 * Cuts a marked-up text into runs, each a view into the text with the look that its open tags give
 * it. ParseRichText finds the brackets and asks OpenTags about what stands between them; a tag
 * that is refused stays in the run as plain text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/Text.h"

namespace kova {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, unsigned> kNamed[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x9DB0DA},   {"red", 0xFF5A5F}, {"green", 0x4BE08A},
        {"cyan", 0x35D0FF},  {"yellow", 0xFFE066}, {"orange", 0xFFB636}, {"blue", 0x5B8CFF}};
    for (const auto& [name, rgb] : kNamed) {
        if (name == text) return Color::Hex(rgb);
    }
    return Color::Parse(text);
}

// A stack in which each entry holds the complete look at its depth, so closing a tag is a mere
// pop. The names are views into the parsed text.
class OpenTags {
public:
    /// False when `tag`, given without its brackets, is none.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));

        const std::string_view name = tag.substr(0, tag.find('='));
        // "size=30" gives "30"; for "b", without a "=", the minimum keeps the start within the tag
        // and the value is empty.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        TextRun look = this->look();
        if (tag == "b") {
            look.isBold = true;
        } else if (tag == "i") {
            look.isItalic = true;
        } else if (name == "size" && ParseFloat(value) > 0) {
            look.size = ParseFloat(value);
        } else if (name == "color" && ParseColor(value)) {
            look.color = ParseColor(value);
        } else {
            return false;
        }
        open_.emplace_back(name, look);
        return true;
    }

    TextRun look() const { return open_.empty() ? TextRun() : open_.back().second; }

private:
    bool Close(std::string_view name) {
        // Only the innermost tag can be closed: in "<b><i>x</b>" the "</b>" is refused and shown.
        if (open_.empty() || open_.back().first != name) return false;
        open_.pop_back();
        return true;
    }

    std::vector<std::pair<std::string_view, TextRun>> open_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    OpenTags tags;
    std::size_t runStart = 0;
    const auto endRun = [&](TextRun run, std::size_t end) {
        run.text = text.substr(runStart, end - runStart);
        if (!run.text.empty()) runs.push_back(run);
    };

    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;

        // Taken before Apply changes it, since the text up to here still has the old look. In
        // "a<b>c</b>", "a" ends plain at 1 and the bold run starts at 4.
        const TextRun look = tags.look();
        if (!tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        endRun(look, open);
        runStart = close + 1;
    }
    endRun(tags.look(), text.size());
    return runs;
}

}  // namespace kova
