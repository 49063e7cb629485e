/*
 * Collects what is to be drawn from one viewpoint and turns it into a short list of draw calls.
 * Begin() comes first, then groups and their items, and Finish() last, which sorts the items and
 * merges neighbours that share a surface. Loose triangles are posed as they are added, while
 * meshes are kept by pointer and must stay alive and unchanged until the calls have been used.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

namespace kova {
namespace {

/// Posing more vertices than this on the CPU costs more than the draw call it saves.
constexpr int kMostVerticesToMerge = 1500;
// Corners run lower left, lower right, upper left, upper right, so both triangles wind the same
// way.
constexpr std::uint32_t kQuadIndices[] = {0, 2, 3, 0, 3, 1};

}  // namespace

void DrawList::Begin(const Viewpoint& viewpoint) {
    viewpoint_ = viewpoint;
    // Reads viewpoint_, so it must follow the assignment. Items added before any other group get
    // depth 0.
    BeginGroup(viewpoint.position);
    surfaces_.clear();
    items_.clear();
    looseIndices_.clear();
    calls_.clear();
    merged_.vertices.clear();
    merged_.indices.clear();
}

void DrawList::BeginGroup(Vec3 anchor, int order) {
    const float depth = Dot(anchor - viewpoint_.position, viewpoint_.forward);
    // A NaN among the sort keys would leave Finish() without a valid ordering.
    groupDepth_ = std::isfinite(depth) ? depth : 0;
    groupOrder_ = order;
}

DrawList::Item& DrawList::AddItem(const Surface& surface, int queue) {
    const bool isLikeLast = !items_.empty() && surfaces_[items_.back().surface] == surface;
    const std::size_t index =
        isLikeLast ? items_.back().surface : std::ranges::find(surfaces_, surface) - surfaces_.begin();
    // A failed search gives the size as index, which is just where the new surface lands. Items
    // keep indices because surfaces_ may still grow.
    if (index == surfaces_.size()) surfaces_.push_back(surface);
    if (queue < 0) queue = surface.isSeeThrough() ? Material::kSeeThroughQueue : Material::kSolidQueue;
    return items_.emplace_back(queue, groupOrder_, groupDepth_, index);
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& pose, const Material& material, Color tint) {
    if (material.color.a <= 0 || mesh.geometry().indices.empty()) return;
    Item& item = AddItem(material, material.renderQueue);
    item.mesh = &mesh;
    item.pose = pose;
    item.tint = tint;
}

void DrawList::AddTriangles(const Asset<Texture>& texture, std::span<const FlatVertex> vertices,
                            std::span<const std::uint32_t> indices, const Mat4& pose) {
    const Surface surface{.shading = Shading::Unlit,
                          .blending = Blending::Alpha,
                          .texture = texture,
                          .isTwoSided = true,
                          .isFogged = false};
    AddTriangles(surface, vertices, indices, pose);
}

void DrawList::AddTriangles(const Surface& surface, std::span<const FlatVertex> vertices,
                            std::span<const std::uint32_t> indices, const Mat4& pose) {
    if (indices.empty()) return;
    Item& item = AddItem(surface, -1);
    item.firstIndex = looseIndices_.size();
    item.indexCount = indices.size();

    // Must run before the vertices are added, since the offset is their count so far: with 4 there
    // already, 0, 2, 3 becomes 4, 6, 7. The indices wait in looseIndices_ until sorting has
    // settled their place.
    for (const std::uint32_t index : indices) looseIndices_.push_back(merged_.vertices.size() + index);
    for (const FlatVertex& vertex : vertices) {
        merged_.vertices.push_back(
            {Vec3(pose * Vec4(vertex.position, 1)), -viewpoint_.forward, vertex.uv, vertex.color, vertex.additive});
    }
}

// `right` and `up` reach from the centre to the edges, so the quad is twice as long as each.
void DrawList::AddQuad(const Surface& surface, Vec3 centre, Vec3 right, Vec3 up, Rect uv, Color color, float additive) {
    const auto corner = [&](float x, float y) -> FlatVertex {
        return {centre + right * (2 * x - 1) + up * (2 * y - 1), uv.min() + uv.size() * Vec2(x, y),
                Color32::From(color), Color32::ToByte(additive)};
    };
    const FlatVertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    AddTriangles(surface, corners, kQuadIndices);
}

void DrawList::Finish() {
    std::vector<const Item*> sorted;
    for (const Item& item : items_) sorted.push_back(&item);
    // See-through items go by group order, then farthest first: depths 10 and 3 give keys -10 and
    // -3. The address at the end keeps any two keys from being equal.
    std::ranges::sort(sorted, {}, [&](const Item* item) {
        // The order of solid things doesn't show, so they go by what can be merged.
        if (surfaces_[item->surface].isSeeThrough()) return std::tuple(item->queue, 1, item->order, -item->depth, item);
        // Large meshes follow the small ones of their surface, so that they don't split a run that
        // can merge: surface 2 gives 4 for small and 5 for large.
        const bool isLarge = item->mesh && item->mesh->vertexCount() > kMostVerticesToMerge;
        return std::tuple(item->queue, 0, int(item->surface) * 2 + isLarge, item->depth, item);
    });
    for (const Item* item : sorted) Merge(*item);
}

void DrawList::Merge(const Item& item) {
    const Surface* surface = &surfaces_[item.surface];
    // A call of its own carries no tint, so a tinted mesh is merged however large it is.
    if (item.mesh && item.mesh->vertexCount() > kMostVerticesToMerge && item.tint == kWhite) {
        calls_.push_back({surface, item.mesh, item.pose, 0, std::uint32_t(item.mesh->geometry().indices.size())});
        return;
    }

    // Only the last call may grow, which keeps the sorted order. Its pose is the identity because
    // merged vertices are already posed.
    if (calls_.empty() || calls_.back().mesh || calls_.back().surface != surface) {
        calls_.push_back({surface, nullptr, Mat4(1), std::uint32_t(merged_.indices.size())});
    }
    if (item.mesh) {
        merged_.Append(item.mesh->geometry(), item.pose);
        if (item.tint != kWhite) {
            // Tints the copies just appended and leaves the mesh alone: a channel of 200 under a
            // tint of 0.5 becomes 100.
            for (Vertex& vertex : std::span(merged_.vertices).last(item.mesh->vertexCount())) {
                vertex.color = Color32::From(vertex.color.ToColor() * item.tint);
            }
        }
    } else {
        const auto first = looseIndices_.begin() + item.firstIndex;
        merged_.indices.insert(merged_.indices.end(), first, first + item.indexCount);
    }
    // The last merged call owns the tail of the indices: starting at 6 with 18 in all, it has 12.
    calls_.back().indexCount = merged_.indices.size() - calls_.back().firstIndex;
}

}  // namespace kova
