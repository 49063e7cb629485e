/*
 * Spawns an effect at the anchor when a hook takes hold, and limits the hook's target search to
 * objects whose IHookable currently reports itself hookable.
 */
#include "game/level/interaction/HookableObject.h"

#include "game/entities/Effects.h"

namespace kova {

KOVA_TYPE(HookableObject, Component) {
    KOVA_FIELDS(hookedEffectTemplate, hookType_, hookOffset_, isHookable_, boundsRadius_);
    KOVA_METHODS(SetIsHookable);
}

void HookableObject::OnHookStarted() { SpawnEffect(hookedEffectTemplate, position()); }

KOVA_PLAIN_TYPE(HookableTargetDetector, PlayerTargetDetector);

bool HookableTargetDetector::IsValidTarget(const SceneObject& target) const {
    const auto hookable = target.Get<IHookable>();
    return hookable && hookable->isHookable();
}

}  // namespace kova
