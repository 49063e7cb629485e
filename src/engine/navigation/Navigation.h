#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// The answer to a path request.
struct NavigationPath {
    bool hasError() const { return !error.empty(); }

    std::vector<Vec3> points;  ///< On the floor: the start, each corner and the end.
    std::string error;
};

/// Where walkers can go in this scene, worked out from its solid colliders on `layers`. Those of movers and of rigid
/// bodies don't count. It is built at the first frame, and again by `Rebuild`.
class Navigation : public Component {
public:
    static void Describe(TypeBuilder<Navigation>& type);

    Navigation();
    ~Navigation() override;

    static Ref<Navigation> current();  ///< None in a scene without one.

    LayerMask layers = LayerMask::All();
    float cellSize = 0.25f;
    float walkerRadius = 0.5f;
    float walkerHeight = 1.2f;
    float stepHeight = 0.2f;
    float slopeLimit = 45;

    void Rebuild();
    /// Both ends snap to the mesh. Where the end cannot be reached, the path leads as near to it as it can.
    NavigationPath FindPath(Vec3 start, Vec3 end);
    /// The same into `path`, whose room is kept for the next one.
    void FindPath(Vec3 start, Vec3 end, NavigationPath& path);

    void OnActivated() override;
    void OnFirstFrame() override;

private:
    struct Surface;

    std::unique_ptr<Surface> surface_;
};

}  // namespace kova
