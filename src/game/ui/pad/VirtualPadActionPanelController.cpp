/*
 * Answers state queries for a panel's buttons by name, and passes icon updates and visibility on
 * to its equipment buttons. Queries go through a lookup that Initialize fills, so until it has run
 * they find no button. The dataset picks a template by pad type and makes new panels from it.
 */
#include "game/ui/pad/VirtualPadActionPanelController.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Control.h"

namespace kova {

KOVA_ENUM(VirtualPadType, PlayerStandard, CodeSoldier_MachineGun, CodeSoldier_Blaster, CodeSoldier_Baton,
          CodeSoldier_Shield, CodeSoldier_Grenade, VornaxMech, InteractableWeapon);

KOVA_TYPE(VirtualPadActionPanelController, Component) {
    KOVA_FIELDS(virtualPadType, enableGadgetMenuButton, buttons, gadgetButtons, primaryActionButton);
}

KOVA_PLAIN_TYPE(VirtualPadActionPanelController_PlayerStandard, VirtualPadActionPanelController);

void VirtualPadActionPanelController::Initialize() {
    // Cleared first because Initialize can run twice: directly on a panel built in code, then on
    // its first frame. If two buttons share a name, the later one in the list is kept.
    buttonLookup_.clear();
    for (const Ref<VirtualButton>& button : buttons) buttonLookup_[button->buttonName] = button;
}

bool VirtualPadActionPanelController::CheckButtonState(std::string_view buttonName, VirtualButton::State state) const {
    const auto found = buttonLookup_.find(buttonName);
    // An unknown name gives false for whichever state is asked about, so callers may poll buttons
    // that this panel lacks.
    return found != buttonLookup_.end() && found->second->state() == state;
}

void VirtualPadActionPanelController::UpdatePrimaryActionButton() {
    if (primaryActionButton) primaryActionButton->UpdateImageIcon();
}

void VirtualPadActionPanelController::UpdateGadgetButtons() {
    for (const Ref<GadgetButton>& button : gadgetButtons) button->UpdateImageIcon();
}

void VirtualPadActionPanelController::TogglePrimaryActionButton(bool active) {
    if (primaryActionButton) primaryActionButton->object().SetActive(active);
}

void VirtualPadActionPanelController::ToggleGadgetButtons(bool active) {
    for (const Ref<GadgetButton>& button : gadgetButtons) button->object().SetActive(active);
}

void VirtualPadActionPanelController::SetButtonsInteractable(bool interactable) {
    for (const Ref<VirtualButton>& virtualButton : buttons) {
        if (virtualButton->button) virtualButton->button->SetInteractable(interactable);
    }
}

KOVA_TYPE(VirtualPadDataset, Resource) { KOVA_FIELDS(actionPanelTemplates); }

Ref<VirtualPadActionPanelController> VirtualPadDataset::GetActionPanelTemplate(VirtualPadType type) const {
    for (const auto& panel : actionPanelTemplates) {
        // The first match wins, so a second template with the same type would not be reached.
        if (panel->virtualPadType == type) return panel;
    }
    return nullptr;
}

Ref<VirtualPadActionPanelController> VirtualPadDataset::CreateActionPanel(VirtualPadType type) const {
    const auto original = GetActionPanelTemplate(type);
    // The null for a type without a template is passed on, and the caller has to check for it.
    return original ? Instantiate(original) : nullptr;
}

}  // namespace kova
