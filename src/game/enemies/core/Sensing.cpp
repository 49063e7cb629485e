/*
 * Carries a noise from its trigger volume to a sensor that meets it. The volume finds the sensor
 * on the collider, the sensor checks the line to the heard point for obstacles, and only then is
 * its event raised.
 */
#include "game/enemies/core/Sensing.h"

#include "engine/physics/Physics.h"

namespace kova {

KOVA_TYPE(EntitySenseTrigger, Component) { KOVA_FIELDS(source, sourceRadius); }

Vec3 EntitySenseTrigger::HeardPoint(Vec3 listener) const {
    // With the source at x = 10 and a radius of 2, a listener at x = 0 gets x = 8, at the source's
    // height.
    return source->position() - Normalized(Flat(source->position() - listener)) * sourceRadius;
}

KOVA_PLAIN_TYPE(EntitySenseTrigger_Audio, EntitySenseTrigger);

void EntitySenseTrigger_Audio::OnZoneEnter(Collider& other) {
    const auto sensor = other.Get<EntitySensor_Audio>();
    if (sensor && sensor->CanDetect(*this)) sensor->OnDetected(*this);
}

KOVA_PLAIN_TYPE(EntitySensor, Component);

KOVA_TYPE(EntitySensor_Audio, EntitySensor) { KOVA_FIELDS(obstacleLayers); }

bool EntitySensor_Audio::CanDetect(const EntitySenseTrigger& senseTrigger) const {
    return Ref(senseTrigger).As<EntitySenseTrigger_Audio>() &&
           !IsBlockedByObstacle(senseTrigger.HeardPoint(position()));
}

bool EntitySensor_Audio::IsBlockedByObstacle(Vec3 targetPosition) const {
    // Triggers are ignored, or the noise's own volume could count as a wall.
    const auto hit = Physics::CastLine(position(), targetPosition, obstacleLayers, Triggers::Ignore);
    if (hit) Log::Info("A noise is blocked by {}.", hit->collider->object().name());
    return hit.has_value();
}

}  // namespace kova
