#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Collider;
class Entity;

/// Finds what an entity can aim at: things in range, not behind it, and in plain sight.
class PlayerTargetDetector : public Component {
public:
    static void Describe(TypeBuilder<PlayerTargetDetector>& type);

    Ref<Entity> ownerEntity;
    float targetDetectionRadius = 9;
    float targetRangeAngle = 120;  ///< To either side of the owner's forward.
    float lineOfSightRadius = 0.5f;
    LayerMask targetLayers;
    LayerMask obstacleLayers;

    // What the last search found.
    Ref<SceneObject> nearestTarget() const { return nearestTarget_; }
    const std::vector<Ref<SceneObject>>& detectedTargets() const { return detectedTargets_; }

    Ref<SceneObject> FindNearestTarget();
    bool IsInLineOfSight(const SceneObject& target) const;
    virtual bool IsValidTarget(const SceneObject& /*target*/) const { return true; }
    /// Wins over any target that is not, so that the nearest is only the nearest of its kind.
    virtual bool IsPreferredTarget(const SceneObject& /*target*/) const { return false; }

private:
    bool IsPathClear(Vec3 from, const SceneObject& to, Vec3 path) const;

    Ref<SceneObject> nearestTarget_;
    std::vector<Ref<SceneObject>> detectedTargets_;
    std::vector<Ref<Collider>> nearby_;  ///< The last search's colliders, kept for their room.
};

/// Accepts only what can be hit right now, and aims at a foe before a thing.
class PlayerWeaponTargetDetector : public PlayerTargetDetector {
public:
    bool IsValidTarget(const SceneObject& target) const override;
    bool IsPreferredTarget(const SceneObject& target) const override;
};

}  // namespace kova
