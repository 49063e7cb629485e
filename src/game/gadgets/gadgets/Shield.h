#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

/// A zone that destroys any shot that enters it, friendly ones too, and knocks grenades back.
class Shield : public Component {
public:
    static void Describe(TypeBuilder<Shield>& type);

    Event<Entity&> HitEntityEvent;

    float deflectForce = 10;

    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
