/*
 * Passes a handler's three button events on to the object it works, where the wired reactions run.
 */
#include "game/level/interaction/GenericInterctableObject.h"

namespace kova {

KOVA_TYPE(GenericInterctableObject, InteractableObject) {
    KOVA_FIELDS(onInteractionButtonDown, onInteractionButtonPressed, onInteractionButtonUp);
}

KOVA_PLAIN_TYPE(GenericInterctableObjectHandler, InteractableObjectHandler);

void GenericInterctableObjectHandler::OnInteractionButtonDown() {
    if (const auto worked = target().As<GenericInterctableObject>()) worked->OnInteractionButtonDown();
}

void GenericInterctableObjectHandler::OnInteractionButtonPressed() {
    if (const auto worked = target().As<GenericInterctableObject>()) worked->OnInteractionButtonPressed();
}

void GenericInterctableObjectHandler::OnInteractionButtonUp() {
    if (const auto worked = target().As<GenericInterctableObject>()) worked->OnInteractionButtonUp();
    // Stands outside the cast check, so the interaction is ended even if the target is empty or of
    // another class.
    EndInteraction();
}

}  // namespace kova
