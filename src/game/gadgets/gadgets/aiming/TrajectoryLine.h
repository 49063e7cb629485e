#pragma once

#include "engine/scene/Component.h"

namespace kova {

class LineRenderer;

/// A dotted path whose dots creep forward.
class TrajectoryLine : public Component {
public:
    static void Describe(TypeBuilder<TrajectoryLine>& type);

    Ref<SceneObject> lineDotTemplate;
    int resolution = 30;  ///< How many dots there are; a longer path is cut short.
    float particleInterval = 1;
    float dotsAdvanceSpeed = 2;  ///< Gaps a second.

    int activeDotsCount() const { return activeDotsCount_; }

    void Initialize();
    void SetPoints(const std::vector<Vec3>& points);  ///< Fewer than two hide the line.
    void SetParticle(int index, Vec3 position);
    void AdvanceDots();

    void LateTick() override { AdvanceDots(); }

private:
    std::vector<Ref<SceneObject>> dots_;
    std::vector<Vec3> dotPositions_;
    float dotsAdvanceTime_ = 0;
    int activeDotsCount_ = 0;
};

/// Draws an arc between two objects.
class TrajectoryArcLineController : public Component {
public:
    static void Describe(TypeBuilder<TrajectoryArcLineController>& type);

    Ref<LineRenderer> line;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    float arcCenterOffset = -1;  ///< Below the midpoint, so the arc bulges upwards.
    int pointCount = 20;         ///< At least 2.

    void OnFirstFrame() override;
    void Tick() override;
};

}  // namespace kova
