#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/settings/GameSettings.h"
#include "game/ui/pad/VirtualPadActionPanelController.h"

namespace kova {

class JoystickAdapter;

/// The level's on-screen controls: the stick, the action panel of the body being played, and the two menu buttons.
/// Gameplay reads it through `GameInput`.
class VirtualPadController : public Singleton<VirtualPadController> {
public:
    static void Describe(TypeBuilder<VirtualPadController>& type);

    Asset<VirtualPadDataset> virtualPadDataset;
    Ref<SceneObject> content;  ///< Everything that shows.
    Ref<JoystickAdapter> movementJoystickAdapter;
    Ref<SceneObject> actionPanelContainer;
    /// The current panel. Left out, it is made of all the buttons below; such a pad cannot change panels.
    Ref<VirtualPadActionPanelController> actionPanelController;
    Ref<SceneObject> gadgetMenuButton;
    Ref<SceneObject> itemMenuButton;

    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;

    void ToggleActive(bool active);
    void ChangeVirtualPad(VirtualPadType type);

    // These act on the current panel only.
    void UpdatePrimaryActionButton();
    void UpdateGadgetButtons();
    void TogglePrimaryActionButton(bool active);
    void ToggleGadgetButtons(bool active);

    void ToggleGadgetMenuButton(bool active);
    void ToggleItemMenuButton(bool active);

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnSettingsFieldUpdated(GameSettings::Field field);
    void CreateStandardPanel();
    Ref<VirtualPadActionPanelController> FindOrCreatePanel(VirtualPadType type);

    std::vector<Ref<VirtualPadActionPanelController>> actionPanelPool_;
};

}  // namespace kova
