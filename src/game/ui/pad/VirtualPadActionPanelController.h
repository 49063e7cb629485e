/*
 * Declares a panel of action buttons that is polled by button name, and the resource that creates
 * such panels by pad type. A panel lets its buttons be pressed only while it is active.
 */
#pragma once

#include <map>

#include "game/ui/pad/VirtualButton.h"
#include "game/ui/pad/VirtualPadType.h"

namespace kova {

/// One layout of action buttons.
class VirtualPadActionPanelController : public Component {
public:
    static void Describe(TypeBuilder<VirtualPadActionPanelController>& type);

    // The key by which the dataset finds a template and the pad finds a panel it has already made.
    VirtualPadType virtualPadType = VirtualPadType::PlayerStandard;
    bool enableGadgetMenuButton = true;
    std::vector<Ref<VirtualButton>> buttons;  ///< All of them, also those below.
    std::vector<Ref<GadgetButton>> gadgetButtons;
    Ref<PrimaryActionButton> primaryActionButton;

    // Call it again after changing buttons or a buttonName, since the lookup holds copies of the
    // names.
    virtual void Initialize();
    bool CheckButtonState(std::string_view buttonName, VirtualButton::State state) const;

    void UpdatePrimaryActionButton();
    void UpdateGadgetButtons();
    void TogglePrimaryActionButton(bool active);
    void ToggleGadgetButtons(bool active);

protected:
    void OnFirstFrame() override { Initialize(); }
    void OnActivated() override { SetButtonsInteractable(true); }
    void OnDeactivated() override { SetButtonsInteractable(false); }

private:
    void SetButtonsInteractable(bool interactable);

    // std::less<> lets a string_view be looked up without building a temporary string.
    std::map<std::string, Ref<VirtualButton>, std::less<>> buttonLookup_;
};

// Adds no behaviour of its own; the pad puts one on itself when it is given no panel.
class VirtualPadActionPanelController_PlayerStandard : public VirtualPadActionPanelController {};

/// The templates of the action panels.
class VirtualPadDataset : public Resource {
public:
    static void Describe(TypeBuilder<VirtualPadDataset>& type);

    std::vector<Ref<VirtualPadActionPanelController>> actionPanelTemplates;

    Ref<VirtualPadActionPanelController> GetActionPanelTemplate(VirtualPadType type) const;
    Ref<VirtualPadActionPanelController> CreateActionPanel(VirtualPadType type) const;
};

}  // namespace kova
