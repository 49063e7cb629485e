#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Passes its object's trigger and contact calls on as events, for code that lives on another object.
class CollisionMessageRelay : public Component {
public:
    Event<CollisionMessageRelay&, Collider&> TriggerEnterEvent;
    Event<CollisionMessageRelay&, Collider&> TriggerExitEvent;
    Event<CollisionMessageRelay&, const Contact&> CollisionEnterEvent;
    Event<CollisionMessageRelay&, const Contact&> CollisionExitEvent;

private:
    void OnZoneEnter(Collider& other) override { TriggerEnterEvent(*this, other); }
    void OnZoneExit(Collider& other) override { TriggerExitEvent(*this, other); }
    void OnContact(const Contact& contact) override { CollisionEnterEvent(*this, contact); }
    void OnContactEnd(const Contact& contact) override { CollisionExitEvent(*this, contact); }
};

}  // namespace kova
