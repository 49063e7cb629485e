/*
 * Turns a character's buttons into weapon attacks, gadget use and interactions with objects in
 * reach. UpdateAction first drops a detected object or handler that no longer applies, then reads
 * the buttons. The primary button goes to the selected interaction handler while there is one, and
 * otherwise to the weapon; the other buttons go to the gadget slots. Trigger events record the
 * object in reach, and a press offers it to the handler registered for its type. Pause, loss of
 * focus, the end of a game and deactivation all end the interaction and cancel weapon and gadgets.
 */
#include "game/entities/control/EntityActionController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/run/GameManager.h"
#include "game/entities/combat/LockOnController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/GameInput.h"
#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/interaction/GrabbableObject.h"
#include "game/level/interaction/InteractableObject.h"
#include "game/level/triggers/LevelGoalTrigger.h"
#include "game/ui/hud/InteractionIconController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

constexpr std::string_view kPrimaryButton = "Action1";
// Indexed by gadget slot, so there must be a name for each of the MaxEquippableGadgetCount slots.
// Slot 0 is read from Action2.
constexpr std::array<std::string_view, 3> kGadgetButtons = {"Action2", "Action3", "Action4"};

constexpr float kLoadReach = 1.6f;  ///< From the character's middle: about a step, all round.

bool IsSlot(int index) { return index >= 0 && index < EntityActionController::MaxEquippableGadgetCount; }

}  // namespace

KOVA_TYPE(EntityActionController, Component) {
    KOVA_FIELDS(playerCharacterController, equippedWeapon, lockOnController, equippedGadgets, interactionTrigger,
                interactableObjectHandlers, interactableObjectLayers, interactionIconController, gadgetContainer,
                shouldProcessInput, enablePrimaryAction, enableSecondaryAction, destinationIndicator,
                disabledGadgetIds);
    KOVA_METHODS(CancelAllAction, ForceEndInteraction, UnequipWeapon, RemoveAllEquippedGadgets,
                 ToggleDestinationIndicator);
}

void EntityActionController::OnCreate() {
    // Gives every slot an entry, null where nothing was set up, because EquipGadget and
    // RemoveGadget reach the slots with at(), which throws past the end.
    equippedGadgets.resize(MaxEquippableGadgetCount);

    const Ref<GameManager> game = GameManager::instance();
    game->GamePausedEvent.Subscribe(this, &EntityActionController::OnGamePaused);
    game->GameStateChangedEvent.Subscribe(this, &EntityActionController::OnGameStateChanged);
    if (const auto cutscenes = CutsceneManager::instance()) {
        cutscenes->CutsceneStartedEvent.Subscribe(this, &EntityActionController::OnCutsceneStarted);
    }
    InitializeEquippedWeapon();
    // Gadgets that are already in the list never go through EquipGadget, so they get their owner
    // here.
    for (const Ref<Gadget>& builtIn : equippedGadgets) {
        if (builtIn) builtIn->Initialize(object());
    }
}

void EntityActionController::OnFirstFrame() {
    if (interactionTrigger) {
        interactionTrigger->TriggerEnterEvent.Subscribe(this, &EntityActionController::OnColliderEnteredReach);
        interactionTrigger->TriggerExitEvent.Subscribe(this, &EntityActionController::OnColliderLeftReach);
    }
    for (const auto& handler : interactableObjectHandlers) {
        // Keyed by type name, so of two handlers with the same targetType the later one in the
        // list is used.
        if (handler) handlerLookup_[handler->targetType] = handler;
    }
}

void EntityActionController::OnActivated() {
    ToggleDestinationIndicator(true);
    if (equippedWeapon) equippedWeapon->SetEnabled(true);
}

void EntityActionController::OnDeactivated() {
    EndInteraction();
    // Forgets the object in reach and hides its icon, so that a character who is activated again
    // doesn't start with an old detection.
    OnDetectedInteractionTriggerExit();
    ToggleDestinationIndicator(false);
    // Cancelled before it is disabled, so the weapon is still enabled while it stops its action.
    CancelWeapon();
    if (equippedWeapon) equippedWeapon->SetEnabled(false);
    CancelGadget();
}

void EntityActionController::ToggleDestinationIndicator(bool active) {
    if (destinationIndicator) destinationIndicator->object().SetActive(active);
}

