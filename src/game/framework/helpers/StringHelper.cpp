#include "game/framework/helpers/StringHelper.h"

#include <ranges>

#include "engine/core/Text.h"
#include "engine/ui/Text3D.h"

namespace kova {

namespace {

/// One element for each character, holding its UTF-8 bytes, so that no cut lands inside one.
using Characters = std::u32string;

Characters ToCharacters(std::string_view text) {
    Characters characters;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continuesCharacter) characters.push_back(0);
        characters.back() = characters.back() << 8 | byte;
    }
    return characters;
}

std::string ToText(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            if (character >> shift || shift == 0) text += char(character >> shift);
        }
    }
    return text;
}

bool IsBlank(char32_t character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

void TrimEnd(std::string& text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
}

int BreakAt(std::u32string_view text, int max) {
    int end = max;
    while (end >= 0 && !IsBlank(text.at(end))) --end;
    if (end < 0) return max;

    while (end >= 0 && IsBlank(text[end])) --end;
    return end + 1;
}

/// Fills lines of a given width, word by word, until they run out.
class LineFiller {
public:
    LineFiller(Text3D& mesh, float maxWidth, int maxLines)
        : mesh_(mesh), maxWidth_(maxWidth), maxLines_(maxLines), spaceWidth_(WidthOf(" ")) {}

    bool hasOverflowed() const { return lineCount_ > maxLines_; }

    void Break() {
        text_ += '\n';
        x_ = 0;
        ++lineCount_;
    }

    void AddWord(std::string_view word) {
        if (hasOverflowed()) return;

        const float width = WidthOf(word);
        if (x_ + width < maxWidth_) return Append(word);
        if (width > maxWidth_ || lineCount_ == maxLines_) return AddCutUp(word);
        Break();
        Append(word);
    }

    std::string Finish(bool marksOverflow) {
        TrimEnd(text_);
        if (marksOverflow && hasOverflowed()) EndInEllipsis();
        return text_;
    }

private:
    float WidthOf(std::string_view text) const { return StringHelper::MeasureTextMeshWidth(mesh_, mesh_, text); }

    void Append(std::string_view word) {
        text_.append(word) += ' ';
        x_ += WidthOf(word) + spaceWidth_;
    }

    void AddCutUp(std::string_view word) {
        std::string piece;
        for (const char32_t character : ToCharacters(word)) {
            const std::string letter = ToText({&character, 1});
            const bool startsLine = x_ == 0 && piece.empty();
            if (!startsLine && x_ + WidthOf(piece + letter) > maxWidth_) {
                text_ += std::exchange(piece, {});
                Break();
                if (hasOverflowed()) return;
            }
            piece += letter;
        }
        Append(piece);
    }

    void EndInEllipsis() {
        const std::size_t lineStart = text_.rfind('\n') + 1;
        const float room = maxWidth_ - WidthOf(StringHelper::Ellipsis);
        Characters line = ToCharacters(Trim(std::string_view(text_).substr(lineStart)));
        if (WidthOf(ToText(line)) <= room) return;

        for (; line.size() > 1; line.pop_back()) {
            if (IsBlank(line.back()) || WidthOf(ToText(line)) > room) continue;
            text_ = text_.substr(0, lineStart) + ToText(line) + StringHelper::Ellipsis;
            return;
        }
    }

    Text3D& mesh_;
    float maxWidth_;
    int maxLines_;
    float spaceWidth_;
    std::string text_;
    float x_ = 0;
    int lineCount_ = 1;
};

}  // namespace

std::string StringHelper::ReverseString(std::string_view s) {
    Characters characters = ToCharacters(s);
    std::ranges::reverse(characters);
    return ToText(characters);
}

std::string StringHelper::WrapWord(std::string_view text, int width) {
    if (width <= 0 || text.empty()) return std::string(text);
    if (text.ends_with('\n')) text.remove_suffix(1);

    std::string wrapped;
    for (const std::string& line : Split(text, '\n')) {
        const Characters characters = ToCharacters(line);
        std::u32string_view rest = characters;
        do {
            const std::size_t length = std::ssize(rest) <= width ? rest.size() : BreakAt(rest, width);
            wrapped += ToText(rest.substr(0, length)) + '\n';
            rest.remove_prefix(length);
            while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        } while (!rest.empty());
    }
    return wrapped;
}

int StringHelper::BreakLine(std::string_view text, int pos, int max) {
    return BreakAt(ToCharacters(text).substr(pos), max);
}

float StringHelper::MeasureTextMeshWidth(Text3D& textMesh, const Renderer& renderer, std::string_view text) {
    const auto measure = [&](std::string_view shown) {
        textMesh.SetText(shown);
        return renderer.bounds().size.x;
    };
    if (text.empty()) return 0;
    if (!Trim(text).empty()) return measure(text);

    // Blanks have no bounds of their own.
    const float withBlanks = measure(fmt::format("a{}a", text));
    return withBlanks - measure("aa");
}

std::string StringHelper::WrapTextMesh(Text3D& textMesh, std::string_view text, float maxLineWidth, int maxLines,
                                       bool appendEllipsisWhenOverflow) {
    const std::vector<std::string> lines = Split(text, '\n');
    const std::string shownBefore = textMesh.text();

    LineFiller filler(textMesh, maxLineWidth, maxLines);
    for (std::size_t i = 0; i < lines.size() && !filler.hasOverflowed(); ++i) {
        if (!lines[i].empty()) {
            for (const std::string& word : Split(lines[i], ' ')) filler.AddWord(word);
        } else if (i > 0 && !lines[i - 1].empty()) {
            continue;
        }
        if (i + 1 < lines.size()) filler.Break();
    }

    std::string wrapped = filler.Finish(appendEllipsisWhenOverflow);
    textMesh.SetText(shownBefore);
    return wrapped;
}

}  // namespace kova
