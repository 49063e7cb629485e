#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/entities/status/StatusEffectTypes.h"

namespace kova {

class Entity;
class StatusEffectController;

/// A timed effect on an entity: a pooled object that shows the effect and counts it down in scaled time.
class StatusEffect : public Component {
public:
    static void Describe(TypeBuilder<StatusEffect>& type);

    float duration = 1;
    bool removeOnHurt = false;
    StatusEffectPositionAnchor positionAnchor = StatusEffectPositionAnchor::Top;

    Ref<StatusEffectController> effectController() const { return effectController_; }
    float elapsedTime() const { return elapsedTime_; }

    virtual void Initialize(StatusEffectController& controller, float duration);
    virtual void ReActivate() { elapsedTime_ = 0; }
    virtual void OnAdded() {}
    virtual void OnRemoved() {}  ///< It has already left the controller's list.

protected:
    void Tick() override;
    void OnDeactivated() override { elapsedTime_ = 0; }

    Entity& owner() const;

private:
    Ref<StatusEffectController> effectController_;
    float elapsedTime_ = 0;
};

class StatusAilment : public StatusEffect {};

/// Immobilises its owner just by being there.
class StatusEffect_Stun : public StatusAilment {};

/// Immobilises its owner just by being there.
class StatusEffect_Paralyze : public StatusAilment {};

}  // namespace kova
