/*
 * Holds the pieces the fight places in the arena: deck markers, the mark of a throw, the thrown
 * barrel and the slots on a circle. The marker controller works through a routine that puts one
 * family out, waits, and lights the other, with the current family held in a shared list. The
 * throw marker and the barrel each take their target's position on their own, so neither needs the
 * other. The circle turns a slot number into an angle and then into a point, and both ways of
 * spawning go through that same calculation.
 */
#include "game/bosses/seamonster/KrakenParts.h"

#include "engine/physics/Collider.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/level/triggers/SceneTriggers.h"

namespace kova {

KOVA_TYPE(KrakenAttackIndicatorController, Component) {
    KOVA_FIELDS(swipeIndicators, slamIndicators, reactivateDelayDuration);
    KOVA_METHODS(InitializeIndicators, ActivateObjects);
}

void KrakenAttackIndicatorController::OnFirstFrame() {
    switching_ = Start(ActivatingIndicators(KrakenTentaclesType::Slam));
    for (const Ref<ObjectActivateDeactivateScript>& marker : swipeIndicators) {
        if (marker) InitializeRelayers(marker->object());
    }
}

// OnFirstFrame wires only the swipe markers this way; a marker without a relay is passed over.
void KrakenAttackIndicatorController::InitializeRelayers(SceneObject& marker) {
    if (const auto relay = marker.Get<CollisionMessageRelay>()) {
        relay->TriggerEnterEvent.Subscribe(this, &KrakenAttackIndicatorController::DeactivateObjectsWhenEnter);
    }
}

// Puts out whichever family is in objects at that moment, not just the marker that was entered.
void KrakenAttackIndicatorController::DeactivateObjectsWhenEnter(CollisionMessageRelay&, Collider&) {
    ActivateObjects(false);
}

void KrakenAttackIndicatorController::InitializeIndicators(KrakenTentaclesType type) {
    if (type != KrakenTentaclesType::Slam && type != KrakenTentaclesType::Swipe) return;
    // A change-over still waiting would light its family after this one's, and both would stand on the deck.
    switching_.Stop();
    switching_ = Start(ActivatingIndicators(type));
}

Routine KrakenAttackIndicatorController::ActivatingIndicators(KrakenTentaclesType type) {
    // Checked again here because the flag below knows two cases only, and any other type would
    // pass for a swipe.
    if (type != KrakenTentaclesType::Slam && type != KrakenTentaclesType::Swipe) co_return;

    const bool slam = type == KrakenTentaclesType::Slam;
    // ActivateObjects works on this list, so the outgoing family must be in it first. For Slam the
    // swipe markers go out, the pause runs (2 seconds by default), and then the slam markers take
    // their place and light up.
    objects = slam ? swipeIndicators : slamIndicators;
    objectsType = KrakenTentaclesType::Undefined;  // neither family is up while they change over
    ActivateObjects(false);
    co_await Seconds(reactivateDelayDuration);
    objects = slam ? slamIndicators : swipeIndicators;
    objectsType = type;
    ActivateObjects(true);
}

void KrakenAttackIndicatorController::ActivateObjects(bool active) {
    for (const Ref<ObjectActivateDeactivateScript>& marker : objects) {
        // A marker with objectHasEnter set is skipped both ways, so it keeps the state it has.
        if (marker && !marker->objectHasEnter) marker->object().SetActive(active);
    }
}

void KrakenAttackIndicatorController::ActivateOneObject(int index, bool active) {
    // The index counts through the whole slam family, not within one row. Unlike ActivateObjects,
    // this does not look at objectHasEnter.
    if (objectsType != KrakenTentaclesType::Slam || index < 0 || index >= int(objects.size())) return;
    const Ref<ObjectActivateDeactivateScript>& marker = objects[std::size_t(index)];
    if (!marker) return;
    marker->object().SetActive(active);
    marker->ActivateObject(active);
}

KOVA_TYPE(ThrowTargetIndicator, Component) {
    KOVA_FIELDS(throwTargetPositionIndicatorTemplate, throwTargetPositionIndicatorOffset, predictionRange,
                canFollowTarget, throwAmount);
}

void ThrowTargetIndicator::SpawnIndicator(const Ref<SceneObject>& target) {
    if (!throwTargetPositionIndicatorTemplate || !target) return;

    spawnedIndicator = nullptr;
    currentTarget = target;
    ++throwAmount;
    const Vec3 p = target->position() + throwTargetPositionIndicatorOffset;
    Vec3 at{p.x, 0, p.z};
    // The count is raised first, so throws 1, 3, 5 mark the target itself and 2, 4, 6 the spot
    // ahead. For a target at (3, 1, 4) facing +z with the default offset and range, the first mark
    // lies at (3, 0, 4) and the second at (3, 0, 6); the height is always 0 here.
    if (throwAmount % 2 == 0) at += target->forward() * predictionRange;
    spawnedIndicator = Pool::Spawn(throwTargetPositionIndicatorTemplate, Placement{{}, at, {}});
}

void ThrowTargetIndicator::LateTick() {
    if (canFollowTarget && spawnedIndicator) UpdatePosition();
}

void ThrowTargetIndicator::UpdatePosition() {
    if (spawnedIndicator && currentTarget) {
        // Following uses the whole offset, height included, and replaces the spot chosen at spawn.
        spawnedIndicator->SetPosition(currentTarget->position() + throwTargetPositionIndicatorOffset);
    }
}

KOVA_TYPE(ExplosiveWoodenBarrel, Grenade) {
    KOVA_FIELDS(target, slowThrowingSpeed, targetPositionOffset, isActivated, height);
}

// Call once the barrel stands where it is let go and target is set. Both ends are taken here, so a
// target that moves later does not bend the arc.
void ExplosiveWoodenBarrel::Initialize() {
    initialPosition = position();
    if (target) targetPosition = target->position();
}

void ExplosiveWoodenBarrel::Tick() {
    Grenade::Tick();
    if (!isActivated) return;
    deltaTime = GameTime::deltaTime();
    elapsedTime += deltaTime;
    UpdateTargetTracking();
}

Vec3 ExplosiveWoodenBarrel::Arc(Vec3 start, Vec3 end, float height, float t) {
    const Vec3 straight = start + (end - start) * t;
    // The added height is 0 at both ends and greatest halfway: with height 10, t = 0.25 adds 7.5
    // and t = 0.5 adds 10.
    return {straight.x, straight.y + 4 * height * t * (1 - t), straight.z};
}

void ExplosiveWoodenBarrel::UpdateTargetTracking() {
    if (!target || slowThrowingSpeed <= 0) return;
    // Wrapping the time starts the arc over: at 2 seconds a pass, 2.5 becomes 0.5 and t is 0.25.
    // The guard above keeps a zero pass time out of the division.
    elapsedTime = std::fmod(elapsedTime, slowThrowingSpeed);
    const float t = elapsedTime / slowThrowingSpeed;
    SetPosition(Arc(initialPosition, targetPosition + targetPositionOffset, height, t));
}

// A barrel comes back from the pool for throws of either kind, so it must forget the arc of its last flight.
void ExplosiveWoodenBarrel::OnDeactivated() {
    Grenade::OnDeactivated();
    elapsedTime = 0;
    isActivated = false;
    // Without a target UpdateTargetTracking returns at once, so the end points left from the last
    // flight cannot move the barrel.
    target = nullptr;
}

KOVA_TYPE(SpawnInCircle) {
    type.Field("template", &SpawnInCircle::template_);
    KOVA_FIELDS(centerPoint, parent, areaAngle, numberToSpawn, radius, heightOffset, angleOffset, spawnAtMedianAngle);
}

void SpawnInCircle::Initialize(int amountToSpawn, bool setCenter) {
    numberToSpawn = amountToSpawn;
    // The first call takes the centre in any case; later ones keep it unless setCenter asks for a
    // new one. The yaw is not stored but read afresh for each point.
    if ((!center || setCenter) && centerPoint) center = centerPoint->position();
}

Vec3 SpawnInCircle::GetPointInCircle(int spawnNumber, bool shouldSpawnAtOppositeSide) const {
    if (!centerPoint || numberToSpawn <= 0) return kZero;

    const float step = areaAngle / float(numberToSpawn);
    const float yaw = centerPoint->eulerAngles().y;
    const float start = yaw - areaAngle / 2;
    float theta = step * float(spawnNumber) + start;
    // Moves each slot to the middle of its step. With an arc of 180, 4 slots and yaw 0, the slots
    // lie at -90, -45, 0 and 45 without this, and at -67.5, -22.5, 22.5 and 67.5 with it.
    if (spawnAtMedianAngle) theta = (theta + step * float(spawnNumber + 1) + start) / 2;
    theta += float(angleOffset);
    if (shouldSpawnAtOppositeSide) theta += 180;
    return GetPosition(center.value_or(centerPoint->position()), theta);
}

Vec3 SpawnInCircle::GetPosition(Vec3 c, float angleBetweenObjects) const {
    const float radians = angleBetweenObjects * 0.017453292f;
    // Angle 0 points along +z and 90 along +x, which matches a yaw about the vertical axis.
    return {c.x + radius * std::sin(radians), c.y + heightOffset, c.z + radius * std::cos(radians)};
}

Ref<SceneObject> SpawnInCircle::SingleCircleSpawn(int spawnNumber, bool shouldSpawnAtOppositeSide) const {
    if (!template_) return nullptr;
    return Pool::Spawn(template_,
                       Placement{{}, GetPointInCircle(spawnNumber, shouldSpawnAtOppositeSide), template_->rotation()});
}

// Refills both lists in slot order, so the same index gives an object and its point. Objects from
// an earlier call are dropped from the list but not removed from the scene.
void SpawnInCircle::CircleSpawn(bool shouldSpawnAtOppositeSide) {
    if (!template_) return;
    spawnedList.clear();
    spawnedCircularPosition.clear();
    for (int n = 0; n < numberToSpawn; ++n) {
        const Vec3 point = GetPointInCircle(n, shouldSpawnAtOppositeSide);
        spawnedCircularPosition.push_back(point);
        const Ref<SceneObject> spawned = Pool::Spawn(template_, Placement{{}, point, kIdentity});
        if (parent) spawned->SetParent(parent);
        spawnedList.push_back(spawned);
    }
}

}  // namespace kova
