/*
 * Hands a squad member over to computer control and back, and drives it through its character
 * controller and weapon buttons. Activation finds the agent and switches off its input and squad
 * membership; deactivation reverses this. The seeking tick binds a mover and follows a path to the
 * target. The ranged tick replaces it: it looks for an enemy, moves to a point and attacks from
 * there, which needs the weapon bound on the first frame. The door trigger redirects a seeking
 * mate by swapping its target and reach distance.
 */
#include "game/enemies/npc/NPCPlayerBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switch.h"

namespace kova {

KOVA_TYPE(NPCPlayerBehaviour, Component) {
    KOVA_FIELDS(agent, agentPlayerSpawner, activateOnStart, attachToAgent);
    KOVA_METHODS(Activate, Deactivate);
}

void NPCPlayerBehaviour::OnFirstFrame() {
    ResolveAgent();
    if (attachToAgent && agent) object().SetParent(agent->object());
    if (activateOnStart) Activate();
}

void NPCPlayerBehaviour::Activate() {
    object().SetActive(true);
    ResolveAgent();
    if (agent) SetAgentPlayable(false);
}

void NPCPlayerBehaviour::Deactivate() {
    object().SetActive(false);
    if (agent) SetAgentPlayable(true);
}

void NPCPlayerBehaviour::ResolveAgent() {
    // The first frame and each activation both try this, as the spawner may have no player at
    // first. An agent once found is kept.
    if (agent || !agentPlayerSpawner) return;
    if (const auto player = agentPlayerSpawner->playerEntity()) agent = player->playerCharacterController();
}

// One routine serves both directions, so a switch added here is also undone on release. It needs a
// PlayerEntity on the agent, whereas the camera shake is optional.
void NPCPlayerBehaviour::SetAgentPlayable(bool isPlayable) {
    const Ref<PlayerEntity> player = agent->Get<PlayerEntity>();
    const Ref<PlayerActionController> actions = player->playerActionController();
    agent->shouldProcessInput = isPlayable;
    actions->shouldProcessInput = isPlayable;
    actions->shouldApplySavedStats = isPlayable;
    player->infiniteHp = !isPlayable;

    const auto squad = PlayerCharactersManager::instance();
    isPlayable ? squad->AddPlayer(player) : squad->RemovePlayer(player);
    if (const auto shake = agent->Get<CameraShakeOnEntityHurt>()) shake->SetEnabled(isPlayable);
}

KOVA_TYPE(NPCPlayerBehaviour_Seek, NPCPlayerBehaviour) {
    KOVA_FIELDS(repathInterval, reachTargetDistance, minDistanceToMove, target, targetPlayerSpawner,
                moveFirstThenCheckForPath, mover);
    KOVA_METHODS(CancelAgentMovement);
}

void NPCPlayerBehaviour_Seek::Activate() {
    NPCPlayerBehaviour::Activate();
    // Input stays off, but the agent must remain controllable for the steering to move it.
    if (agent) agent->canControl = true;
}

void NPCPlayerBehaviour_Seek::Deactivate() {
    NPCPlayerBehaviour::Deactivate();
    // Stopping comes after the handover, so the last steering direction doesn't carry on into the
    // player's control.
    CancelAgentMovement();
}

void NPCPlayerBehaviour_Seek::CancelAgentMovement() {
    if (agent) StopAgent(*agent);
}

void NPCPlayerBehaviour_Seek::Tick() {
    if (IsGamePaused() || !agent || !hasActiveTarget()) return;

    BindMover(*this, *agent);
    // False means either that the target is within reach or that there is no path. While the flag
    // is still set, both leave the agent walking ahead.
    if (!UpdatePath(*agent, target->position())) {
        return agent->SetPlanarMovementDirection(moveFirstThenCheckForPath ? agent->forward() : kZero);
    }
    StepAlongPath(*agent, target->position());
    moveFirstThenCheckForPath = false;
}

KOVA_TYPE(NPCPlayerBehaviour_RangedAttacker, NPCPlayerBehaviour_Seek) {
    KOVA_FIELDS(attackCommandInputInterval, attackActionDuration, attackCooldownDuration, overrideTargetDetectionRadius,
                targetDetectionRadius, overrideTargetRangeAngle, targetRangeAngle, overrideWeaponLevel, weaponLevel,
                evadePointsGroup, evadeDistance);
}

// Must run before FindNearestTarget or Attack, which use the fields set here unchecked. Overrides
// are written into the weapon and its detector themselves, not into a copy.
void NPCAttacker::BindWeapon(const PlayerCharacterController& agent) {
    playerEntity_ = agent.Get<PlayerEntity>();
    playerActionController_ = playerEntity_->playerActionController();

    ControllableEntityWeapon& weapon = *playerActionController_->equippedWeapon;
    if (overrideTargetDetectionRadius) weapon.targetDetector->targetDetectionRadius = targetDetectionRadius;
    if (overrideTargetRangeAngle) weapon.targetDetector->targetRangeAngle = targetRangeAngle;
    if (overrideWeaponLevel) weapon.level = weaponLevel;
}

Ref<SceneObject> NPCAttacker::FindNearestTarget() const {
    return playerActionController_->equippedWeapon->targetDetector->FindNearestTarget();
}

void NPCAttacker::Attack(PlayerCharacterController& agent, Vec3 targetPosition) {
    if (playerEntity_->isHurt() || Time::now() - lastAttackCommandInputTime_ < attackCommandInputInterval) return;
    if (Time::now() - attackCooldownStartTime_ < attackCooldownDuration) return;

    // The agent turns only on a frame that issues a command, not while it waits for the interval
    // or the cooldown.
    agent.LookAtDirection(Flat(targetPosition - agent.position()));
    InputAttackCommand();
    lastAttackCommandInputTime_ = Time::now();

    // At 60 frames a second each command adds about 0.017, so a duration of 2 takes some 120
    // commands. At 0.3 seconds apart, that is about 36 seconds before the cooldown.
    elapsedAttackDuration_ += Time::delta();
    if (elapsedAttackDuration_ <= attackActionDuration) return;

    elapsedAttackDuration_ = 0;
    attackCooldownStartTime_ = Time::now();
}

void NPCAttacker::InputAttackCommand() {
    // Press and release come in the same frame, so the weapon gets a tap rather than a held
    // button.
    playerActionController_->equippedWeapon->OnActionButtonDown();
    playerActionController_->equippedWeapon->OnActionButtonUp();
}

void NPCAttacker::PressGadget(int slot) const {
    playerActionController_->OnSecondaryActionButtonDown(slot);
    playerActionController_->OnSecondaryActionButtonUp(slot);
}

void NPCPlayerBehaviour_RangedAttacker::OnFirstFrame() {
    NPCPlayerBehaviour_Seek::OnFirstFrame();
    // The base call above has to come first, because it may be what finds the agent.
    BindWeapon(*agent);
    if (evadePointsGroup) evadePoints_ = evadePointsGroup->children();
    if (evadePoints_.empty()) Log::Error("{} has no evade points.", object().path());
}

void NPCPlayerBehaviour_RangedAttacker::Tick() {
    if (IsGamePaused() || !IsLevelBeingPlayed()) return;

    const Ref<SceneObject> currentTarget = FindNearestTarget();
    if (!currentTarget) return;

    // Without points the agent attacks from where it stands. With them, the attack waits until the
    // current point is reached.
    if (evadePoints_.empty() || MoveToEvadePoint(currentTarget->position())) Attack(*agent, currentTarget->position());
}

bool NPCPlayerBehaviour_RangedAttacker::MoveToEvadePoint(Vec3 threat) {
    // A chosen point is kept until the threat comes within the evade distance of the agent; while
    // it stays that close, the choice is made anew each tick.
    if (!currentEvadePoint_ || Distance(threat, agent->position()) < evadeDistance) {
        currentEvadePoint_ = ChooseEvadePoint(threat);
    }

    BindMover(*this, *agent);
    // This also refreshes `reachedTarget`, so the value returned below belongs to this tick and
    // this point.
    const bool isUnderWay = UpdatePath(*agent, currentEvadePoint_->position());
    agent->SetPlanarMovementDirection(isUnderWay ? Normalized(OffsetToWaypoint(*agent)) : kZero);
    if (reachedTarget) previousReachedEvadePoint_ = std::exchange(reachedEvadePoint_, currentEvadePoint_);
    return reachedTarget;
}

// Needs at least one point, which the caller's check for an empty list ensures. With an evade
// distance of 10 and points 15, 12 and 8 from the threat, the last is dropped. The one nearer to
// the agent wins among the other two, unless one was reached lately; if none is left, the point at
// 15 is taken.
Ref<SceneObject> NPCPlayerBehaviour_RangedAttacker::ChooseEvadePoint(Vec3 threat) const {
    const auto distanceTo = [](Vec3 from) {
        return [from](const Ref<SceneObject>& point) { return Length(Flat(point->position() - from)); };
    };

    std::vector<Ref<SceneObject>> points = evadePoints_;
    std::ranges::stable_sort(points, std::greater(), distanceTo(threat));
    // Taken before the filter below, so there is a fallback even when it removes all the points.
    const Ref<SceneObject> farthest = points.front();

    std::erase_if(points, [&](const Ref<SceneObject>& point) {
        return point == reachedEvadePoint_ || point == previousReachedEvadePoint_ ||
               distanceTo(threat)(point) < evadeDistance;
    });
    return points.empty() ? farthest : std::ranges::min(points, {}, distanceTo(agent->position()));
}

KOVA_TYPE(NPCPlayerDoorFloorSwitchTrigger, Component) {
    KOVA_FIELDS(door, reachSwitchDistance, deactivateOnDoorOpened);
    KOVA_METHODS(RevertTriggerNPCTarget);
}

void NPCPlayerDoorFloorSwitchTrigger::OnFirstFrame() {
    door->doorOpenedEvent.Subscribe(this, &NPCPlayerDoorFloorSwitchTrigger::OnDoorOpened);
}

void NPCPlayerDoorFloorSwitchTrigger::OnZoneEnter(Collider& other) {
    // One mate is held at a time. Taking a second, or the same one twice, would overwrite the
    // saved values with borrowed ones.
    if (door->isOpened() || triggerNPC_) return;

    // The behaviour may sit on a child of the body that entered, as it does when attached to its
    // agent.
    const auto npc = other.GetInChildren<NPCPlayerBehaviour_Seek>();
    const auto freeSwitch = std::ranges::find_if(door->switches, [](const Ref<Switch>& each) { return !each->isOn(); });
    if (!npc || freeSwitch == door->switches.end()) return;

    triggerCollider_ = other;
    triggerNPC_ = npc;
    originalNPCTarget_ = std::exchange(npc->target, (*freeSwitch)->object());
    originalNPCReachTargetDistance_ = std::exchange(npc->reachTargetDistance, reachSwitchDistance);
}

void NPCPlayerDoorFloorSwitchTrigger::OnZoneExit(Collider& other) {
    // Other bodies leaving the zone don't free the mate.
    if (triggerCollider_ == other) ReleaseNPC();
}

void NPCPlayerDoorFloorSwitchTrigger::Tick() {
    if (!triggerNPC_) return;
    // Covers a mate that is switched off or loses its collider inside the zone, without relying on
    // an exit call.
    if (!triggerNPC_->object().isActiveInScene() || !triggerCollider_ || !triggerCollider_->isEnabled()) ReleaseNPC();
}

void NPCPlayerDoorFloorSwitchTrigger::OnDoorOpened() {
    ReleaseNPC();
    if (deactivateOnDoorOpened) object().SetActive(false);
}

// Called on its own, this gives the target back but keeps hold of the mate, so the zone takes no
// other until the release.
void NPCPlayerDoorFloorSwitchTrigger::RevertTriggerNPCTarget() {
    if (!triggerNPC_ || !originalNPCTarget_) return;

    triggerNPC_->target = originalNPCTarget_;
    triggerNPC_->reachTargetDistance = originalNPCReachTargetDistance_;
}

void NPCPlayerDoorFloorSwitchTrigger::ReleaseNPC() {
    // The values go back first, since this needs the reference that is cleared next. With no mate
    // held, the whole release changes nothing.
    RevertTriggerNPCTarget();
    triggerNPC_ = nullptr;
    triggerCollider_ = nullptr;
}

}  // namespace kova
