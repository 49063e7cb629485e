#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/geometry/Geometry.h"

namespace kova {

class Mesh;

/// A corner of an unlit triangle.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    std::uint8_t additive = 0;  ///< At 255 it only adds light.
};

/// Where a list is seen from.
struct Viewpoint {
    Vec3 position;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
};

/// Collects what one view shows, and merges it into as few draw calls as its order allows. Solid things come first;
/// see-through ones follow by group order, then from far to near, then in the order in which they were added.
class DrawList {
public:
    struct Call {
        const Surface* surface = nullptr;
        const Mesh* mesh = nullptr;  ///< A large mesh, drawn from its own buffers; else a range of `merged()`.
        Mat4 pose;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Empties the list for a new view.
    void Begin(const Viewpoint& viewpoint);
    const Viewpoint& viewpoint() const { return viewpoint_; }

    /// What is added from here on sorts as one thing at `anchor`. Done for each renderer before its `Draw`.
    void BeginGroup(Vec3 anchor, int order = 0);

    /// The mesh must live until the list is drawn.
    void AddMesh(const Mesh& mesh, const Mat4& pose, const Material& material, Color tint = kWhite);
    /// Unlit, blended, two-sided and free of fog; hidden by solid things, but hiding nothing. No texture is white.
    void AddTriangles(const Asset<Texture>& texture, std::span<const FlatVertex> vertices,
                      std::span<const std::uint32_t> indices, const Mat4& pose = Mat4(1));
    void AddTriangles(const Surface& surface, std::span<const FlatVertex> vertices,
                      std::span<const std::uint32_t> indices, const Mat4& pose = Mat4(1));
    /// A rectangle that reaches `right` and `up` from its centre.
    void AddQuad(const Surface& surface, Vec3 centre, Vec3 right, Vec3 up, Rect uv, Color color, float additive = 0);

    /// Sorts and merges. The result holds until the next `Begin`.
    void Finish();
    std::span<const Call> calls() const { return calls_; }
    const Geometry& merged() const { return merged_; }

private:
    struct Item {
        int queue = 0;
        int order = 0;
        float depth = 0;
        std::size_t surface = 0;
        const Mesh* mesh = nullptr;
        Mat4 pose;
        Color tint;
        std::uint32_t firstIndex = 0;  ///< Without a mesh, its range of `looseIndices_`.
        std::uint32_t indexCount = 0;
    };

    Item& AddItem(const Surface& surface, int queue);
    void Merge(const Item& item);

    Viewpoint viewpoint_;
    float groupDepth_ = 0;
    int groupOrder_ = 0;
    std::vector<Surface> surfaces_;
    std::vector<Item> items_;
    std::vector<std::uint32_t> looseIndices_;
    std::vector<Call> calls_;
    Geometry merged_;
};

}  // namespace kova
