#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace kova {

class Renderer;
class Text3D;

/// Texts are UTF-8, and lengths and positions count characters.
class StringHelper {
public:
    static constexpr char Ellipsis[] = "...";

    static std::string ReverseString(std::string_view s);

    template <class List>
    static std::string Implode(const List& input, std::string_view delimiter) {
        return fmt::to_string(fmt::join(input, delimiter));
    }

    /// Breaks at blanks where it can, into lines of at most `width`, each ending in a line feed.
    static std::string WrapWord(std::string_view text, int width);
    /// How much of the text at `pos` goes on a line of `max`.
    static int BreakLine(std::string_view text, int pos, int max);

    /// Leaves the mesh showing what was measured last.
    static float MeasureTextMeshWidth(Text3D& textMesh, const Renderer& renderer, std::string_view text);
    /// Fits a text into a box as the mesh would draw it, and leaves the mesh as it was.
    static std::string WrapTextMesh(Text3D& textMesh, std::string_view text, float maxLineWidth, int maxLines,
                                    bool appendEllipsisWhenOverflow);
};

}  // namespace kova