void EntityActionController::OnAppFocus(bool hasFocus) {
    if (!hasFocus) CancelAllAction();
}

void EntityActionController::OnGamePaused(bool isPaused) {
    if (isPaused) CancelAllAction();
}

void EntityActionController::OnGameStateChanged(GameState gameState) {
    if (gameState == GameState::Completed || gameState == GameState::GameOver) CancelAllAction();
}

void EntityActionController::CancelAllAction() {
    EndInteraction();
    CancelGadget();
    CancelWeapon();
}

// Buttons

void EntityActionController::UpdateAction() {
    if (!isEnabled()) return;

    // Both cleanups run even while input is off, so the icon of a vanished object still goes away
    // and a handler that has finished is still released.
    ForgetUnreachableObject();
    DeselectIdleHandler();
    if (shouldProcessInput && GameInput::instance()->enableInput) ReadButtons();
}

void EntityActionController::ReadButtons() {
    const GameInput& input = *GameInput::instance();
    const std::string id = GetInputControllerId();

    if (enablePrimaryAction) {
        // At most one branch runs per call. Down is tested first, so the frame of the press is not
        // also handled as a held button.
        if (input.GetButtonDown(kPrimaryButton, id)) {
            OnPrimaryActionButtonDown();
        } else if (input.GetButton(kPrimaryButton, id)) {
            OnPrimaryActionButtonPressed();
        } else if (input.GetButtonUp(kPrimaryButton, id)) {
            OnPrimaryActionButtonUp();
        }
    }
    if (!enableSecondaryAction) return;

    for (int slot = 0; slot < MaxEquippableGadgetCount; ++slot) {
        if (input.GetButtonDown(kGadgetButtons[slot], id)) {
            OnSecondaryActionButtonDown(slot);
        } else if (input.GetButton(kGadgetButtons[slot], id)) {
            OnSecondaryActionButtonPressed(slot);
        } else if (input.GetButtonUp(kGadgetButtons[slot], id)) {
            OnSecondaryActionButtonUp(slot);
        }
    }
}

// Offers the press in a fixed order: to an interaction that is under way, to the detected object,
// to a load within kLoadReach, and last to the weapon.
void EntityActionController::OnPrimaryActionButtonDown() {
    if (selectedHandler_ && selectedHandler_->isInteracting()) return selectedHandler_->OnInteractionButtonDown();
    // A new press may take hold of something again. A press that goes to a running interaction
    // returns above and leaves the flag as it is.
    hasPressServedInteraction_ = false;

    Ref<InteractableObject> target = detectedInteractableObject_;
    Ref<InteractableObjectHandler> handler = target ? GetWillingHandler(*target) : nullptr;
    if (!handler) {
        if (const Ref<GrabbableObject> load = FindLoadWithinStep()) {
            target = load;
            handler = GetWillingHandler(*load);
            // The search for a load goes all round, so the character may have its back to the one
            // it found.
            if (playerCharacterController)
                playerCharacterController->LookAtDirection(Flat(load->position() - object().position()));
        }
    }
    // A detected object that no handler will take now keeps the weapon from being used, unless it
    // is marked usableAsWeapon. With nothing detected and no load near, the press goes to the
    // weapon.
    if (handler) {
        BeginInteraction(*handler, *target);
    } else if (!target || target->usableAsWeapon) {
        TriggerPrimaryActionButtonDown();
    }
}

// Shared by a fresh press and by TakeHoldInPassing. The handler gets its target first and then the
// button press that started the interaction, so callers must not send that press again.
void EntityActionController::BeginInteraction(InteractableObjectHandler& handler, InteractableObject& target) {
    OnInteractionBegin();
    hasPressServedInteraction_ = true;
    selectedHandler_ = handler;
    handler.StartInteraction(target);
    handler.OnInteractionButtonDown();
    ToggleInteractionIcon(false);
}

// A player who holds the button as he sets off, or a moment before he gets there, means to push the box he walks
// into. Without this, a hero who comes at it a little off the line of a face slips along its side past it. A press
// takes hold once: a box that a plate settles, ending the push, stays there while the button is still held.
bool EntityActionController::TakeHoldInPassing() {
    const Ref<InteractableObject> target = detectedInteractableObject_;
    if (hasPressServedInteraction_ || !target || !target->isTakenHoldOfInPassing()) return false;
    const Ref<InteractableObjectHandler> handler = GetWillingHandler(*target);
    if (!handler) return false;

    // The button is already down, so the weapon may have been told of the press. From here on the
    // handler gets the release, so the weapon has to be stopped now.
    CancelWeapon();
    BeginInteraction(*handler, *target);
    return true;
}

