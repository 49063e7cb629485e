/*
 * Accepts or rejects an entity by its layer and its real or apparent tag, and can run reactions to
 * the verdict.
 */
#include "game/level/triggers/EntityValidator.h"

#include "game/level/triggers/Disguise.h"

namespace kova {

KOVA_TYPE(EntityValidator, Component) {
    KOVA_FIELDS(onValidationSucceeded, onValidationFailed, invalidEntityTags, validObjectsLayers, ignoreDisguisedEntity,
                invokeValidationEvents);
}

bool EntityValidator::IsValidEntity(const SceneObject& candidate) const {
    const Ref<Entity> entity = candidate.Get<Entity>();
    // An object without an Entity is rejected here, before any reaction could run, so
    // `onValidationFailed` does not report it.
    return entity && IsValidEntity(*entity);
}

bool EntityValidator::IsValidEntity(const Entity& entity) const {
    const bool isValid = Validate(entity);
    if (invokeValidationEvents) isValid ? onValidationSucceeded() : onValidationFailed();
    return isValid;
}

bool EntityValidator::Validate(const Entity& entity) const {
    // Both tests must pass: a tag that is not listed as invalid does not help on a layer outside
    // the mask.
    if (!validObjectsLayers.Contains(entity.object().layer())) return false;
    const EntityTag tag = ignoreDisguisedEntity ? entity.entityTag : DisguiseIdentity::ApparentTagOf(entity);
    return std::ranges::count(invalidEntityTags, tag) == 0;
}

}  // namespace kova
