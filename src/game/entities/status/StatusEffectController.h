#pragma once

#include "game/entities/status/StatusEffect.h"

namespace kova {

class ControllableEntity;

/// Holds an entity's status effects, one of each class at most. They come from the templates
/// "StatusEffects/<class>_<size>", or else "StatusEffects/<class>". While disabled it accepts none.
class StatusEffectController : public Component {
public:
    static void Describe(TypeBuilder<StatusEffectController>& type);

    static constexpr std::string_view StatusEffectTemplateDirectoryInResources = "StatusEffects";

    Event<StatusEffect&> EffectAddedEvent;  ///< Not raised for a renewal.
    Event<StatusEffect&> EffectRemovedEvent;

    Ref<Entity> owner;
    StatusEffectSize effectSize = StatusEffectSize::Medium;
    Vec3 positionOffsetTop;
    Vec3 positionOffsetCenter;
    Vec3 positionOffsetBottom;
    std::vector<StatusAilmentType> statusAilmentImmunityList;

    const std::vector<Ref<StatusEffect>>& effects() const { return effects_; }
    Ref<ControllableEntity> controllableEntity() const;  ///< The owner, when it is on the player's side.
    Vec3 GetPositionOffset(StatusEffectPositionAnchor anchor) const;

    // These add an effect or restart a running one, and give it; none when it was refused.

    template <class T>
    Ref<T> Add(std::optional<float> duration = {}) {
        return Add(TypeOf<T>(), duration).template As<T>();
    }
    Ref<StatusEffect> AddStatusAilment(StatusAilmentType ailment, std::optional<float> duration = {});
    Ref<StatusEffect> AddPowerBoost(PowerBoostType boost, std::optional<float> duration = {});

    template <class T>
    Ref<T> GetEffect() const {
        return GetEffect(TypeOf<T>()).template As<T>();
    }
    template <class T>
    bool HasEffect() const {
        return bool(GetEffect(TypeOf<T>()));
    }
    bool HasEffectWithName(std::string_view namePart) const;
    template <class T>
    bool IsImmune() const {
        return IsImmune(TypeOf<T>());
    }

    template <class T>
    void RemoveEffect() {
        Remove(GetEffect(TypeOf<T>()));
    }
    void Remove(Ref<StatusEffect> effect);
    void RemoveEffectsOnHurt();
    void ClearAll();

private:
    Ref<StatusEffect> Add(const TypeInfo& type, std::optional<float> duration);
    Ref<StatusEffect> GetEffect(const TypeInfo& type) const;
    bool IsImmune(const TypeInfo& type) const;
    Ref<StatusEffect> CreateStatusEffect(const TypeInfo& type);

    std::vector<Ref<StatusEffect>> effects_;
};

/// Gives ailments to an entity that can carry them and is still alive.
void InflictAilments(const Entity& target, const std::vector<StatusAilmentType>& ailments, float duration);

}  // namespace kova
