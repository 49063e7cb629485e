#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Seeker;
struct NavigationPath;

/// Holds a path across the level and says which of its points is next. It moves nothing itself.
class AstarPathMover : public Component {
public:
    static void Describe(TypeBuilder<AstarPathMover>& type);

    Ref<Seeker> seeker;
    Ref<SceneObject> targetMover;  ///< Whose progress counts; its own object when not set.
    bool ignoreWaypointPosiitionY = false;
    float pickNextWaypointDistance = 0.2f;

    bool reachedPathEnd = false;

    /// The old path stays in use until the new one arrives, and for good if there is none.
    void SeekPath(Vec3 start, Vec3 end);
    void OnPathCompleted(const NavigationPath& path);
    void CancelCurrentPath();

    bool HasPath() const { return !currentPath_.empty(); }
    Vec3 GetCurrentWaypoint() const { return HasPath() ? currentPath_[currentWaypointIndex_] : kZero; }
    void UpdateMover();  ///< Its user calls this once a frame.

protected:
    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<Vec3> currentPath_;
    std::size_t currentWaypointIndex_ = 0;
};

/// Lets designers number the areas of a level.
class NavigationAreaTag : public Component {
public:
    static void Describe(TypeBuilder<NavigationAreaTag>& type);

    int areaIndex = 0;
};

}  // namespace kova
