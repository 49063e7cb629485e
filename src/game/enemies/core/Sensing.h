#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A stimulus, on a trigger volume.
class EntitySenseTrigger : public Component {
public:
    static void Describe(TypeBuilder<EntitySenseTrigger>& type);

    Ref<SceneObject> source;
    float sourceRadius = 0;

    /// Where it seems to come from: the edge of its circle that faces the listener.
    Vec3 HeardPoint(Vec3 listener) const;
};

/// A noise. It is heard at the moment a sensor enters its volume, or the volume appears around one.
class EntitySenseTrigger_Audio : public EntitySenseTrigger {
private:
    void OnZoneEnter(Collider& other) override;
};

/// A sense other than sight, on an object with a collider.
class EntitySensor : public Component {
public:
    Event<EntitySenseTrigger&> DetectedEvent;

    virtual bool CanDetect(const EntitySenseTrigger& senseTrigger) const = 0;
    virtual void OnDetected(EntitySenseTrigger& senseTrigger) { DetectedEvent(senseTrigger); }
};

/// Hearing, which walls block.
class EntitySensor_Audio : public EntitySensor {
public:
    static void Describe(TypeBuilder<EntitySensor_Audio>& type);

    LayerMask obstacleLayers = LayerMask::All();

    bool CanDetect(const EntitySenseTrigger& senseTrigger) const override;
    bool IsBlockedByObstacle(Vec3 targetPosition) const;
};

}  // namespace kova
