/*
 * Gives an enemy its senses, contact damage and basic movement. Trigger zones gather possible
 * targets and neighbours, a scan at intervals picks the nearest one it can see, and a new target
 * leads to OnTargetDetected, which shows the icon, fires the events and later alerts the
 * neighbours. Hurts, neighbours and outside callers can set a target without waiting for the scan.
 * The frame update stops while the enemy is hurt, immobilized or, if so configured, out of sight.
 */
#include "game/enemies/core/GenericEnemy.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/Alerts.h"
#include "game/enemies/core/Sensing.h"
#include "game/entities/Effects.h"
#include "game/framework/relays/VisibilityEventRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/level/pickups/Cron.h"
#include "game/level/triggers/Disguise.h"

namespace kova {

namespace {

// Shorter steps are not carried out: in a frame of 0.02 s, a speed below 0.5 moves nothing.
constexpr float kShortestStep = 0.01f;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class T>
bool RemoveFirstOn(std::vector<Ref<T>>& list, const SceneObject& object) {
    // Matched by object, since a zone exit reports a collider and not the entity. Empty entries
    // are skipped.
    const auto found =
        std::ranges::find_if(list, [&](const Ref<T>& item) { return item && &item->object() == &object; });
    if (found == list.end()) return false;

    list.erase(found);
    return true;
}

bool IsPresent(const Ref<Entity>& entity) { return entity && entity->object().isActiveInScene(); }

// Anyone who isn't a DisguisedPlayerEntity counts as undisguised.
bool IsDisguised(const Ref<Entity>& entity) {
    const auto disguise = entity.As<DisguisedPlayerEntity>();
    return disguise && disguise->IsDisguised();
}

}  // namespace

KOVA_TYPE(GenericEnemy, Enemy) {
    KOVA_FIELDS(onTargetDetected, updateWhenVisibleOnly, contactDamage, contactDamageForce, contactDamageBreakDefense,
                contactDamageEffectTemplate, minVisionAngleDot, obstacleLayers, platformLayers, groundCheckOrigin,
                groundCheckRadius, groundCheckDistance, groundedDistance, rotateSpeed,
                shouldToggleAlertIconOnTargetDetected, alertIcon, cronDropper, mainRendererVisibilityRelay, shadow,
                targetDetectionRangeTrigger, targetDetectionInterval, ignorePotentialTargetIfCurrentTargetExisted,
                canDetectInvisibleTarget, applyDamageToInvisibleTargetOnContact,
                shouldAlertNearbyEnemiesOnTargetDetected, shouldIgnoreAlertOnTargetDetected, nearbyEnemiesAlertDelay,
                nearbyAlertIgnoreDuration, entitySensors, currentTarget);
    KOVA_METHODS(SetCurrentTarget, LostCurrentTarget, ToggleAlertIcon, SetTargetDetectionRange, TriggerTargetDetection,
                 ChangeStartPosition);
}

void GenericEnemy::OnFirstFrame() {
    Enemy::OnFirstFrame();
    startPosition = position();
    startRotation = rotation();
    if (const auto game = GameManager::instance()) {
        game->GameStateChangedEvent.Subscribe(this, &GenericEnemy::OnGameStateChanged);
    }

    // A relay set by hand takes precedence over the one on the renderer.
    if (mainRenderer && !mainRendererVisibilityRelay)
        mainRendererVisibilityRelay = mainRenderer->Get<VisibilityEventRelay>();
    if (const auto relay = mainRendererVisibilityRelay) {
        relay->BecameVisibleEvent.Subscribe(this, &GenericEnemy::OnVisible);
        relay->BecameInvisibleEvent.Subscribe(this, &GenericEnemy::OnInvisible);
        // Applies the present state at once, so the shadow is right before the first change is
        // reported.
        IsRendererVisible() ? OnVisible(*relay) : OnInvisible(*relay);
    }

    UpdateGroundedState();
    for (const Ref<EntitySensor>& sensor : entitySensors) {
        sensor->DetectedEvent.Subscribe(this, &GenericEnemy::OnSensorDetected);
    }
}

void GenericEnemy::Tick() {
    // Without a main renderer there is nothing to be seen by, so the enemy doesn't wait.
    const bool waitsToBeSeen = updateWhenVisibleOnly && mainRenderer && !mainRenderer->isVisible();
    shouldRunUpdateInThisFrame = IsLevelBeingPlayed() && !isHurt() && !isImmobilize() && !waitsToBeSeen;
    if (!shouldRunUpdateInThisFrame) return;

    if (Time::now() - lastTargetDetectionTime_ > targetDetectionInterval) DetectCurrentTarget();

    // A body asleep on the ground is taken to be standing there still, which saves the cast. One
    // asleep in the air is still checked.
    const bool restsOnGround = rigidbody && rigidbody->isSleeping() && isGrounded();
    if (!restsOnGround) UpdateGroundedState();
}

void GenericEnemy::OnVisible(VisibilityEventRelay&) {
    if (shadow) shadow->SetActive(true);
    WakeBody();
}

void GenericEnemy::OnInvisible(VisibilityEventRelay&) {
    if (shadow) shadow->SetActive(false);
}

void GenericEnemy::WakeBody() {
    if (rigidbody) rigidbody->Wake();
}

void GenericEnemy::OnGameStateChanged(GameState state) {
    if (state == GameState::Completed || state == GameState::GameOver) OnGameCompletedOrGameOver();
}

// Noticing

void GenericEnemy::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity || entity == this || (entity->mainCollider && entity->mainCollider->isTrigger())) return;

    // Entities of the same side and untagged ones never become candidates here. Two enemies become
    // neighbours instead, for passing on the alarm.
    if (entity->entityTag != entityTag && entity->entityTag != EntityTag::Untagged) AddOnce(potentialTargets, entity);
    if (entityTag != EntityTag::Enemy || entity->entityTag != EntityTag::Enemy) return;
    if (const auto neighbour = entity.As<GenericEnemy>()) AddOnce(nearbyEnemies, neighbour);
}

