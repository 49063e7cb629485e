#pragma once

#include "game/entities/Entity.h"

namespace kova {

/// The filter that other components ask whether an entity counts.
class EntityValidator : public Component {
public:
    static void Describe(TypeBuilder<EntityValidator>& type);

    ReactionList<> onValidationSucceeded;
    ReactionList<> onValidationFailed;
    std::vector<EntityTag> invalidEntityTags;
    LayerMask validObjectsLayers = LayerMask::All();
    bool ignoreDisguisedEntity = false;  ///< Sees through disguises.
    bool invokeValidationEvents = false;

    bool IsValidEntity(const SceneObject& candidate) const;
    bool IsValidEntity(const Entity& entity) const;
    bool Validate(const Entity& entity) const;  ///< Without the reactions.
};

}  // namespace kova
