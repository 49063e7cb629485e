#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace kova {

/// Turns the shapes of graphics into triangles. It clips them itself, so a clip area costs no draw call and can be
/// round. It works on a sheet of pixels that a pose then puts on the screen or into the world.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// What a graphic inherits from the objects above it.
    struct State {
        Mat4 toSheet;
        float alpha = 1;
        bool isGrey = false;
        std::size_t clipCount = 0;
    };

    Painter(DrawList& list, const Mat4& sheetToWorld, float pixelsPerUnit);
    ~Painter() { Flush(); }
    Painter(const Painter&) = delete;

    State state;

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Where a point lies on the sheet, provided that the graphic is neither turned nor scaled.
    std::optional<Vec2> ExactPixel(Vec2 point) const;

    // Clips last until `state` is put back.

    void ClipTo(Rect area, float radius = 0);
    void ClipToLeftOf(Vec2 point, Vec2 direction);
    bool IsClippedAway(Rect area) const;

    /// Shears all that follows about a height, until `state` is put back.
    void Slant(float slant, float aboutY);

    void AddPolygon(const Asset<Texture>& texture, std::span<const Corner> corners);  ///< It must be convex.
    void AddQuad(const Asset<Texture>& texture, Rect area, Rect uv, Color top, Color bottom);
    /// Nine quads between the given lines, from left to right and from bottom to top.
    void AddSliced(const Asset<Texture>& texture, std::array<Vec2, 4> lines, std::array<Vec2, 4> uvs, Color top,
                   Color bottom, bool isHollow = false);
    /// A rounded box; with a `border`, only its rim.
    void AddBox(Rect area, float radius, float blur, float border, Color top, Color bottom);

private:
    Vec2 ToSheet(Vec2 point) const { return state.toSheet * Vec4(point, 0, 1); }
    void Flush();

    DrawList& list_;
    Mat4 sheetToWorld_;
    float pixelsPerUnit_;

    std::vector<Vec3> clips_;  ///< Lines ax + by + c on the sheet; the positive side is kept.
    std::vector<Corner> polygon_;
    std::vector<Corner> clipped_;

    Asset<Texture> texture_;
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace kova