void EntityActionController::OnPrimaryActionButtonPressed() {
    // When this takes hold, the handler has just had its button down, so the held event starts
    // with the next call.
    if (!selectedHandler_ && TakeHoldInPassing()) return;
    if (!selectedHandler_) return TriggerPrimaryActionButtonPressed();

    selectedHandler_->OnInteractionButtonPressed();
    DeselectIdleHandler();
}

void EntityActionController::OnPrimaryActionButtonUp() {
    if (!selectedHandler_) return TriggerPrimaryActionButtonUp();

    // A handler that is still interacting after the release stays selected, and the next press
    // goes to it. One that has finished is let go, which gives the button back to the weapon.
    selectedHandler_->OnInteractionButtonUp();
    DeselectIdleHandler();
}

void EntityActionController::TriggerPrimaryActionButtonDown() {
    if (equippedWeapon) equippedWeapon->OnActionButtonDown();
}

void EntityActionController::TriggerPrimaryActionButtonPressed() {
    if (equippedWeapon) equippedWeapon->OnActionButtonPressed();
}

void EntityActionController::TriggerPrimaryActionButtonUp() {
    if (equippedWeapon) equippedWeapon->OnActionButtonUp();
}

// A disabled gadget stays in its slot but counts as absent for the buttons. CancelGadget doesn't
// ask here and so still reaches it.
Ref<Gadget> EntityActionController::GetUsableGadget(int index) const {
    const Ref<Gadget> gadget = GetEquippedGadget(index);
    return gadget && !IsGadgetDisabled(gadget->gadgetId) ? gadget : nullptr;
}

void EntityActionController::OnSecondaryActionButtonDown(int gadgetIndex) {
    const Ref<Gadget> pressed = GetUsableGadget(gadgetIndex);
    if (!pressed) return;

    for (const Ref<Gadget>& other : equippedGadgets) {
        // The list belongs to the gadget that gets cancelled and names those that may cancel it.
        // If A lists B, pressing B cancels A, but pressing A leaves B alone unless B lists A too.
        // This happens before the pressed gadget hears of its button.
        if (other && other != pressed && std::ranges::count(other->cancellableGadgets, pressed->gadgetId) > 0) {
            other->Cancel();
        }
    }
    pressed->OnActionButtonDown();
}

void EntityActionController::OnSecondaryActionButtonPressed(int gadgetIndex) {
    if (const Ref<Gadget> gadget = GetUsableGadget(gadgetIndex)) gadget->OnActionButtonPressed();
}

void EntityActionController::OnSecondaryActionButtonUp(int gadgetIndex) {
    if (const Ref<Gadget> gadget = GetUsableGadget(gadgetIndex)) gadget->OnActionButtonUp();
}

// Weapon

void EntityActionController::InitializeEquippedWeapon() {
    if (!equippedWeapon) return;

    // Initialized before the event, so that whoever listens finds the weapon with its owner set
    // up.
    equippedWeapon->Initialize(object());
    EquippedWeaponInitializedEvent();
}

void EntityActionController::UnequipWeapon() {
    CancelWeapon();
    // The weapon's object is only switched off, not destroyed as a removed gadget's is. The cancel
    // comes first because it needs the reference that is dropped below.
    if (equippedWeapon) equippedWeapon->object().SetActive(false);
    equippedWeapon = nullptr;
}

void EntityActionController::SetWeaponLevel(int level) {
    if (equippedWeapon) equippedWeapon->level = level;
}

void EntityActionController::CancelWeapon() {
    if (equippedWeapon) equippedWeapon->Cancel();
}

// Gadgets

Ref<Gadget> EntityActionController::GetEquippedGadget(int index) const {
    // Any index may be asked for; one outside the list gives null, the same as an empty slot.
    return index >= 0 && index < std::ssize(equippedGadgets) ? equippedGadgets[index] : nullptr;
}