void GenericEnemy::OnZoneExit(Collider& other) {
    // The last known position is left as it was last recorded, not moved to where the target went
    // out.
    if (currentTarget && &currentTarget->object() == &other.object()) currentTarget = nullptr;
    // Entry puts an entity into one list or the other, so the second is searched only if the first
    // has no match.
    if (!RemoveFirstOn(potentialTargets, other.object())) RemoveFirstOn(nearbyEnemies, other.object());
}

void GenericEnemy::DetectCurrentTarget() {
    lastTargetDetectionTime_ = Time::now();
    // Tells a new target from one still held. Even a target dropped and picked again within this
    // call raises no second alarm.
    const Ref<Entity> previousTarget = currentTarget;

    DropInvalidTarget();
    // With the flag set, a held target stays until it becomes invalid; otherwise a nearer one may
    // replace it at each scan.
    if (!currentTarget || !ignorePotentialTargetIfCurrentTargetExisted) PickNearestVisibleTarget();

    // Without a target both positions keep the last place known.
    if (currentTarget) lastTargetPosition = currentTarget->position();
    currentTargetPosition = lastTargetPosition;
    if (currentTarget && currentTarget != previousTarget) OnTargetDetected();
}

void GenericEnemy::DropInvalidTarget() {
    const bool hasChangedSides = currentTarget && currentTarget->entityTag == entityTag;
    // Candidates aren't checked for their side again, so one that changed sides would otherwise be
    // picked right back.
    if (hasChangedSides) std::erase(potentialTargets, currentTarget);
    // Presence is tested before the dereference. Sight and disguise are not tested here: they keep
    // a target from being picked, not from being held.
    if (hasChangedSides || !IsPresent(currentTarget) || !CanPerceive(*currentTarget)) currentTarget = nullptr;
}

void GenericEnemy::PickNearestVisibleTarget() {
    // Clears empty and inactive entries, which the loop would otherwise dereference or choose.
    std::erase_if(potentialTargets, std::not_fn(IsPresent));

    const auto distanceTo = [this](const Ref<Entity>& entity) {
        return LengthSquared(entity->position() - position());
    };
    for (const Ref<Entity>& candidate : potentialTargets) {
        // The held target competes too, and keeps its place on a tie. Holding one at 6 with
        // candidates at 5 and 4, the scan ends with the one at 4. Distance comes first because it
        // is cheaper than the ray.
        if (currentTarget && distanceTo(candidate) >= distanceTo(currentTarget)) continue;
        if (CanPerceive(*candidate) && !IsDisguised(candidate) && IsTargetInLineOfSight(*candidate)) {
            currentTarget = candidate;
        }
    }
}

bool GenericEnemy::IsTargetInLineOfSight(const SceneObject& target) const {
    return IsTargetInLineOfSight(target, GetForwardDirection());
}

