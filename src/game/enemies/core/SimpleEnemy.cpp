/*
 * Runs a chaser on a two-state machine and a fixed gun without one, with small components for
 * turning an object and muting a sound. A player who enters the chaser's zone or hurts it becomes
 * the target and starts the chase. Paths are requested from the seeker and arrive by event,
 * replacing the one path that both states follow. Losing the target leads back to guard, which
 * asks for a path home. The machine is built on the first frame, so a player met before that is
 * not taken up.
 */
#include "game/enemies/core/SimpleEnemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/Seeker.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

namespace {

void TurnAlong(SceneObject& object, Vec3 direction, float speed) {
    // A zero direction gives nothing to look along, so the object keeps its rotation.
    if (Approximately(direction, kZero)) return;
    // Closes a share of the remaining turn: at speed 20 and a frame of 0.02 s, 0.4 of it.
    object.SetRotation(Lerp(object.rotation(), LookRotation(direction), speed * Time::delta()));
}

void FireIfRested(ProjectileWeapon& weapon, Vec3 direction, float interval) {
    if (Time::now() - weapon.lastFiringTime() > interval) weapon.Fire(direction);
}

}  // namespace

KOVA_TYPE(SimpleEnemy, Enemy) {
    KOVA_FIELDS(seeker, weapon, firingDistance, firingInterval, movementSpeed, rotateSpeed, lostTargetDistance,
                nextWaypointDistance, damage, damageForce, obstacleLayers);
}

void SimpleEnemy::OnCreate() {
    Enemy::OnCreate();
    guardPosition = position();
}

void SimpleEnemy::OnActivated() {
    if (seeker) seeker->PathCompletedEvent.Subscribe(this, &SimpleEnemy::OnPathCompleted);
}

void SimpleEnemy::OnDeactivated() {
    Enemy::OnDeactivated();
    if (seeker) seeker->PathCompletedEvent.Unsubscribe(this, &SimpleEnemy::OnPathCompleted);
}

void SimpleEnemy::OnFirstFrame() {
    Enemy::OnFirstFrame();
    machine_ = std::make_unique<AIStateMachine<SimpleEnemy>>(*this, std::make_unique<SimpleEnemy_Guard>());
    // Without a seeker the chase state is not registered, which is why ChaseIfPlayer checks for
    // one before changing state.
    if (seeker) machine_->AddStates<SimpleEnemy_Chase>();
}

void SimpleEnemy::Tick() {
    // Walking and firing both happen in the states' updates, so a hurt enemy does neither.
    if (!isHurt()) machine_->update(Time::delta());
}

void SimpleEnemy::LookAt(Vec3 targetPosition) { TurnAlong(object(), PlanarOffsetTo(targetPosition), rotateSpeed); }

void SimpleEnemy::MoveTowards(Vec3 targetPosition) {
    LookAt(targetPosition);
    SetPosition(position() + forward() * movementSpeed * Time::delta());
}

void SimpleEnemy::SeekPath(Vec3 targetPosition) {
    // The goal is brought to the enemy's own height, so a player on a ledge is sought at the level
    // the enemy walks on.
    if (seeker) seeker->RequestPath(position(), WithY(targetPosition, position().y));
}

void SimpleEnemy::OnPathCompleted(const NavigationPath& path) {
    // A failed search leaves the current path and its progress as they were.
    if (path.hasError()) return Log::Warning(path.error);

    currentPath_ = path.points;
    currentPathPointIndex_ = 0;
    reachedPathEnd_ = false;
}

void SimpleEnemy::FollowCurrentPath() {
    if (currentPath_.empty()) return;

    // At most one point is passed per call. With three points, coming near index 2 sets the end
    // flag, as 2 + 1 == 3, and leaves the index there, so it stays valid.
    if (IsNearerThan(nextWaypointDistance, currentPath_[currentPathPointIndex_])) {
        reachedPathEnd_ = currentPathPointIndex_ + 1 == currentPath_.size();
        if (!reachedPathEnd_) ++currentPathPointIndex_;
    }
    if (!reachedPathEnd_) MoveTowards(currentPath_[currentPathPointIndex_]);
}

bool SimpleEnemy::IsCurrentTargetInLineOfSight() const {
    return currentTarget && HasClearViewOf(currentTarget->object(), obstacleLayers);
}

void SimpleEnemy::OnContact(const Contact& collision) {
    const Ref<Entity> entity = collision.collider->Get<Entity>();
    if (!entity || entity->entityTag == entityTag) return;

    entity->ApplyDamage({damage, collision.points.empty() ? position() : collision.points.front().point, this});
    entity->AddForce(Normalized(PlanarOffsetTo(entity->position())) * damageForce);
}

