/*
 * Runs the on-screen pad: it applies the joystick settings, answers button polls from the current
 * panel, and swaps panels when the pad type changes. Panels stay in a pool once made and are
 * switched on and off, so going back to a type reuses its panel. Polls go straight to
 * actionPanelController, so OnCreate has to run before them.
 */
#include "game/ui/pad/VirtualPadController.h"

#include "game/ui/pad/VirtualJoystick.h"

namespace kova {

KOVA_TYPE(VirtualPadController, Component) {
    KOVA_FIELDS(virtualPadDataset, content, movementJoystickAdapter, actionPanelContainer, actionPanelController,
                gadgetMenuButton, itemMenuButton);
    KOVA_METHODS(ToggleActive, TogglePrimaryActionButton, ToggleGadgetButtons, ToggleGadgetMenuButton,
                 ToggleItemMenuButton);
}

void VirtualPadController::OnCreate() {
    GameSettingsManager::SettingsFieldUpdatedEvent->Subscribe(this, &VirtualPadController::OnSettingsFieldUpdated);
    // The event reports updates, so the values already stored are applied here once by hand.
    OnSettingsFieldUpdated(GameSettings::Field::DynamicJoystickControl);
    OnSettingsFieldUpdated(GameSettings::Field::JoystickSensitivity);

    if (!actionPanelController) CreateStandardPanel();
    // The first panel joins the pool too; otherwise a return to its type would create a second
    // one.
    actionPanelPool_.push_back(actionPanelController);
    if (!actionPanelContainer) actionPanelContainer = object();
}

void VirtualPadController::CreateStandardPanel() {
    // This panel sits on the pad's own object, which ChangeVirtualPad would switch off along with
    // it. Leaving virtualPadDataset unset prevents that, as the method then returns early.
    actionPanelController = object().Add<VirtualPadActionPanelController_PlayerStandard>([](auto& panel) {
        // Inactive buttons are included so that those hidden at the start can still be polled and
        // shown later.
        panel.buttons = panel.template GetAllInChildren<VirtualButton>(Inactive::Include);
        panel.gadgetButtons = panel.template GetAllInChildren<GadgetButton>(Inactive::Include);
        panel.primaryActionButton = panel.template GetInChildren<PrimaryActionButton>(Inactive::Include);
        // Fills the name lookup at once, so that polls work before the panel's first frame.
        panel.Initialize();
    });
}

void VirtualPadController::OnActivated() { movementJoystickAdapter->SetEnabled(true); }

void VirtualPadController::OnDeactivated() { movementJoystickAdapter->SetEnabled(false); }

void VirtualPadController::OnSettingsFieldUpdated(GameSettings::Field field) {
    if (field == GameSettings::Field::DynamicJoystickControl) {
        movementJoystickAdapter->SetDynamicControl(GameSettingsManager::Get<bool>(field));
    } else if (field == GameSettings::Field::JoystickSensitivity) {
        movementJoystickAdapter->SetSensitivity(GameSettingsManager::Get<float>(field));
    }
}

bool VirtualPadController::GetButtonDown(std::string_view buttonName) const {
    return actionPanelController->CheckButtonState(buttonName, VirtualButton::State::Down);
}

// False in the frame of the press, when the state is still Down, and true from the next frame
// until the release.
bool VirtualPadController::GetButton(std::string_view buttonName) const {
    return actionPanelController->CheckButtonState(buttonName, VirtualButton::State::Pressed);
}

bool VirtualPadController::GetButtonUp(std::string_view buttonName) const {
    return actionPanelController->CheckButtonState(buttonName, VirtualButton::State::Up);
}

void VirtualPadController::ToggleActive(bool active) { content->SetActive(active); }

void VirtualPadController::ChangeVirtualPad(VirtualPadType type) {
    if (!actionPanelContainer || !virtualPadDataset || actionPanelController->virtualPadType == type) return;
    // Found before anything is switched, so a type without a template leaves the current panel in
    // use.
    const auto panel = FindOrCreatePanel(type);
    if (!panel) return;

    // Deactivation returns the old panel's buttons to Normal, so a press held during the change
    // doesn't linger in the pool.
    actionPanelController->object().SetActive(false);
    actionPanelController = panel;
    panel->object().SetActive(true);
    // The gadget menu button belongs to the pad and not to a panel, so the new panel's choice has
    // to be applied to it.
    ToggleGadgetMenuButton(panel->enableGadgetMenuButton);
}

Ref<VirtualPadActionPanelController> VirtualPadController::FindOrCreatePanel(VirtualPadType type) {
    for (const auto& panel : actionPanelPool_) {
        if (panel->virtualPadType == type) return panel;
    }
    const auto panel = virtualPadDataset->CreateActionPanel(type);
    if (!panel) return nullptr;

    // Keeps the local pose from the template, so the panel is laid out relative to its container.
    panel->object().SetParent(actionPanelContainer, KeepPose::Local);
    actionPanelPool_.push_back(panel);
    return panel;
}

void VirtualPadController::UpdatePrimaryActionButton() { actionPanelController->UpdatePrimaryActionButton(); }

void VirtualPadController::UpdateGadgetButtons() { actionPanelController->UpdateGadgetButtons(); }

void VirtualPadController::TogglePrimaryActionButton(bool active) {
    actionPanelController->TogglePrimaryActionButton(active);
}

void VirtualPadController::ToggleGadgetButtons(bool active) { actionPanelController->ToggleGadgetButtons(active); }

// What is set here lasts until the next change of panel, which applies that panel's
// enableGadgetMenuButton.
void VirtualPadController::ToggleGadgetMenuButton(bool active) {
    if (gadgetMenuButton) gadgetMenuButton->SetActive(active);
}

void VirtualPadController::ToggleItemMenuButton(bool active) {
    if (itemMenuButton) itemMenuButton->SetActive(active);
}

}  // namespace kova