bool GenericEnemy::IsTargetInLineOfSight(const SceneObject& target, Vec3 forward) const {
    // With a unit-length `forward`, a limit of 0.5 admits targets up to 60 degrees to either side.
    // The ray is cast only for those.
    return Dot(forward, Normalized(target.position() - position())) >= minVisionAngleDot &&
           HasClearViewOf(target, obstacleLayers);
}

bool GenericEnemy::IsBlockedByObstacle(Vec3 targetPosition, const Ref<SceneObject>& target) const {
    const auto hit = Physics::CastLine(position(), targetPosition, obstacleLayers, Triggers::Ignore);
    // Hitting the target or this enemy itself doesn't count as blocked. With no target given, a
    // hit on anything else does.
    return hit && target != hit->collider->object() && &hit->collider->object() != &object();
}

void GenericEnemy::SetCurrentTarget(Ref<Entity> target) {
    // `target` must be set, as its position is read first. Unlike the scan, this raises the
    // detection even for the target already held.
    currentTargetPosition = lastTargetPosition = target->position();
    currentTarget = target;
    OnTargetDetected();
}

void GenericEnemy::LostCurrentTarget() {
    if (!currentTarget) return;

    // Recorded before the target is cleared, so the enemy still knows where it was last.
    currentTargetPosition = lastTargetPosition = currentTarget->position();
    currentTarget = nullptr;
}

void GenericEnemy::ToggleAlertIcon(bool active) {
    if (alertIcon) alertIcon->ToggleActive(active);
}

void GenericEnemy::SetTargetDetectionRange(float radius) {
    // The scale is a diameter: a radius of 4 gives 8, which fits a trigger one unit wide at scale
    // 1.
    if (targetDetectionRangeTrigger) targetDetectionRangeTrigger->SetLocalScale(Vec3(2 * radius));
}

void GenericEnemy::TriggerTargetDetection() {
    if (!targetDetectionRangeTrigger) return;

    targetDetectionRangeTrigger->SetActive(false);
    // Anyone reported anew on entry is not listed twice, since AddOnce guards both lists.
    targetDetectionRangeTrigger->SetActive(true);
}

// Raising the alarm

void GenericEnemy::OnTargetDetected() {
    if (isDestroyed() || !isLive()) return;

    // The body wakes even when the enemy is immobilized, but no icon, event or alarm follows.
    WakeBody();
    if (isImmobilize()) return;

    if (shouldToggleAlertIconOnTargetDetected) ToggleAlertIcon(true);
    // EnemyAlertZone listens to this and goes to full alert without waiting for its next frame.
    TargetDetectedEvent(*this);
    onTargetDetected();
    if (shouldAlertNearbyEnemiesOnTargetDetected) Start(AlertNearbyEnemies(nearbyEnemiesAlertDelay));
}

Routine GenericEnemy::AlertNearbyEnemies(float delay) {
    co_await Seconds(delay);
    // A target lost during the delay cancels the alarm.
    if (isDestroyed() || !currentTarget) co_return;

    // By index, since an alerted neighbour may change who is near before the loop ends.
    for (std::size_t i = 0; i < nearbyEnemies.size(); ++i) {
        // Held by value, since the list may change while the neighbour reacts.
        const Ref<GenericEnemy> enemy = nearbyEnemies[i];
        if (!IsPresent(enemy) || enemy->isDestroyed()) continue;
        if (!enemy->currentTarget && !enemy->shouldIgnoreAlertOnTargetDetected)
            enemy->OnNearbyEnemyDetectedTarget(*this);
    }
}

void GenericEnemy::OnNearbyEnemyDetectedTarget(GenericEnemy& sender) {
    if (currentTarget || !sender.currentTarget) return;
    // Keeps a neighbour that has just lost its target from being set on one again straight away by
    // the next alarm.
    if (Time::now() - lastNearbyAlertTime_ < nearbyAlertIgnoreDuration) return;

    lastNearbyAlertTime_ = Time::now();
    // Goes through OnTargetDetected, so the alarm can travel on: with a delay of 1 at each enemy,
    // the third in a row hears of it after 2 s.
    SetCurrentTarget(sender.currentTarget);
}

// Giving and taking damage

void GenericEnemy::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    Enemy::OnHurt(attacker, shouldCancelAction);
    if (!attacker || attacker == currentTarget || attacker->entityTag == entityTag) return;

    // The attacker may have struck from outside the detection zone, so it is listed here to be
    // found by later scans. Neither sight nor disguise matters for this target.
    AddOnce(potentialTargets, attacker);
    currentTarget = attacker;
    OnTargetDetected();
}

void GenericEnemy::OnKilled(Ref<Entity> attacker) {
    Enemy::OnKilled(attacker);
    if (cronDropper) cronDropper->Drop();
}

