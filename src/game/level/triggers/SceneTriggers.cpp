/*
 * Lets colliders that enter or leave a zone switch objects, run reactions or recycle the zone's
 * object, and runs a delayed event once a counter is set to zero. IsPlayer is the shared filter,
 * which some components can be told to waive for other colliders. Changes to lists of objects go
 * through SetAllActive. CounterEvent does not look at colliders itself; its counter is driven from
 * outside through SetCounter.
 */
#include "game/level/triggers/SceneTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/entities/PlayerEntity.h"
#include "game/level/switching/Switchable.h"

namespace kova {

namespace {

bool IsPlayer(const Collider& other) { return bool(other.Get<PlayerEntity>()); }

}  // namespace

KOVA_TYPE(ActivateOnTrigger, Component) {
    KOVA_FIELDS(activateOnTriggerEvent, objects, deactivate, onEnter, canTriggeredByNonPlayer);
}

void ActivateOnTrigger::React(const Collider& other, bool isWanted) {
    if (!isWanted || !(canTriggeredByNonPlayer || IsPlayer(other))) return;

    // The objects change first, so the reactions already find them in their new state.
    SetAllActive(objects, !deactivate);
    activateOnTriggerEvent();
}

KOVA_TYPE(ObjectActivateDeactivateScript, Component) {
    KOVA_FIELDS(objects, inActivate, outActivate, deactivateSelfOnEnter, deactivateSelfOnLeft, canTriggeredByNonPlayer);
    KOVA_METHODS(ActivateObject);
}

void ObjectActivateDeactivateScript::ActivateObject(bool active) { SetAllActive(objects, active); }

void ObjectActivateDeactivateScript::OnZoneEnter(Collider& other) {
    // This flag and the deactivation below answer to any collider; only the switching of the
    // objects is limited to players.
    objectHasEnter = true;
    if (canTriggeredByNonPlayer || IsPlayer(other)) ActivateObject(inActivate);
    if (deactivateSelfOnEnter) object().SetActive(false);
}

void ObjectActivateDeactivateScript::OnZoneExit(Collider& other) {
    objectHasEnter = false;
    if (canTriggeredByNonPlayer || IsPlayer(other)) ActivateObject(outActivate);
    if (deactivateSelfOnLeft) object().SetActive(false);
}

KOVA_TYPE(ObjectActivationTrigger, Component) { KOVA_FIELDS(objects, deactivateOnTriggered, active); }

void ObjectActivationTrigger::OnZoneEnter(Collider& other) {
    if (!IsPlayer(other)) return;

    SetAllActive(objects, active);
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(PlayerActionTrigger, Component) {
    KOVA_FIELDS(triggerEnterEvent, delayInvoke, deactivateOnTriggered);
    KOVA_METHODS(InvokeEvent);
}

void PlayerActionTrigger::OnZoneEnter(Collider& other) {
    if (!IsPlayer(other)) return;

    // Each entry of a player schedules a call of its own, so without `deactivateOnTriggered` two
    // entries make two calls.
    CallLater(delayInvoke, [this] { InvokeEvent(); });
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(PlayerActionTriggerEnemyTarget, Component) { KOVA_FIELDS(triggerEnterEvent, deactivateOnTriggered); }

void PlayerActionTriggerEnemyTarget::OnZoneEnter(Collider& other) {
    // Any entity will do, a player as well as an enemy, and the reactions are told which one it
    // was.
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity) return;

    triggerEnterEvent(*entity);
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(PlayerTriggerPlayerAction, Component) {
    KOVA_FIELDS(triggerEnterEvent, methodName, delayInvoke, deactivateOnTriggered);
}

void PlayerTriggerPlayerAction::OnFirstFrame() {
    if (triggerEnterEvent.reactions.empty()) return;

    const Reaction& first = triggerEnterEvent.reactions.front();
    // A reaction without a method must name a field, whose name is used instead. Either one
    // overwrites a `methodName` that was set beforehand.
    methodName = first.method ? first.method->name : first.field->name;
    Log::Info("Type: {}", WholeObject(*first.target).type->name);
}

void PlayerTriggerPlayerAction::OnZoneEnter(Collider& other) {
    Log::Info("MethodName: \"{}\"", methodName);
    if (deactivateOnTriggered && IsPlayer(other)) object().SetActive(false);
}

KOVA_TYPE(DestroyOnTrigger, Component) { KOVA_FIELDS(onEnter, canTriggeredByNonPlayer); }

void DestroyOnTrigger::React(const Collider& other, bool isWanted) {
    // It is the trigger's own object that is recycled, not the one that touched it.
    if (isWanted && (canTriggeredByNonPlayer || IsPlayer(other))) Pool::Recycle(object());
}

KOVA_TYPE(CounterEvent, Component) {
    KOVA_FIELDS(events, delay, triggers);
    KOVA_PROPERTY(counter_, SetCounter);
    KOVA_METHODS(Tickoff, StartEvent);
}

// Added to the counter rather than assigned, so a starting value of 2 with three triggers makes 5.
// Written past SetCounter, so a sum of zero starts no event here.
void CounterEvent::OnFirstFrame() { counter_ += int(triggers.size()); }

void CounterEvent::SetCounter(int counter) {
    counter_ = counter;
    // Only zero itself schedules the event, not a value below it, and setting zero a second time
    // schedules it again.
    if (counter == 0) CallLater(delay, [this] { StartEvent(); });
}

}  // namespace kova
