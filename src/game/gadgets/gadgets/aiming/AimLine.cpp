/*
 * Draws a two-point guide line whose end comes from a ray cast or from a detector.
 * VerticalEnemyDetector casts from several points at intervals; a hit hands AimLine the target's
 * position and switches it to that end, while misses switch it back to its own ray.
 */
#include "game/gadgets/gadgets/aiming/AimLine.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(AimLine, Component) {
    KOVA_FIELDS(origin, aimLine, aimDistance, obstacleLayers, autoUpdate, shouldDetectDistance, useVerticalDetector);
    KOVA_METHODS(UpdateAimLine);
}

void AimLine::Initialize() {
    isInitialized_ = true;
    aimLine->points.resize(2);
    if (!origin) origin = object();
}

void AimLine::OnActivated() {
    if (autoUpdate) UpdateAimLine();
}

void AimLine::Tick() {
    if (autoUpdate) UpdateAimLine();
}

void AimLine::UpdateAimLine() {
    // Set up on first use, since activation can already ask for an update.
    if (!isInitialized_) Initialize();
    aimLine->points = {origin->position(), FindEnd()};
}

Vec3 AimLine::FindEnd() {
    if (useVerticalDetector) return detectedDirection_;

    const auto hit =
        Physics::CastRay(origin->position(), origin->forward(), aimDistance, obstacleLayers, Triggers::Ignore);
    if (!hit) return origin->position() + origin->forward() * aimDistance;
    // Written only on a hit, so a miss keeps the earlier distance.
    if (shouldDetectDistance) detectedDistance_ = hit->distance;
    return hit->point;
}

KOVA_TYPE(VerticalEnemyDetector, Component) { KOVA_FIELDS(aimLine, targetLayers, originPoints, detectionInterval); }

void VerticalEnemyDetector::OnFirstFrame() {
    // Read once, so later changes to the line's aimDistance do not alter the detector's reach.
    if (aimLine) aimDistance_ = aimLine->aimDistance;
}

void VerticalEnemyDetector::SetTarget(Ref<SceneObject> currentTarget) {
    target_ = currentTarget;
    if (!target_) return;
    aimLine->useVerticalDetector = true;
    aimLine->SetDetectedDirection(target_->position());
}

void VerticalEnemyDetector::UpdateDetectionLine() {
    elapsedDetectedTime_ += GameTime::deltaTime();
    if (elapsedDetectedTime_ < detectionInterval) return;
    elapsedDetectedTime_ = 0;

    for (const Ref<SceneObject>& point : originPoints) {
        const auto hit =
            Physics::CastRay(point->position(), point->forward(), aimDistance_, targetLayers, Triggers::Ignore);
        // The first point with a hit wins, so the order of originPoints is their priority.
        if (hit) return SetTarget(hit->collider->object());
        aimLine->useVerticalDetector = false;
    }
}

}  // namespace kova
