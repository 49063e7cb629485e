/*
 * Turns boxes, quads and polygons into triangles for a draw list. Shapes arrive in the current
 * object's space; `AddPolygon` moves them to the sheet, cuts them by the clip lines in force, and
 * collects them until the texture changes and `Flush` hands them on. Clip lines live in one list
 * used as a stack, of which the state counts only the first `clipCount`, so putting back an
 * earlier state also lifts the later clips.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/ui/paint/Atlas.h"

namespace kova {
namespace {

constexpr int kClipStepsPerCorner = 8;
constexpr float kLargestCorner = 128;  ///< Pixels; larger ones are magnified.

// Positive on the side that is kept. Lines are not normalized, so only the sign and the ratio of
// two results mean anything.
float Side(Vec3 line, Vec2 point) { return line.x * point.x + line.y * point.y + line.z; }

void ClipPolygon(const std::vector<Painter::Corner>& polygon, Vec3 line, std::vector<Painter::Corner>& result) {
    result.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Painter::Corner& from = polygon[i];
        const Painter::Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Side(line, from.position);
        const float toSide = Side(line, to.position);
        if (fromSide >= 0) result.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;

        // The two sides differ in sign here, so the divisor is never 0. From 3 to -1 the edge is
        // cut at t = 0.75.
        const float t = fromSide / (fromSide - toSide);
        result.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
}

Color Greyed(Color color) {
    // The weights add up to 1, so white turns into (0.5, 0.55, 0.68), a bluish grey.
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return {light * 0.5f, light * 0.55f, light * 0.68f, color.a};
}

}  // namespace

Painter::Painter(DrawList& list, const Mat4& sheetToWorld, float pixelsPerUnit)
    : list_(list), sheetToWorld_(sheetToWorld), pixelsPerUnit_(pixelsPerUnit) {}

std::optional<Vec2> Painter::ExactPixel(Vec2 point) const {
    constexpr float kTolerance = 0.002f;
    // Only the axes are compared, as a shift does no harm. Any turn, slant or extra scale, such as
    // that of a shrunken control, gives no exact pixel.
    const bool isPlain = Distance(Vec2(state.toSheet[0]), Vec2(pixelsPerUnit_, 0)) < kTolerance &&
                         Distance(Vec2(state.toSheet[1]), Vec2(0, pixelsPerUnit_)) < kTolerance;
    return isPlain ? std::optional(ToSheet(point)) : std::nullopt;
}

void Painter::ClipTo(Rect area, float radius) {
    radius = std::min({radius, area.width / 2, area.height / 2});
    // A rounded area is cut by 32 lines, 11.25 degrees apart, that touch its arcs from outside; a
    // square one needs just 4.
    const int steps = radius > 0 ? kClipStepsPerCorner : 1;
    for (int i = 0; i < 4 * steps; ++i) {
        const float angle = i * kPi / 2 / steps;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        const Vec2 centre = area.center() + Vec2(Sign(outwards.x), Sign(outwards.y)) * (area.size() / 2.f - radius);
        // The direction runs counterclockwise round the area, which puts the inside on its left.
        ClipToLeftOf(centre + outwards * radius, {-outwards.y, outwards.x});
    }
}

void Painter::ClipToLeftOf(Vec2 point, Vec2 direction) {
    const Vec2 along = state.toSheet * Vec4(direction, 0, 0);
    const Vec2 left = state.toSheet * Vec4(-direction.y, direction.x, 0, 0);
    Vec2 normal{-along.y, along.x};
    // A mirroring transform swaps left and right, so the normal is turned to where the left side
    // really went. A slanted `left` need not be square to the line, so it serves for this choice
    // alone.
    if (Dot(normal, left) < 0) normal = -normal;

    // Drops lines that a restored state no longer counts. With 8 in the list and a count of 4, the
    // new line becomes the fifth. A state must therefore not be put back once an earlier one has
    // been restored and clipped anew.
    clips_.resize(state.clipCount++);
    clips_.emplace_back(normal, -Dot(normal, ToSheet(point)));
}

bool Painter::IsClippedAway(Rect area) const {
    const std::array corners{ToSheet(area.min()), ToSheet({area.x, area.max().y}), ToSheet(area.max()),
                             ToSheet({area.max().x, area.y})};
    // True only if a single line shuts out all four corners. An area may pass this and still be
    // cut to nothing later. Without clips the answer is false.
    return std::ranges::any_of(std::span(clips_).first(state.clipCount), [&](Vec3 line) {
        return std::ranges::all_of(corners, [&](Vec2 corner) { return Side(line, corner) < 0; });
    });
}

void Painter::Slant(float slant, float aboutY) {
    Mat4 shear(1);
    shear[1].x = slant;
    // Keeps the height `aboutY` in place: with a slant of 0.2 about 10, a point at height 15 moves
    // right by 1.
    shear[3].x = -slant * aboutY;
    state.toSheet *= shear;
}

void Painter::AddPolygon(const Asset<Texture>& texture, std::span<const Corner> corners) {
    polygon_.clear();
    for (const Corner& corner : corners) polygon_.push_back({ToSheet(corner.position), corner.uv, corner.color});
    for (const Vec3& line : std::span(clips_).first(state.clipCount)) {
        ClipPolygon(polygon_, line, clipped_);
        polygon_.swap(clipped_);
    }
    if (polygon_.size() < 3) return;

    // Must come before the new texture is stored, since `Flush` draws what has been collected with
    // the old one. It also empties the vertices, so `first` has to be read afterwards.
    if (texture != texture_) Flush();
    texture_ = texture;

    const auto first = std::uint32_t(vertices_.size());
    for (const Corner& corner : polygon_) {
        const Color color = state.isGrey ? Greyed(corner.color) : corner.color;
        vertices_.push_back({{corner.position, 0}, corner.uv, Color32::From(color.WithAlpha(color.a * state.alpha))});
    }
    // A fan around the first corner, which asks for convex polygons; clipping keeps them so. Four
    // corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 2; i < polygon_.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Painter::AddQuad(const Asset<Texture>& texture, Rect area, Rect uv, Color top, Color bottom) {
    // Empty cells are common: the middle of a box vanishes when its corners take up half its side.
    if (area.width <= 0 || area.height <= 0 || (top.a <= 0 && bottom.a <= 0)) return;
    const Corner corners[] = {{area.min(), uv.min(), bottom},
                              {{area.x, area.max().y}, {uv.x, uv.max().y}, top},
                              {area.max(), uv.max(), top},
                              {{area.max().x, area.y}, {uv.max().x, uv.y}, bottom}};
    AddPolygon(texture, corners);
}

void Painter::AddSliced(const Asset<Texture>& texture, std::array<Vec2, 4> lines, std::array<Vec2, 4> uvs, Color top,
                        Color bottom, bool isHollow) {
    // One gradient spans all three rows. With lines at heights 0, 10, 90 and 100, the second gets
    // a tenth of the way from `bottom` to `top`.
    const auto colorAt = [&](int row) { return Lerp(bottom, top, InverseLerp(lines[0].y, lines[3].y, lines[row].y)); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (isHollow && row == 1 && column == 1) continue;
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{grid[column].x, grid[row].y, grid[column + 1].x - grid[column].x,
                            grid[row + 1].y - grid[row].y};
            };
            AddQuad(texture, cell(lines), cell(uvs), colorAt(row + 1), colorAt(row));
        }
    }
}

void Painter::AddBox(Rect area, float radius, float blur, float border, Color top, Color bottom) {
    if (area.width <= 0 || area.height <= 0 || (top.a <= 0 && bottom.a <= 0)) return;

    const float half = std::min(area.width, area.height) / 2;
    radius = std::min(std::max(radius, blur), half);
    border = std::min(border, half);
    // At least a pixel where there is room, and never 0, since the scale below divides by it.
    const float inset = std::min(std::max({radius, border, 1 / pixelsPerUnit_}), half);

    // The corner is drawn for a whole number of pixels, then scaled to fit.
    const int insetPixels = std::max(RoundToInt(std::min(inset * pixelsPerUnit_, kLargestCorner)), 1);
    // Pixels of the tile per unit. An inset of 10 at 1.24 pixels per unit is drawn as 12, for a
    // scale of 1.2; one of 200 at 1 is held to 128, for 0.64.
    const float scale = insetPixels / inset;
    // The reference holds through `AddSliced`, as nothing there asks the atlas for another tile.
    const Atlas::Tile& tile =
        Atlas::Corner(insetPixels, RoundToInt(radius * scale), RoundToInt(blur * scale), border * scale);

    const Vec2 outset = tile.origin / scale;
    const Vec2 outerUv = tile.uv.min();
    // With an inset of 12 pixels and no blur, the tile is 14 wide and the inner line lies at 13/14
    // of it. Going outer, inner, inner, outer mirrors the one corner into all four and stretches
    // its inner line between them.
    const Vec2 innerUv = outerUv + tile.uv.size() * (tile.origin + float(insetPixels)) / tile.size;
    AddSliced(tile.texture, {area.min() - outset, area.min() + inset, area.max() - inset, area.max() + outset},
              {outerUv, innerUv, innerUv, outerUv}, top, bottom, border > 0);
}

void Painter::Flush() {
    if (!indices_.empty()) list_.AddTriangles(texture_, vertices_, indices_, sheetToWorld_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace kova
