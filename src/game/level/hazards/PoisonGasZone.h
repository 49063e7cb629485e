#pragma once

#include "game/level/switching/Switchable.h"

namespace kova {

class Entity;
class EntityTrigger;

/// The gauge over someone who is breathing gas.
class EntityContaminationTimer : public Component {
public:
    static void Describe(TypeBuilder<EntityContaminationTimer>& type);

    ReactionList<float> onValueUpdated;

    float contaminationRate() const { return contaminationRate_; }
    virtual void SetContaminationRate(float rate);  ///< Clamped to 0..1.
    void Initialize() { SetContaminationRate(0); }

protected:
    void OnFirstFrame() override { SetContaminationRate(contaminationRate_); }

private:
    float contaminationRate_ = 0;
};

/// Kills whoever stays in it for too long while it is on. One breath of clean air starts them afresh.
class PoisonGasZone : public SwitchableObject {
public:
    static void Describe(TypeBuilder<PoisonGasZone>& type);

    float contaminationSpeed = 0.1f;  ///< Gauges a second.
    Ref<EntityTrigger> entityTrigger;
    Ref<EntityContaminationTimer> timerTemplate;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnValueChanged() override;
    virtual void OnEntityTriggerEnter(Entity& entity);
    virtual void OnEntityTriggerExit(Entity& entity);

    /// Those inside, whether it is on or not.
    const std::vector<Ref<Entity>>& detectedEntities() const { return detectedEntities_; }
    void ForgetDetectedEntities() { detectedEntities_.clear(); }

private:
    struct Victim {
        Ref<Entity> entity;
        Ref<EntityContaminationTimer> timer;
    };

    void ApplyEffect(Entity& entity);
    void RemoveEffect(Entity& entity);
    void ApplyEffectToAllEntities();
    void ClearAllEntitiesEffect();
    void UpdateEntitiesEffect();
    Ref<EntityContaminationTimer> AttachTimer(Entity& entity) const;
    void OnEntityDeath(Entity& entity, Ref<Entity> /*attacker*/) { RemoveEffect(entity); }

    std::vector<Ref<Entity>> detectedEntities_;  ///< Inside, whether it is on or not.
    std::vector<Victim> affectedEntities_;
};

/// Its entity doesn't breathe.
class PoisonGasProtector : public Component {};

}  // namespace kova
