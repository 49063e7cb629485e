/*
 * Steers two heroes without the player's input: each behaviour's Tick drives the hero's own
 * character controller and weapon. Trapped Tavro keeps an attacker and an evade direction, which
 * OnAgentHurt writes and Tick acts on. Serrin's Tick either shoots at a stunned walker or picks an
 * evade point and walks there, and the lightning ball is charged only once she has arrived. Being
 * on the way or getting hurt goes through CancelCharge, which starts rest and charge again from
 * zero.
 */
#include "game/modes/merdeka/NPCFighters.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/framework/helpers/ListHelper.h"
#include "game/gadgets/gadgets/ChargeProjectileGadget.h"
#include "game/gadgets/weapons/YoyoWeapon.h"

namespace kova {

namespace MissionMerdeka {

namespace {

// The height difference is dropped, so a target above or below does not tilt the agent.
void FaceOnGround(PlayerCharacterController& agent, Vec3 place) {
    agent.LookAtDirection(Flat(place - agent.position()));
}

// The result is squared, so callers compare it with a squared limit: 3 across and 4 along give 25,
// which is a distance of 5.
float PlanarDistanceSquared(Vec3 from, Vec3 to) { return LengthSquared(Flat(to - from)); }

}  // namespace

KOVA_TYPE(NPCPlayerBehaviour_TavroTrapped, NPCPlayerBehaviour) {
    KOVA_FIELDS(obstacleLayers, obstacleRaycastDistance, attackInterval, idleDistanceToStopEvade,
                idleDurationToStopEvade, shouldEvade, evadeDirection);
}

void NPCPlayerBehaviour_TavroTrapped::OnFirstFrame() {
    NPCPlayerBehaviour::OnFirstFrame();
    agent->Get<PlayerEntity>()->HurtEvent.Subscribe(this, &NPCPlayerBehaviour_TavroTrapped::OnAgentHurt);
}

void NPCPlayerBehaviour_TavroTrapped::Activate() {
    NPCPlayerBehaviour::Activate();
    // The trap took his controls away; he must still be able to step aside.
    agent->canControl = true;
    ControllableEntityWeapon& weapon = *agent->Get<PlayerEntity>()->playerActionController()->equippedWeapon;
    // Activate and Deactivate must alternate: a second Activate in a row would save the lowered
    // level 1, and the real level would be lost.
    originalWeaponLevel_ = std::exchange(weapon.level, 1);
}

void NPCPlayerBehaviour_TavroTrapped::Deactivate() {
    NPCPlayerBehaviour::Deactivate();
    const Ref<PlayerEntity> player = agent->Get<PlayerEntity>();
    // The level goes to whichever weapon is equipped now, so it has to be the one that Activate
    // lowered.
    player->playerActionController()->equippedWeapon->level = originalWeaponLevel_;
    player->SetHp(player->hpMax);
}

void NPCPlayerBehaviour_TavroTrapped::Tick() {
    if (!IsLevelBeingPlayed()) return;

    const Ref<ControllableEntityWeapon> weapon = agent->Get<PlayerEntity>()->playerActionController()->equippedWeapon;
    Ref<SceneObject> target = weapon->nearestTarget();
    // The last attacker counts only when the weapon has no target of its own; with neither, he
    // does not turn or throw.
    if (!target && attacker_) target = attacker_->object();
    if (target) {
        FaceOnGround(*agent, target->position());
        if (Time::now() - lastAttackTime_ > attackInterval) {
            lastAttackTime_ = Time::now();
            if (const auto yoyo = weapon.As<YoyoWeapon>()) yoyo->Throw(target);
        }
    }

    // Sent each frame while he is not evading, so the direction of the last side step does not
    // stay in force.
    if (!shouldEvade) return agent->SetPlanarMovementDirection(kZero);

    agent->SetPlanarMovementDirection(evadeDirection);
    // Measured from the last evading frame. With the default 0.5 the squared limit is 0.25: a step
    // of 0.4 (0.16) adds to the idle time, a step of 0.6 (0.36) sets it back to zero.
    if (PlanarDistanceSquared(agent->position(), lastAgentPosition_) <
        idleDistanceToStopEvade * idleDistanceToStopEvade) {
        elapsedIdleTime_ += Time::delta();
        if (elapsedIdleTime_ > idleDurationToStopEvade) {
            shouldEvade = false;
            elapsedIdleTime_ = 0;
        }
    } else {
        elapsedIdleTime_ = 0;
    }
    lastAgentPosition_ = agent->position();
}

void NPCPlayerBehaviour_TavroTrapped::OnAgentHurt(Entity& /*entity*/, Ref<Entity> attacker) {
    // Harm without an attacker gives nothing to face, so the earlier attacker and evade state stay
    // as they are.
    if (!attacker) return;

    attacker_ = attacker;
    FaceOnGround(*agent, attacker->position());
    shouldEvade = true;

    const Vec3 origin = agent->position();
    const std::array directions = {agent->object().right(), -agent->object().right(), -agent->forward()};
    std::array<RayHit, 3> hits;
    for (size_t i = 0; i < directions.size(); ++i) {
        const auto hit =
            Physics::CastRay(origin, directions[i], obstacleRaycastDistance, obstacleLayers, Triggers::Ignore);
        if (!hit) {
            evadeDirection = directions[i];
            return;
        }
        // Only a blocked side gets here, so when the loop runs to its end all three hits are
        // filled in, as the search below needs.
        hits[i] = *hit;
    }
    // Every side is blocked, so he takes the one with the most room: hits at 1, 3 and 2 for right,
    // left and back send him left. On a tie the earlier side wins.
    const RayHit& farthest = *std::ranges::max_element(hits, {}, &RayHit::distance);
    evadeDirection = Flat(farthest.point - origin);
}

KOVA_TYPE(NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker, NPCPlayerBehaviour_Seek) {
    KOVA_FIELDS(targetEnemy, evadePointsGroup, evadeDistance, restTime, chargeDuration, cooldownDuration,
                shootInterval);
    KOVA_METHODS(CancelCharge);
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::OnFirstFrame() {
    NPCPlayerBehaviour_Seek::OnFirstFrame();
    const Ref<PlayerEntity> player = agent->Get<PlayerEntity>();
    // Slot 0 is the slot that the charging and cancelling code below presses and reads, so the two
    // must change together.
    player->playerActionController()->EquipGadget(GadgetId::LightningBall, 0);
    if (evadePointsGroup) evadePoints_ = evadePointsGroup->children();
    // Without points Tick returns at once, so she would not even shoot at a stunned walker.
    if (evadePoints_.empty()) Log::Error("{} has no evade points.", object().path());
    player->HurtEvent.Subscribe(this, &NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::OnAgentHurt);
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::Deactivate() {
    NPCPlayerBehaviour_Seek::Deactivate();
    if (agent) agent->SetPlanarMovementDirection(kZero);
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::Tick() {
    if (!IsLevelBeingPlayed() || !targetEnemy || targetEnemy->isDestroyed() || evadePoints_.empty()) return;

    if (targetEnemy->isImmobilize()) return UpdateWhenTargetDown();

    FindTargetEvadePoint();
    BindMover(*this, *agent);
    const bool isUnderWay = UpdatePath(*agent, currentEvadePoint_->position());
    agent->SetPlanarMovementDirection(isUnderWay ? Normalized(OffsetToWaypoint(*agent)) : kZero);
    // Runs on every frame of the way, so a charge begun at the last point is dropped and the rest
    // starts from zero on arrival.
    if (!reachedTarget) return CancelCharge();

    previousReachedEvadePoint_ = std::exchange(reachedEvadePoint_, currentEvadePoint_);
    UpdateWhenReachedTarget();
}

// Keeps the current point until the walker targets her or comes within evadeDistance. Then it
// takes, among the points outside that distance, the one nearest to her.
void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::FindTargetEvadePoint() {
    const Vec3 boss = targetEnemy->position();
    const bool isTargeted = targetEnemy->currentTarget == agent->Get<PlayerEntity>();
    const bool isBossNear = PlanarDistanceSquared(boss, agent->position()) <= evadeDistance * evadeDistance;
    if (currentEvadePoint_ && !isTargeted && !isBossNear) return;

    const auto fromBoss = [boss](const Ref<SceneObject>& point) {
        return PlanarDistanceSquared(boss, point->position());
    };
    const std::vector<Ref<SceneObject>> sorted = LinqExtensions::SortBy(evadePoints_, fromBoss, -1);

    Ref<SceneObject> chosen;
    float chosenDistance = kInfinity;
    for (const Ref<SceneObject>& point : sorted) {
        // The point she last reached is passed over, so being targeted there sends her on to
        // another one.
        if (point == reachedEvadePoint_ || point == previousReachedEvadePoint_) continue;
        // With the default evadeDistance of 10 the limit is 100: a point 8 away from the walker
        // gives 64 and is left out.
        if (fromBoss(point) < evadeDistance * evadeDistance) continue;
        const float fromAgent = PlanarDistanceSquared(agent->position(), point->position());
        if (fromAgent < chosenDistance) chosen = point, chosenDistance = fromAgent;
    }
    // If no point passes, the first of the sorted list serves. Tick has checked that there are
    // points, so it can use the result without a null check.
    currentEvadePoint_ = chosen ? chosen : sorted.front();
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::UpdateWhenTargetDown() {
    FaceOnGround(*agent, targetEnemy->position());
    if (Time::now() - lastShootTime_ <= shootInterval) return;

    lastShootTime_ = Time::now();
    ControllableEntityWeapon& weapon = *agent->Get<PlayerEntity>()->playerActionController()->equippedWeapon;
    weapon.OnActionButtonDown();
    weapon.OnActionButtonUp();
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::UpdateWhenReachedTarget() {
    FaceOnGround(*agent, targetEnemy->position());
    elapsedRestTime_ += Time::delta();
    // A shot does not reset the rest time, so while she stays at one point the cooldown alone sets
    // the pace.
    if (elapsedRestTime_ <= restTime || Time::now() - lastFireTime_ < cooldownDuration) return;

    PlayerActionController& actions = *agent->Get<PlayerEntity>()->playerActionController();
    if (isCharging_) {
        actions.OnSecondaryActionButtonPressed(0);
        elapsedGadgetChargeTime_ += Time::delta();
    } else {
        actions.OnSecondaryActionButtonDown(0);
        const auto gadget = actions.GetEquippedGadget(0).As<ChargeProjectileGadget>();
        if (!gadget) {
            // A gadget that shoots at the press has nothing to charge: the press was the shot.
            actions.OnSecondaryActionButtonUp(0);
            lastFireTime_ = Time::now();
            return;
        }
        // If the gadget cannot shoot yet, this stays false and the next frame presses again.
        isCharging_ = gadget->canShoot();
        elapsedGadgetChargeTime_ = 0;
    }

    // With chargeDuration 3 and frames of 0.5 s, the sixth held frame reaches 3.0 and still waits;
    // the seventh, at 3.5, releases the shot.
    if (elapsedGadgetChargeTime_ <= chargeDuration) return;
    actions.OnSecondaryActionButtonUp(0);
    isCharging_ = false;
    lastFireTime_ = Time::now();
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::CancelCharge() {
    isCharging_ = false;
    elapsedRestTime_ = 0;
    elapsedGadgetChargeTime_ = 0;
    if (const auto gadget =
            agent->Get<PlayerEntity>()->playerActionController()->GetEquippedGadget(0).As<ChargeProjectileGadget>()) {
        gadget->Cancel();
    }
}

void NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker::OnAgentHurt(Entity& /*entity*/, Ref<Entity> /*attacker*/) {
    CancelCharge();
    agent->Get<PlayerEntity>()->playerActionController()->CancelGadget();
}

}  // namespace MissionMerdeka

}  // namespace kova
