#pragma once

#include "game/level/interaction/InteractableObject.h"

namespace kova {

/// An object that is worked for as long as the button is held, and does what content has wired.
class GenericInterctableObject : public InteractableObject {
public:
    static void Describe(TypeBuilder<GenericInterctableObject>& type);

    ReactionList<> onInteractionButtonDown;
    ReactionList<> onInteractionButtonPressed;
    ReactionList<> onInteractionButtonUp;

    virtual void OnInteractionButtonDown() { onInteractionButtonDown(); }
    virtual void OnInteractionButtonPressed() { onInteractionButtonPressed(); }
    virtual void OnInteractionButtonUp() { onInteractionButtonUp(); }
};

class GenericInterctableObjectHandler : public InteractableObjectHandler {
public:
    void OnInteractionButtonDown() override;
    void OnInteractionButtonPressed() override;
    void OnInteractionButtonUp() override;
};

}  // namespace kova
