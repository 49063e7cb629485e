#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

using TriggerEnterEntityEvent = ReactionList<Entity&>;

/// Shows or hides objects each time a player enters it, or each time one leaves.
class ActivateOnTrigger : public Component {
public:
    static void Describe(TypeBuilder<ActivateOnTrigger>& type);

    ReactionList<> activateOnTriggerEvent;
    std::vector<Ref<SceneObject>> objects;
    bool deactivate = false;
    bool onEnter = true;
    bool canTriggeredByNonPlayer = false;

protected:
    void OnZoneEnter(Collider& other) override { React(other, onEnter); }
    void OnZoneExit(Collider& other) override { React(other, !onEnter); }

private:
    void React(const Collider& other, bool isWanted);
};

/// Gives objects one state while a player is inside and another outside. They are hidden when it is switched off.
class ObjectActivateDeactivateScript : public Component {
public:
    static void Describe(TypeBuilder<ObjectActivateDeactivateScript>& type);

    std::vector<Ref<SceneObject>> objects;
    bool inActivate = false;
    bool outActivate = true;
    bool deactivateSelfOnEnter = false;  ///< By any collider, as is the next.
    bool deactivateSelfOnLeft = false;
    bool canTriggeredByNonPlayer = false;

    bool objectHasEnter = false;  ///< The last report was an entry.

    void ActivateObject(bool active);

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void OnDeactivated() override { ActivateObject(false); }
};

/// Shows or hides objects when a player enters it, by default only once.
class ObjectActivationTrigger : public Component {
public:
    static void Describe(TypeBuilder<ObjectActivationTrigger>& type);

    std::vector<Ref<SceneObject>> objects;
    bool deactivateOnTriggered = true;
    bool active = true;

protected:
    void OnZoneEnter(Collider& other) override;
};

/// Runs its reactions a while after a player has entered it.
class PlayerActionTrigger : public Component {
public:
    static void Describe(TypeBuilder<PlayerActionTrigger>& type);

    ReactionList<> triggerEnterEvent;
    float delayInvoke = 0;
    bool deactivateOnTriggered = true;

    void InvokeEvent() { triggerEnterEvent(); }

protected:
    void OnZoneEnter(Collider& other) override;
};

/// Hands any entity that enters it to its reactions.
class PlayerActionTriggerEnemyTarget : public Component {
public:
    static void Describe(TypeBuilder<PlayerActionTriggerEnemyTarget>& type);

    TriggerEnterEntityEvent triggerEnterEvent;
    bool deactivateOnTriggered = true;

protected:
    void OnZoneEnter(Collider& other) override;
};

/// A dry run of a `PlayerActionTrigger`: it logs its first reaction, and never runs it.
class PlayerTriggerPlayerAction : public Component {
public:
    static void Describe(TypeBuilder<PlayerTriggerPlayerAction>& type);

    ReactionList<> triggerEnterEvent;
    std::string methodName;
    float delayInvoke = 0;
    bool deactivateOnTriggered = true;

protected:
    void OnFirstFrame() override;
    void OnZoneEnter(Collider& other) override;
};

/// Recycles its own object when a player enters it, or leaves it.
class DestroyOnTrigger : public Component {
public:
    static void Describe(TypeBuilder<DestroyOnTrigger>& type);

    bool onEnter = true;
    bool canTriggeredByNonPlayer = false;

protected:
    void OnZoneEnter(Collider& other) override { React(other, onEnter); }
    void OnZoneExit(Collider& other) override { React(other, !onEnter); }

private:
    void React(const Collider& other, bool isWanted);
};

/// Runs its reactions once each of its `triggers` has called `Tickoff`. They are only counted.
class CounterEvent : public Component {
public:
    static void Describe(TypeBuilder<CounterEvent>& type);

    ReactionList<> events;
    float delay = 0;
    std::vector<Ref<SceneObject>> triggers;

    int counter() const { return counter_; }
    void SetCounter(int counter);  ///< Exactly 0 starts the delay.
    void Tickoff() { SetCounter(counter_ - 1); }
    void StartEvent() { events(); }

protected:
    void OnFirstFrame() override;

private:
    int counter_ = 0;
};

}  // namespace kova