void GenericEnemy::OnStatusEffectAdded(StatusEffect& effect) {
    Enemy::OnStatusEffectAdded(effect);
    // The scan doesn't run while the enemy is immobilized, so the target has to be let go here.
    if (isImmobilize()) LostCurrentTarget();
}

void GenericEnemy::OnContact(const Contact& collision) {
    const Ref<Entity> entity = collision.collider->Get<Entity>();
    if (entity && entity->entityTag != entityTag) {
        // A contact that reports no points is placed at the enemy's own position.
        OnCollidedWithEntity(*entity, collision.points.empty() ? position() : collision.points.front().point);
    }
    WakeBody();
}

void GenericEnemy::OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) {
    if (isHurt() || (entity.invisible() && !applyDamageToInvisibleTargetOnContact)) return;
    // The entity is told of the blow it escaped; neither damage nor push follows.
    if (entity.ShouldIgnoreDamageCollision(object())) return entity.OnDamagePassedBy(this);

    entity.ApplyDamage({finalContactDamage(), contactPoint, this, contactDamageBreakDefense});
    // An entity the blow leaves unhurt is not pushed and gets no effect.
    if (!entity.isHurt()) return;

    entity.AddForce(Normalized(PlanarOffsetTo(entity.position())) * contactDamageForce);
    SpawnEffect(contactDamageEffectTemplate, contactPoint);
}

// Moving

void GenericEnemy::LookAt(Vec3 targetPosition, bool freezeRotationY) {
    LookAt(targetPosition, object(), rotateSpeed, freezeRotationY);
}

void GenericEnemy::LookAt(Vec3 targetPosition, SceneObject& rotator, bool freezeRotationY) {
    LookAt(targetPosition, rotator, rotateSpeed, freezeRotationY);
}

void GenericEnemy::LookAt(Vec3 targetPosition, SceneObject& rotator, float speed, bool freezeRotationY) {
    // Measured from the enemy even when only a part of it turns.
    const Vec3 direction = freezeRotationY ? PlanarOffsetTo(targetPosition) : targetPosition - position();
    // A zero direction gives no rotation to look along.
    if (Approximately(direction, kZero)) return;

    // Covers a share of the remaining turn, so it eases in and needs a call each frame: a speed of
    // 5 at 0.02 s closes a tenth of it.
    lookRotation = Lerp(rotator.rotation(), LookRotation(direction), Time::delta() * speed);
    SetRotation(rotator, lookRotation);
}

void GenericEnemy::SetLookRotation(Vec3 targetPosition, SceneObject& rotator, bool freezeRotationY) {
    const Vec3 direction = freezeRotationY ? PlanarOffsetTo(targetPosition) : targetPosition - position();
    // Turns at once, and leaves `lookRotation` untouched.
    if (!Approximately(direction, kZero)) SetRotation(rotator, LookRotation(direction));
}

void GenericEnemy::SetRotation(SceneObject& rotator, Quat rotation) {
    &rotator == &object() ? SetRotation(rotation) : rotator.SetRotation(rotation);
}

void GenericEnemy::UpdateMovement() {
    const Vec3 step = velocity_ * Time::delta();
    if (LengthSquared(step) >= kShortestStep * kShortestStep) SetPosition(position() + step);
}

// A drag of 2 over 0.1 s leaves 80% of the velocity. The floor at 0 keeps a long frame from
// reversing it.
void GenericEnemy::Brake(float drag) { velocity_ *= std::max(0.f, 1 - drag * GameTime::deltaTime()); }

void GenericEnemy::UpdateGroundedState() {
    // Lifted by one radius, the sphere starts with its underside at the check origin. Without an
    // origin the enemy is never grounded.
    SetIsGrounded(groundCheckOrigin && GroundCheck(groundCheckOrigin->position() + object().up() * groundCheckRadius));
}

bool GenericEnemy::GroundCheck(Vec3 origin) {
    const auto hit = Physics::CastSphere(origin, groundCheckRadius, -object().up(),
                                         groundCheckDistance - groundCheckRadius, platformLayers, Triggers::Ignore);
    // Ground within reach is not yet standing on it: with a grounded distance of 0.1, a hit at 0.3
    // sets this but returns false. After a miss, `groundHit` keeps the previous hit, so check this
    // flag before reading it.
    hitGround = hit.has_value();
    if (!hit) return false;

    groundHit = *hit;
    return hit->distance < groundedDistance;
}

}  // namespace kova
