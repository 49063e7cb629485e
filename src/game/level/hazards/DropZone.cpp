/*
 * Drops things around one hero at random intervals. Zone callbacks choose the target, a subclass
 * runs the countdown from its own tick, and each time it runs out a landing point is picked and
 * handed to `SpawnObject`. The object is created where it will land, and the tween then brings it
 * down to that point.
 */
#include "game/level/hazards/DropZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(DropZone, Component) {
    KOVA_FIELDS(areaCollider, spawnRadius, spawnAngleRange, spawnIntervalMin, spawnIntervalMax, landedPositionY,
                descendHeight, descendDuration);
}

void DropZone::OnZoneEnter(Collider& other) {
    if (const auto player = other.Get<PlayerEntity>(); player && !player->invisible()) currentTarget_ = player;
}

void DropZone::OnZoneExit(Collider& other) {
    // When a later hero has taken over as the target, the exit of an earlier one changes nothing.
    if (other.Get<PlayerEntity>() == currentTarget_) currentTarget_ = nullptr;
}

void DropZone::CountDownToNextDrop() {
    if (!currentTarget_ || !currentTarget_->object().isActiveInScene() || currentTarget_->invisible()) {
        // A target that hides or goes inactive is forgotten, and has to enter the zone again to be
        // chosen.
        currentTarget_ = nullptr;
        return;
    }

    spawnCountdown_ -= Time::delta();
    // The countdown starts at zero, so the first drop comes in the first frame with a target.
    if (spawnCountdown_ > 0) return;

    spawnCountdown_ = Random::Range(spawnIntervalMin, spawnIntervalMax);
    const Vec3 landingPoint = PickLandingPoint();
    SpawnObject(landingPoint, LookRotation(Flat(currentTarget_->position() - landingPoint)));
}

Vec3 DropZone::PickLandingPoint() const {
    constexpr float kMargin = 0.5f;
    Bounds area = areaCollider->bounds();
    // Takes half a unit off each side: an area 10 wide leaves 9 to land in.
    area.size -= 2 * kMargin;

    // With the default radius, a draw of 0 aims 7 units straight ahead of the hero, and one of 180
    // as far behind.
    const Quat bearing = currentTarget_->rotation() * AngleAxis(Random::Range(-spawnAngleRange, spawnAngleRange), kUp);
    const Vec3 aim = currentTarget_->position() + bearing * kForward * spawnRadius;
    // An aim outside the area is brought to the nearest point within it, so near an edge drops can
    // land closer than the radius.
    return WithY(area.ClosestPoint(aim), position().y + landedPositionY);
}

Tween DropZone::Descend(SceneObject& drop) const {
    // Read before the tween moves the drop, so it must already stand at its landing point when
    // this is called.
    const Vec3 landingPoint = drop.position();
    return Tween::Move(drop, landingPoint, descendDuration).From(landingPoint + kUp * descendHeight);
}

KOVA_TYPE(ObjectDropZone, DropZone) { KOVA_FIELDS(objectContainer, objectTemplate, isSpawning); }

void ObjectDropZone::Tick() {
    if (objectTemplate && isSpawning) CountDownToNextDrop();
}

void ObjectDropZone::SpawnObject(Vec3 landingPoint, Quat facing) {
    const Ref<SceneObject> drop = Instantiate(objectTemplate, landingPoint, facing);
    if (objectContainer) drop->SetParent(objectContainer);
    Descend(*drop);
}

}  // namespace kova
