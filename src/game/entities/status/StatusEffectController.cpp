/*
 * Keeps the list of effects running on one entity and moves them between that list and the pool.
 * An ailment or boost is mapped to a class by name, and Add then renews a running effect of that
 * class or spawns one from a template. Expiry, hurt and clearing all end in Remove, which undoes
 * the effect and recycles it. Effects may remove others from inside OnAdded, so the list can
 * change during a call.
 */
#include "game/entities/status/StatusEffectController.h"

#include "engine/scene/Pool.h"
#include "game/entities/ControllableEntity.h"

namespace kova {
namespace {

/// Each ailment and boost is served by the class that bears its name.
template <class Kind>
const TypeInfo* EffectClassOf(Kind kind) {
    // Stun, for example, leads to "StatusEffect_Stun". A kind without such a class gives null, and
    // the callers then add nothing.
    return TypeInfo::Find("StatusEffect_" + EnumName(kind));
}

}  // namespace

KOVA_TYPE(StatusEffectController, Component) {
    KOVA_FIELDS(owner, effectSize, positionOffsetTop, positionOffsetCenter, positionOffsetBottom,
                statusAilmentImmunityList);
    KOVA_METHODS(ClearAll);
}

Ref<ControllableEntity> StatusEffectController::controllableEntity() const {
    return owner && owner->entityTag == EntityTag::Player ? owner.As<ControllableEntity>() : nullptr;
}

Vec3 StatusEffectController::GetPositionOffset(StatusEffectPositionAnchor anchor) const {
    switch (anchor) {
        case StatusEffectPositionAnchor::Top: return positionOffsetTop;
        case StatusEffectPositionAnchor::Center: return positionOffsetCenter;
        case StatusEffectPositionAnchor::Bottom: return positionOffsetBottom;
    }
    return kZero;
}

Ref<StatusEffect> StatusEffectController::AddStatusAilment(StatusAilmentType ailment, std::optional<float> duration) {
    const TypeInfo* type = EffectClassOf(ailment);
    return type ? Add(*type, duration) : nullptr;
}

Ref<StatusEffect> StatusEffectController::AddPowerBoost(PowerBoostType boost, std::optional<float> duration) {
    const TypeInfo* type = EffectClassOf(boost);
    return type ? Add(*type, duration) : nullptr;
}

// Gives none when the controller is disabled, the owner is immune or no template exists. Without a
// duration, a new effect takes its template's and a running one keeps its own.
Ref<StatusEffect> StatusEffectController::Add(const TypeInfo& type, std::optional<float> duration) {
    if (!isEnabled() || IsImmune(type)) return nullptr;

    if (const Ref<StatusEffect> running = GetEffect(type)) {
        // The new duration replaces the old even if it is shorter: an effect with 3 seconds left,
        // renewed with 2, ends after 2.
        if (duration) running->duration = *duration;
        running->ReActivate();
        // A renewed effect is returned without OnAdded or EffectAddedEvent.
        return running;
    }

    const Ref<StatusEffect> effect = CreateStatusEffect(type);
    if (!effect) return nullptr;

    // Initialize comes first, as OnAdded reaches the owner through the controller. The effect must
    // also be listed before OnAdded, where energy boosts search the list.
    effect->Initialize(*this, duration.value_or(effect->duration));
    effects_.push_back(effect);
    effect->OnAdded();
    EffectAddedEvent(*effect);
    return effect;
}

Ref<StatusEffect> StatusEffectController::CreateStatusEffect(const TypeInfo& type) {
    const std::string path = fmt::format("{}/{}", StatusEffectTemplateDirectoryInResources, type.name);
    // A template for the owner's size is preferred, such as "StatusEffect_Stun_Large", with the
    // plain "StatusEffect_Stun" as the fallback.
    Ref<StatusEffect> original = LoadTemplate<StatusEffect>(path + "_" + EnumName(effectSize));
    if (!original) original = LoadTemplate<StatusEffect>(path);
    if (!original) return nullptr;

    const Ref<StatusEffect> effect = Pool::Spawn(original, {.parent = object()});
    effect->object().SetPosition(owner->position() + GetPositionOffset(effect->positionAnchor));
    // A pooled effect still has whatever its last use changed.
    effect->duration = original->duration;
    effect->removeOnHurt = original->removeOnHurt;
    return effect;
}

// Gives the earliest match, and a base class matches every effect derived from it.
Ref<StatusEffect> StatusEffectController::GetEffect(const TypeInfo& type) const {
    for (const Ref<StatusEffect>& effect : effects_) {
        if (effect && effect->typeInfo().IsA(type)) return effect;
    }
    return nullptr;
}

// Searches the names of the scene objects, not of the classes, and case matters.
bool StatusEffectController::HasEffectWithName(std::string_view namePart) const {
    return std::ranges::any_of(effects_, [&](const Ref<StatusEffect>& effect) {
        return effect && effect->object().name().find(namePart) != std::string::npos;
    });
}

bool StatusEffectController::IsImmune(const TypeInfo& type) const {
    // Each listed ailment is turned into its class and compared by identity, so only that exact
    // class is blocked.
    return std::ranges::count(statusAilmentImmunityList, &type, EffectClassOf<StatusAilmentType>) > 0;
}

// Taken by value, so the reference survives the erase even if the caller passed an element of the
// list. An effect that isn't listed is ignored, which makes a repeated removal do nothing.
void StatusEffectController::Remove(Ref<StatusEffect> effect) {
    if (!effect || std::erase(effects_, effect) == 0) return;

    // The list is already without the effect here, as the stat boosts need. Recycling waits until
    // the listeners are done with it.
    effect->OnRemoved();
    EffectRemovedEvent(*effect);
    Pool::Recycle(effect->object());
}

void StatusEffectController::RemoveEffectsOnHurt() {
    // Loops over a copy, because Remove erases from the list itself.
    for (const Ref<StatusEffect>& effect : std::vector(effects_)) {
        if (effect && effect->removeOnHurt) Remove(effect);
    }
}

void StatusEffectController::ClearAll() {
    for (const Ref<StatusEffect>& effect : std::vector(effects_)) Remove(effect);
    // Remove passes over empty references, so they are dropped here.
    effects_.clear();
}

// All the ailments get the same duration, and those the target is immune to are turned away one by
// one in Add.
void InflictAilments(const Entity& target, const std::vector<StatusAilmentType>& ailments, float duration) {
    if (!target.statusEffectController || target.isDestroyed()) return;
    for (const StatusAilmentType ailment : ailments) target.statusEffectController->AddStatusAilment(ailment, duration);
}

}  // namespace kova
