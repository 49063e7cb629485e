#pragma once

#include <tuple>

#include "content/levels/Plan.h"
#include "content/levels/Theme.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace kova {

/// Everything in a level that never moves, merged into a few meshes that are small enough to be culled.
class Scenery {
public:
    /// The same seed always dresses a plan in the same way.
    Scenery(const Plan& plan, const Theme& theme, ModelShelf& models, std::uint64_t seed);

    void AddProp(Cell cell, const Geometry& model, const Mat4& pose) { ChunkAt(cell).AddPainted(model, pose); }
    /// Fences every drop into the pit from these grounds, given by their characters in the plan.
    void AddRails(std::string_view grounds);

    /// Objects as content would write them.
    std::vector<Value> Meshes() const;
    std::vector<Value> Colliders() const;
    Value Minimap() const;

private:
    /// A chunk's meshes stand apart by how they lie: what stands on the floors, the cliffs that hang below a rim, and
    /// the backdrop far below. Merged, a chunk at a rim would reach down to the cliffs' foot or the backdrop, and a
    /// view that looks past its far side would still draw all that stands on it.
    enum class Part { Standing, Cliff, Backdrop };

    MeshBuilder& ChunkAt(Cell cell, Part part = Part::Standing);
    RandomStream RandomFor(Cell cell, int purpose) const;
    const Theme::Paving& PavingOf(Cell cell) const;
    Vec3 OnGround(Cell cell, Vec3 offset, float lift = 0) const;
    Color ShadeAt(Cell cell, Vec3 offset) const;
    Color LitAt(Cell cell, Color color) const;

    void AddFloor(Cell cell);
    void AddPatch(Cell cell, Vec3 center, Vec3 halfSize, Color color, float lift);
    void AddSide(Cell cell, Cell step);
    void AddCliff(Cell cell, Cell step);
    void AddWall(Cell cell);
    void AddRail(Cell cell, Cell step);
    void AddBackdrop(const Theme::Scatter& scatter, int layer);

    const Plan& plan_;
    const Theme& theme_;
    ModelShelf& models_;
    std::uint64_t seed_;
    std::map<std::tuple<Part, int, int>, MeshBuilder> chunks_;
    std::vector<Value> railColliders_;
};

}  // namespace kova
