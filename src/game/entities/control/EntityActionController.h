#pragma once

#include <array>
#include <map>

#include "engine/scene/Component.h"
#include "game/data/Ids.h"

namespace kova {

class CollisionMessageRelay;
class ControllableEntityWeapon;
class DestinationIndicator;
class EntityCharacterController;
class Gadget;
class GrabbableObject;
class InteractableObject;
class InteractableObjectHandler;
class InteractionIconController;
class LockOnController;
enum class GameState;

/// What a character does with the action buttons: the first serves a nearby interactable object, or a load within a
/// step, or else the weapon, and the other three its gadgets. Disable it to take the actions away.
class EntityActionController : public Component {
public:
    static void Describe(TypeBuilder<EntityActionController>& type);

    static constexpr int MaxEquippableGadgetCount = 3;

    Event<> EquippedWeaponInitializedEvent;

    Ref<EntityCharacterController> playerCharacterController;
    Ref<ControllableEntityWeapon> equippedWeapon;
    Ref<LockOnController> lockOnController;
    std::vector<Ref<Gadget>> equippedGadgets{MaxEquippableGadgetCount};
    Ref<CollisionMessageRelay> interactionTrigger;
    std::vector<Ref<InteractableObjectHandler>> interactableObjectHandlers;
    LayerMask interactableObjectLayers = LayerMask::All();
    Ref<InteractionIconController> interactionIconController;
    Ref<SceneObject> gadgetContainer;
    bool shouldProcessInput = true;
    bool enablePrimaryAction = true;
    bool enableSecondaryAction = true;
    Ref<DestinationIndicator> destinationIndicator;
    std::vector<GadgetId> disabledGadgetIds;

    /// The character controller calls this every frame in which the character may act.
    virtual void UpdateAction();
    virtual void CancelAllAction();
    virtual std::string GetInputControllerId() const { return {}; }
    void ToggleDestinationIndicator(bool active);

    // Buttons. Scripts and computer-driven mates press them through these too.

    virtual void OnPrimaryActionButtonDown();
    virtual void OnPrimaryActionButtonPressed();
    virtual void OnPrimaryActionButtonUp();
    virtual void OnSecondaryActionButtonDown(int gadgetIndex);
    virtual void OnSecondaryActionButtonPressed(int gadgetIndex);
    virtual void OnSecondaryActionButtonUp(int gadgetIndex);

    // Weapon

    virtual bool HasEquippedWeapon() const { return bool(equippedWeapon); }
    void InitializeEquippedWeapon();
    void UnequipWeapon();
    void SetWeaponLevel(int level);
    void CancelWeapon();

    // Gadgets

    Ref<Gadget> GetEquippedGadget(int index) const;
    int GetEquippedGadgetIndex(GadgetId gadgetId) const;  ///< -1 when it isn't equipped.
    bool IsEquipped(GadgetId gadgetId) const { return GetEquippedGadgetIndex(gadgetId) >= 0; }
    void EquipGadget(GadgetId gadgetId, int index);  ///< Takes it out of any other slot. `Undefined` changes nothing.
    void RemoveGadget(int index);
    void RemoveAllEquippedGadgets();
    void ToggleGadgetFunctionality(GadgetId gadgetId, bool enabled);
    bool IsGadgetDisabled(GadgetId gadgetId) const;
    void EnableAllGadgetsFunctionality() { disabledGadgetIds.clear(); }
    void CancelGadget();

    // Interactions

    bool HasInteraction() const { return bool(selectedHandler_); }
    Ref<InteractableObject> GetInteractingTarget() const;
    Ref<InteractableObject> GetLastDetectedInteractableObject() const { return lastDetectedInteractableObject_; }
    void EndInteraction();  ///< The handler may decline.
    void ForceEndInteraction();
    bool CanHandleInteraction() const { return isEnabled() && shouldProcessInput; }

    /// The handler that serves the object's class, or else its direct base class.
    Ref<InteractableObjectHandler> GetInteractionHandler(const InteractableObject& interactableObject) const;
    template <class T>
    Ref<T> GetInteractionHandler() const {
        for (const auto& handler : interactableObjectHandlers) {
            if (const Ref<T> match = handler.template As<T>()) return match;
        }
        return nullptr;
    }

    void ToggleInteractionTrigger(bool active);
    virtual void ToggleInteractionIcon(bool active);
    void OnInteractionTriggerEnter(Ref<InteractableObject> interactableObject, Ref<Collider> collider);
    void OnInteractionTriggerExit(const Ref<InteractableObject>& interactableObject);
    void OnDetectedInteractionTriggerExit();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppFocus(bool hasFocus) override;

    virtual void OnGadgetEquipped(GadgetId /*gadgetId*/, int /*index*/) {}
    virtual void OnGadgetRemoved(int /*index*/) {}
    virtual void OnInteractionBegin() { CancelGadget(); }
    virtual void TriggerPrimaryActionButtonDown();
    virtual void TriggerPrimaryActionButtonPressed();
    virtual void TriggerPrimaryActionButtonUp();
    virtual void OnGamePaused(bool isPaused);
    virtual void OnGameStateChanged(GameState gameState);
    virtual void OnCutsceneStarted() { CancelAllAction(); }

private:
    void OnColliderEnteredReach(CollisionMessageRelay& sender, Collider& other);
    void OnColliderLeftReach(CollisionMessageRelay& sender, Collider& other);
    void ForgetUnreachableObject();
    void DeselectIdleHandler();
    void ReadButtons();
    void BeginInteraction(InteractableObjectHandler& handler, InteractableObject& target);
    bool TakeHoldInPassing();  ///< Of what the hero walks into with the button held, if it allows that.
    Ref<InteractableObjectHandler> GetWillingHandler(InteractableObject& interactableObject) const;
    Ref<GrabbableObject> FindLoadWithinStep() const;
    Ref<Gadget> GetUsableGadget(int index) const;

    Ref<InteractableObject> detectedInteractableObject_;
    Ref<InteractableObject> lastDetectedInteractableObject_;
    Ref<Collider> detectedInteractableObjectCollider_;
    Ref<InteractableObjectHandler> selectedHandler_;
    std::map<std::string, Ref<InteractableObjectHandler>> handlerLookup_;
    bool isInteractionIconVisible_ = false;
    bool hasPressServedInteraction_ = false;  ///< The primary button's press under way has begun one.
};

}  // namespace kova