int EntityActionController::GetEquippedGadgetIndex(GadgetId gadgetId) const {
    for (int slot = 0; slot < std::ssize(equippedGadgets); ++slot) {
        if (equippedGadgets[slot] && equippedGadgets[slot]->gadgetId == gadgetId) return slot;
    }
    return -1;
}

// Puts a new instance of the gadget into the slot. Asking for the slot it already has changes
// nothing, so the present instance and its state are kept.
void EntityActionController::EquipGadget(GadgetId gadgetId, int index) {
    if (gadgetId == GadgetId::Undefined || !IsSlot(index) || GetEquippedGadgetIndex(gadgetId) == index) return;

    // Empties the wanted slot, then any other that holds this gadget, so that it is never equipped
    // twice. Moving one from slot 0 to slot 2 destroys what was in 2 and the instance in 0, and
    // makes a new one for 2.
    RemoveGadget(index);
    while (IsEquipped(gadgetId)) RemoveGadget(GetEquippedGadgetIndex(gadgetId));

    const Ref<SceneObject> original = GadgetInfoManager::LoadGadgetTemplate(gadgetId);
    // The slot has been emptied by now, so it stays empty if the template can't be loaded.
    if (!original) return Log::Info("Failed to load the gadget's template: {}", EnumName(gadgetId));

    const Ref<SceneObject> instance = Instantiate(original);
    const Ref<Gadget> gadget = instance->Get<Gadget>();
    gadget->Initialize(object());
    instance->SetParent(gadgetContainer, KeepPose::Local);
    // Sits exactly on the container, without the template's own offset or turn but with its scale.
    instance->SetLocalPose(kZero, kIdentity, instance->localScale());
    equippedGadgets.at(index) = gadget;
    OnGadgetEquipped(gadgetId, index);
}

void EntityActionController::RemoveGadget(int index) {
    if (!IsSlot(index)) return;

    // The slot is cleared before the object is destroyed. OnGadgetRemoved below is called even if
    // the slot was empty already.
    if (const Ref<Gadget> gadget = std::exchange(equippedGadgets.at(index), nullptr)) gadget->object().Destroy();
    OnGadgetRemoved(index);
}

void EntityActionController::RemoveAllEquippedGadgets() {
    for (int slot = 0; slot < MaxEquippableGadgetCount; ++slot) RemoveGadget(slot);
}

void EntityActionController::ToggleGadgetFunctionality(GadgetId gadgetId, bool enabled) {
    // Erasing first keeps an id in the list at most once, however often it is disabled, so that
    // enabling and disabling need no count.
    std::erase(disabledGadgetIds, gadgetId);
    if (!enabled) disabledGadgetIds.push_back(gadgetId);
}

bool EntityActionController::IsGadgetDisabled(GadgetId gadgetId) const {
    return std::ranges::count(disabledGadgetIds, gadgetId) > 0;
}

void EntityActionController::CancelGadget() {
    for (const Ref<Gadget>& gadget : equippedGadgets) {
        if (gadget) gadget->Cancel();
    }
}

// Interactions

Ref<InteractableObject> EntityActionController::GetInteractingTarget() const {
    // A selected handler that has gone idle but is not yet released counts as no interaction.
    return selectedHandler_ && selectedHandler_->isInteracting() ? selectedHandler_->target() : nullptr;
}

void EntityActionController::EndInteraction() {
    // A handler may still be interacting after this, and then it stays selected.
    // ForceEndInteraction lets go of it in any case.
    if (selectedHandler_) selectedHandler_->EndInteraction();
    DeselectIdleHandler();
}

void EntityActionController::ForceEndInteraction() {
    if (selectedHandler_) selectedHandler_->ForceEndInteraction();
    selectedHandler_ = nullptr;
}

void EntityActionController::DeselectIdleHandler() {
    if (selectedHandler_ && !selectedHandler_->isInteracting()) selectedHandler_ = nullptr;
}

Ref<InteractableObjectHandler> EntityActionController::GetInteractionHandler(
    const InteractableObject& interactableObject) const {
    const TypeInfo& type = interactableObject.typeInfo();
    auto found = handlerLookup_.find(type.name);
    // Falls back to the direct base type and no further. An object whose class derives from a
    // handled type finds that handler; one derived two steps below it needs a handler of its own
    // or for its direct base.
    if (found == handlerLookup_.end()) found = handlerLookup_.find(type.base->name);
    return found == handlerLookup_.end() ? nullptr : found->second;
}

