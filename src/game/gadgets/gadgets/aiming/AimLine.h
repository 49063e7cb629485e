#pragma once

#include "engine/scene/Component.h"

namespace kova {

class LineRenderer;

/// A straight guide from an origin to the first obstacle, or to a point that a detector has handed it.
class AimLine : public Component {
public:
    static void Describe(TypeBuilder<AimLine>& type);

    Ref<SceneObject> origin;  ///< Its own object when left empty.
    Ref<LineRenderer> aimLine;
    float aimDistance = 10;
    LayerMask obstacleLayers = LayerMask::All();
    bool autoUpdate = false;
    bool shouldDetectDistance = false;
    bool useVerticalDetector = false;

    Vec3 detectedDirection() const { return detectedDirection_; }  ///< The handed-over end: a world position.
    void SetDetectedDirection(Vec3 endPoint) { detectedDirection_ = endPoint; }
    float detectedDistance() const { return detectedDistance_; }  ///< To the last obstacle seen, however long ago.

    void Initialize();
    void UpdateAimLine();

    void OnActivated() override;
    void Tick() override;

private:
    Vec3 FindEnd();

    Vec3 detectedDirection_;
    float detectedDistance_ = 0;
    bool isInitialized_ = false;
};

/// Casts rays at several heights, and bends an aim line onto a target above or below it.
class VerticalEnemyDetector : public Component {
public:
    static void Describe(TypeBuilder<VerticalEnemyDetector>& type);

    Ref<AimLine> aimLine;
    LayerMask targetLayers = LayerMask::All();
    std::vector<Ref<SceneObject>> originPoints;
    float detectionInterval = 0.1f;

    Ref<SceneObject> target() const { return target_; }  ///< The last one found since it was activated.
    void SetTarget(Ref<SceneObject> currentTarget);

    void UpdateDetectionLine();

    void OnFirstFrame() override;
    void OnDeactivated() override { SetTarget(nullptr); }

private:
    Ref<SceneObject> target_;
    float aimDistance_ = 0;
    float elapsedDetectedTime_ = 0;
};

}  // namespace kova
