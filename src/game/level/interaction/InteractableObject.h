#pragma once

#include "engine/scene/Component.h"

namespace kova {

class InteractableObjectHandler;
class PlayerEntity;

/// Something in the level that the primary button works.
class InteractableObject : public Component {
public:
    static void Describe(TypeBuilder<InteractableObject>& type);

    bool usableAsWeapon = false;  ///< A press that no handler takes goes to the weapon, and isn't swallowed.

    Ref<InteractableObjectHandler> handler;  ///< Whoever is working it now.

    virtual bool CanInteract(InteractableObjectHandler& /*candidate*/) { return true; }
    virtual bool CanGrabAndPush() const { return false; }
    /// Whether a hero who walks into it with the button already held takes hold of it, as at a press.
    virtual bool isTakenHoldOfInPassing() const { return false; }
};

/// The player's half of one kind of interaction. It sits one or two levels below the character.
class InteractableObjectHandler : public Component {
public:
    static void Describe(TypeBuilder<InteractableObjectHandler>& type);

    Ref<PlayerEntity> playerEntity;
    std::string targetType;  ///< The class it serves, along with that class's direct subclasses.
    bool canPushAndGrab = true;

    Ref<InteractableObject> target() const { return target_; }  ///< Kept after the interaction has ended.
    bool isInteracting() const { return isInteracting_; }

    virtual bool CanInteract(InteractableObject& candidate);
    virtual void StartInteraction(InteractableObject& target);
    virtual void EndInteraction() { Release(); }  ///< An override may decline, by staying in the interaction.
    virtual void ForceEndInteraction() { Release(); }

    virtual void OnInteractionButtonDown() = 0;
    virtual void OnInteractionButtonPressed() = 0;
    virtual void OnInteractionButtonUp() = 0;

protected:
    void OnCreate() override;

private:
    void Release();

    Ref<InteractableObject> target_;
    bool isInteracting_ = false;
};

/// A volume that tells the characters inside it about an object they can work.
class InteractableObjectTrigger : public Component {
public:
    static void Describe(TypeBuilder<InteractableObjectTrigger>& type);

    Ref<InteractableObject> interactableObject;
    Ref<Collider> interactableObjectCollider;

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
};

}  // namespace kova