void SimpleEnemy::OnZoneEnter(Collider& other) {
    if (!currentTarget) ChaseIfPlayer(other.Get<Entity>());
}

void SimpleEnemy::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    Enemy::OnHurt(attacker, shouldCancelAction);
    // Unlike entering the zone, a hit by a player replaces a target already held.
    ChaseIfPlayer(attacker);
}

void SimpleEnemy::ChaseIfPlayer(const Ref<Entity>& entity) {
    if (!seeker || !machine_ || !entity.As<PlayerEntity>()) return;

    currentTarget = entity;
    machine_->changeState<SimpleEnemy_Chase>();
}

void SimpleEnemy_Guard::update(float) { context->FollowCurrentPath(); }

void SimpleEnemy_Chase::begin() {
    if (context->currentTarget) context->SeekPath(context->currentTarget->position());
}

void SimpleEnemy_Chase::update(float) {
    const Ref<Entity> target = context->currentTarget;
    if (!target || target->invisible() ||
        Distance(target->position(), context->position()) > context->lostTargetDistance) {
        // Must be cleared, as OnZoneEnter ignores newcomers while a target is held.
        context->currentTarget = nullptr;
        machine->changeState<SimpleEnemy_Guard>();
        return;
    }
    if (context->IsCurrentTargetInLineOfSight()) return Engage(target->position());

    // The target moves on while the path stays, so the path is renewed, but this request waits out
    // the interval to avoid a search every frame.
    if (Time::now() - lastSeekTime_ > SeekInterval) {
        lastSeekTime_ = Time::now();
        context->SeekPath(target->position());
    }
    context->FollowCurrentPath();
}

void SimpleEnemy_Chase::Engage(Vec3 targetPosition) {
    const Vec3 offset = targetPosition - context->position();
    // With a firing distance of 5, a target 5 or more away is approached, and one at 4.9 is shot
    // at from where the enemy stands. Without a weapon it keeps walking until contact does the
    // damage.
    if (!context->weapon || Length(offset) >= context->firingDistance) return context->MoveTowards(targetPosition);

    // While its renderer is not visible it holds its fire but still turns.
    if (context->IsRendererVisible()) FireIfRested(*context->weapon, offset, context->firingInterval);
    context->LookAt(targetPosition);
}

KOVA_TYPE(Turret, Enemy) {
    KOVA_FIELDS(weapon, firingDistance, firingInterval, rotateSpeed, freezeRotationY, obstacleLayers);
}

void Turret::UpdateAction() {
    if (!currentTarget || !currentTarget->object().isActiveInScene() || currentTarget->invisible()) {
        currentTarget = nullptr;
        return;
    }

    const Vec3 offset = currentTarget->position() - position();
    // Distance does not cost the turret its target: it waits, and resumes when the target is back
    // in range.
    if (Length(offset) >= firingDistance) return;

    // The shot is given the offset, not the turret's facing, so it does not wait for the turn to
    // finish.
    FireIfRested(*weapon, offset, firingInterval);
    TurnAlong(object(), freezeRotationY ? Flat(offset) : offset, rotateSpeed);
}

bool Turret::IsCurrentTargetInLineOfSight() const {
    return currentTarget && HasClearViewOf(currentTarget->object(), obstacleLayers);
}

void Turret::OnZoneEnter(Collider& other) {
    if (!currentTarget) currentTarget = other.Get<PlayerEntity>();
}

void Turret::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    Enemy::OnHurt(attacker, shouldCancelAction);
    if (attacker.As<PlayerEntity>()) currentTarget = attacker;
}

KOVA_TYPE(TurretRotate, Component) { KOVA_FIELDS(rotateInterval, rotateAngleX, rotateAngleY, rotateAngleZ); }

Routine TurretRotate::Rotate() {
    while (true) {
        // The first turn comes before any wait. With the defaults, the fourth, three seconds in,
        // completes the circle.
        object().Turn({rotateAngleX, rotateAngleY, rotateAngleZ});
        co_await Seconds(rotateInterval);
    }
}

KOVA_TYPE(SimpleEnemyMovementSoundController, Component) {
    KOVA_FIELDS(enemy, movementSound, minSpeedToEnableMovementSound);
}

void SimpleEnemyMovementSoundController::Tick() {
    // A speed equal to the threshold is still muted.
    movementSound->mute = Length(enemy->velocity()) <= minSpeedToEnableMovementSound;
}

}  // namespace kova