// The reach ahead of a character is short, and a player who stops a step away from a load, or turns from it, means to
// pick it up all the same: a swing of the weapon at the air would only surprise them.
Ref<GrabbableObject> EntityActionController::FindLoadWithinStep() const {
    Ref<GrabbableObject> nearest;
    float nearestDistance = kInfinity;
    for (const Ref<Collider>& collider :
         Physics::FindInSphere(object().position(), kLoadReach, interactableObjectLayers)) {
        const Ref<GrabbableObject> load = collider->Get<GrabbableObject>();
        // The character may itself be a load that someone can grab, so it must not find itself.
        if (!load || &load->object() == &object() || !GetWillingHandler(*load)) continue;

        // Measured between positions, while the search goes by colliders. Of loads at 1.2 and 0.9
        // the one at 0.9 is taken; at equal distances the first found stays.
        const float distance = Distance(load->position(), object().position());
        if (distance < nearestDistance) {
            nearest = load;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<InteractableObjectHandler> EntityActionController::GetWillingHandler(InteractableObject& interactableObject) const {
    const Ref<InteractableObjectHandler> handler = GetInteractionHandler(interactableObject);
    return handler && handler->CanInteract(interactableObject) ? handler : nullptr;
}

void EntityActionController::ToggleInteractionTrigger(bool active) {
    if (interactionTrigger) interactionTrigger->object().SetActive(active);
}

void EntityActionController::ToggleInteractionIcon(bool active) {
    // Only a change goes further. UpdateAction ends up here on every call while nothing is
    // detected, and the icon and the pad button are then left alone.
    if (std::exchange(isInteractionIconVisible_, active) == active) return;
    if (interactionIconController) interactionIconController->ToggleActive(active);

    const Ref<VirtualPadController> pad = VirtualPadController::instance();
    if (const auto button = pad ? pad->actionPanelController->primaryActionButton : nullptr) {
        button->ToggleInteractionIcon(active, HasEquippedWeapon());
    }
}

void EntityActionController::OnColliderEnteredReach(CollisionMessageRelay&, Collider& other) {
    if (interactableObjectLayers.Contains(other.object().layer())) {
        OnInteractionTriggerEnter(other.Get<InteractableObject>(), other);
    }
}

void EntityActionController::OnColliderLeftReach(CollisionMessageRelay&, Collider& other) {
    // Only the recorded collider counts. If A was detected and then B, A's exit changes nothing.
    if (detectedInteractableObjectCollider_ == &other) OnDetectedInteractionTriggerExit();
}

void EntityActionController::OnInteractionTriggerEnter(Ref<InteractableObject> interactableObject,
                                                       Ref<Collider> collider) {
    if (!CanHandleInteraction() || !interactableObject) return;

    // The newest object replaces the one before it. It is recorded even if no handler will take it
    // now, because a press asks the handler again; only the icon depends on the answer at this
    // moment.
    detectedInteractableObject_ = lastDetectedInteractableObject_ = interactableObject;
    detectedInteractableObjectCollider_ = collider;
    if (GetWillingHandler(*interactableObject) && !HasInteraction()) ToggleInteractionIcon(true);
}

void EntityActionController::OnInteractionTriggerExit(const Ref<InteractableObject>& interactableObject) {
    if (interactableObject == detectedInteractableObject_) OnDetectedInteractionTriggerExit();
}

void EntityActionController::OnDetectedInteractionTriggerExit() {
    detectedInteractableObject_ = nullptr;
    detectedInteractableObjectCollider_ = nullptr;
    ToggleInteractionIcon(false);
}

// Nothing reports the exit of a collider that is switched off or destroyed.
void EntityActionController::ForgetUnreachableObject() {
    const bool isGone = !detectedInteractableObject_ || !detectedInteractableObject_->object().isActiveInScene();
    // The collider can be switched off while its object stays active, so it is checked on its own.
    // A detection recorded without a collider passes.
    const bool isOff = detectedInteractableObjectCollider_ && !detectedInteractableObjectCollider_->isEnabled();
    if (isGone || isOff) OnDetectedInteractionTriggerExit();
}

}  // namespace kova
